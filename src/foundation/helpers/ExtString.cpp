/*
 * Cuts pieces out of texts by index or by the markers around them, and raises letters to upper
 * case. The marker versions only work out two indices and leave the range check to the index
 * version.
 */
#include "foundation/helpers/ExtString.h"

#include <stdexcept>

namespace game::ExtString {
namespace {

int IndexOf(size_t position) {
    return position == std::string_view::npos ? -1 : static_cast<int>(position);
}

}  // namespace

std::string SubstringBetween(std::string_view text, int startIndex, int endIndex) {
    const int length = static_cast<int>(text.size());
    if (startIndex < 0) startIndex += length;
    // In "abcdef", 1 and -1 give "bcde", while an end of 0 becomes 6 and keeps everything up to
    // the last letter.
    if (endIndex <= 0) endIndex += length;
    if (startIndex < 0 || endIndex < startIndex || endIndex > length) {
        throw std::out_of_range("SubstringBetween: the range is not within the text");
    }
    return std::string(text.substr(startIndex, endIndex - startIndex));
}

std::string SubstringBetween(std::string_view text, std::string_view startString, std::string_view endString) {
    // The start lies behind its marker: "a[b]c" gives 1 + 1 = 2 and an end of 3, so "b".
    const int start = IndexOf(text.find(startString)) + static_cast<int>(startString.size());
    return SubstringBetween(text, start, IndexOf(text.find(endString)));
}

std::string SubstringBetweenLast(std::string_view text, std::string_view startLastString, std::string_view endString) {
    const int start = IndexOf(text.rfind(startLastString)) + static_cast<int>(startLastString.size());
    return SubstringBetween(text, start, IndexOf(text.rfind(endString)));
}

std::string ToUpper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

}  // namespace game::ExtString
