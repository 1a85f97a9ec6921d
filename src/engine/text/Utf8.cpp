/*
 * Converts between UTF-8 and code points; decoding never rejects a text but puts a mark where a
 * sequence is cut short, overlong or no scalar value.
 */
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Indexed by the number of continuation bytes. A smaller code was written too long: C0 80 gives 0,
// below 0x80, and becomes a mark.
constexpr char32_t kSmallestWithContinuations[] = {0, 0x80, 0x800, 0x10000};

int ContinuationsAfter(unsigned char lead) {
    if (lead >= 0xF8 || lead < 0xC0) return -1;
    return lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
}

bool IsScalarValue(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        if (lead < 0x80) {
            decoded += lead;
            continue;
        }
        const int expected = ContinuationsAfter(lead);
        char32_t code = expected > 0 ? lead & (0x3F >> expected) : 0;
        int found = 0;
        // Stops before the first byte that does not continue the sequence, which then starts the
        // next round: E2 82 41 gives one mark and an A.
        for (; found < expected && at < text.size() && (text[at] & 0xC0) == 0x80; ++found) {
            code = code << 6 | (text[at++] & 0x3F);
        }
        const bool valid = found == expected && code >= kSmallestWithContinuations[found] && IsScalarValue(code);
        decoded += valid ? code : kReplacementMark;
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t code : text) {
        const int continuations = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // The low byte of the shifted value is C0, E0 or F0, and the cast drops the rest: U+00FC
        // becomes C3 BC.
        const unsigned lead = continuations == 0 ? 0 : 0xFF80u >> continuations;
        encoded += static_cast<char>(lead | code >> (6 * continuations));
        for (int shift = 6 * (continuations - 1); shift >= 0; shift -= 6) {
            encoded += static_cast<char>(0x80 | (code >> shift & 0x3F));
        }
    }
    return encoded;
}

int CharacterCount(std::string_view text) {
    return static_cast<int>(DecodeUtf8(text).size());
}

}  // namespace engine
