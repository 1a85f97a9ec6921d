/*
 * Finds the position opposite a direction, wraps any number into the four directions, and turns
 * decimal digits into an int.
 */
#include "foundation/helpers/ExtInt.h"

namespace game::ExtInt {

constexpr int kDirections = 4;

int Opposite(int direction) {
    if (direction < 0) return direction;
    if (direction == kUpwards) return kDownwards;
    if (direction == kDownwards) return kUpwards;
    const int first = direction >= kFirstDownAcross ? kFirstDownAcross
                      : direction >= kFirstUpAcross ? kFirstUpAcross
                                                    : 0;
    // Half a turn within one run of four: 7 gives 6 + (1 + 2) % 4 = 9, and 9 gives 7 again.
    return first + (direction - first + 2) % kDirections;
}

int DirectionModulus(int direction) {
    // The remainder keeps the sign in C++, so -1 % 4 is -1; adding 4 turns it into 3.
    return (direction % kDirections + kDirections) % kDirections;
}

int ParseFast(std::string_view text) {
    // Unsigned, so that a long text wraps around instead of overflowing.
    unsigned value = 0;
    for (const char c : text) value = value * 10 + static_cast<unsigned>(c >= '0' && c <= '9' ? c - '0' : -1);
    return static_cast<int>(value);
}

}  // namespace game::ExtInt
