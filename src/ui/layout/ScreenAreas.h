#pragma once

#include "engine/base/Math.h"

#include <utility>
#include <vector>

namespace game {

/// Where the interface stands on the screen, in pixels from the bottom left, so that what shows up later keeps clear
/// of it.
namespace ScreenAreas {

/// The corner's map and its names, the menu and bag buttons, and every button on show that turns the room, leads out
/// of it or stands over a thing in it, with the names of where they lead.
std::vector<Rect> Taken();
/// The squares of the corner's map, as far as they may reach.
Rect Map();
/// From the right edge of the close-ups docked on the left to the left edge of those on the right, or to the screen's
/// edges where a side has none.
std::pair<float, float> BetweenDockedCloseUps();
/// More than a pixel's sliver in common.
bool Overlap(const Rect& a, const Rect& b);
bool OnScreen(const Rect& area);

}  // namespace ScreenAreas
}  // namespace game
