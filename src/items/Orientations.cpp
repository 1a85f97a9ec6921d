/*
 * Answers questions about sets of orientations by testing bits in a fixed order of preference.
 */
#include "items/Orientations.h"

namespace game {

namespace Orientations {
namespace {

constexpr int kSearchOrder[] = {1, 3, 0, 2};

bool Holds(OrientationType set, int orientation) {
    if (orientation < 0 || orientation > 3) return false;
    // Up is 2, so orientation 0 tests bit 2 and orientation 3 tests bit 16, Left. `All` is bit 1
    // and never matches here, hence the separate test in Allows.
    return HasAny(set, static_cast<OrientationType>(static_cast<int>(OrientationType::Up) << orientation));
}

}  // namespace

bool Allows(OrientationType set, int orientation) {
    return set == OrientationType::All || Holds(set, orientation);
}

bool Prefers(OrientationType set, int orientation, int& closest) {
    closest = -1;
    if (Allows(set, orientation)) return true;
    for (int candidate : kSearchOrder) {
        // For the set Up and Left seen from 2, the opposite is 0, so 3 is chosen.
        if (Holds(set, candidate) && candidate != (orientation + 2) % 4) {
            closest = candidate;
            return false;
        }
    }
    closest = First(set);
    return false;
}

int First(OrientationType set) {
    for (int candidate : kSearchOrder) {
        if (Holds(set, candidate)) return candidate;
    }
    return -1;
}

int QuartersBetween(int from, int to) {
    // The mask also wraps negative differences: from 3 to 0 is -3, which becomes 1. From 0 to 3
    // gives 3, one quarter the other way.
    const int clockwise = (to - from) & 3;
    return clockwise == 3 ? 1 : clockwise;
}

}  // namespace Orientations

}  // namespace game
