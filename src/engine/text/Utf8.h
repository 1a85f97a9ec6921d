#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Stands in for bytes that are not UTF-8 and for characters that no font has.
constexpr char32_t kReplacementMark = 0xFFFD;

/// Every malformed sequence becomes one replacement mark.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// The length of a text as a reader counts it, which is less than its bytes once it has an umlaut.
int CharacterCount(std::string_view text);

}  // namespace engine
