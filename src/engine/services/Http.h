#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Follows a request. It changes only between frames' updates, so a routine can wait on it.
struct HttpRequest {
    bool isDone = false;
    /// Empty when any response came, whatever its code.
    std::string networkError;
    int responseCode = 0;
};

namespace Http {

using Fields = std::vector<std::pair<std::string, std::string>>;

/// Posts a URL-encoded form in one piece, without holding up the frame. It verifies the peer, follows no redirect and
/// speaks plain HTTP only to this machine.
std::shared_ptr<const HttpRequest> PostForm(const std::string& url, const Fields& form, const Fields& headers = {});
std::string Base64(std::string_view bytes);

}  // namespace Http

}  // namespace engine
