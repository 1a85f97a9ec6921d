#pragma once

namespace game {

/// The menu is the first scene, and is loaded by its place in the list.
inline constexpr int kMenuScene = 0;
inline constexpr const char* kGameScene = "Game";
/// The title card of an exhibition.
inline constexpr const char* kIntroScene = "Intro";

}  // namespace game
