#pragma once

#include <string>
#include <string_view>

/// Cutting and comparing texts.
namespace game::ExtString {

/// A negative start, and an end of 0 or less, count from the end. Throws when the range is not within the text.
std::string SubstringBetween(std::string_view text, int startIndex, int endIndex);

/// What stands between the first `startString` and the first `endString`.
std::string SubstringBetween(std::string_view text, std::string_view startString, std::string_view endString);

/// What stands between the last `startLastString` and the last `endString`.
std::string SubstringBetweenLast(std::string_view text, std::string_view startLastString, std::string_view endString);

/// Changes the letters a to z only.
std::string ToUpper(std::string text);

}  // namespace game::ExtString
