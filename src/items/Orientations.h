#pragma once

#include "items/ItemTypes.h"

namespace game {

/// Questions about a set of view orientations; the orientations themselves are numbered 0 to 3.
namespace Orientations {

/// True for `All`, or when the set holds that orientation.
bool Allows(OrientationType set, int orientation);

/// Like Allows. Otherwise `closest` becomes a member of the set, the opposite side only when there is no other;
/// it is -1 when nothing needs turning or the set is empty.
bool Prefers(OrientationType set, int orientation, int& closest);

/// The first of Right, Left, Up and Down that the set holds, or -1.
int First(OrientationType set);

/// The quarter turns of the shorter way round: 0, 1 or 2.
int QuartersBetween(int from, int to);

}  // namespace Orientations

}  // namespace game
