/*
 * Text helpers for splitting, trimming, strict number parsing, hashing and naming the closest
 * valid choice in an error message. The two parsers share ParseWhole, and UnknownName ranks its
 * candidates with EditDistance. Pieces from Split own their text, whereas Trim returns a view into
 * its input.
 */
#include "engine/base/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    // from_chars accepts no leading plus, so "+5" needs it removed.
    if (text.starts_with('+')) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // Stopping early rejects "5x", and the finite test rejects "inf" and "nan".
    if (error != std::errc() || end != text.end() || !std::isfinite(value)) return {};
    return value;
}

size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        size_t diagonal = row[0]++;
        for (size_t j = 1; j < row.size(); ++j) {
            // Row j holds the distance from the letters of a read so far to the first j of b;
            // diagonal keeps the previous row's left neighbour. Case is ignored.
            const size_t replace = diagonal + (std::tolower(letter) != std::tolower(b[j - 1]));
            diagonal = row[j];
            row[j] = std::min({replace, row[j] + 1, row[j - 1] + 1});
        }
    }
    return row.back();
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    // The rest is added even when empty: "a," gives "a" and "", and empty text gives one empty
    // piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    // For all-blank text the search gives npos, and adding 1 wraps to length 0.
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<double> ParseNumber(std::string_view text) {
    return ParseWhole<double>(text);
}

uint32_t StableHash(std::string_view text) {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (const unsigned char byte : text) hash = (hash ^ byte) * 16777619u;
    return hash;
}

std::string UnknownName(std::string_view what, std::string_view name, const std::vector<std::string>& valid) {
    const auto nearest =
        std::ranges::min_element(valid, {}, [&](const auto& other) { return EditDistance(name, other); });
    if (nearest == valid.end()) return fmt::format("unknown {} '{}'", what, name);
    return fmt::format("unknown {} '{}' (nearest: '{}')", what, name, *nearest);
}

}  // namespace engine
