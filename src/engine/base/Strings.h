#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
/// Empty unless the whole text is one number.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);
/// The same in every build, so it may be saved.
uint32_t StableHash(std::string_view text);
/// "unknown colour 'tael' (nearest: 'teal')".
std::string UnknownName(std::string_view what, std::string_view name, const std::vector<std::string>& valid);

}  // namespace engine
