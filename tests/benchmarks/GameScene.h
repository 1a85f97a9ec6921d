#pragma once

#include <functional>

namespace game {

/// Loads the real game scene on a new save in a folder of its own, runs it for `frames`, calls `measure` and then
/// clears everything away.
void InGameScene(int frames, const std::function<void()>& measure);

}  // namespace game
