#pragma once

/// The order in which the managers of a scene are created, highest first; anything else has 0.
namespace game::Priorities {

inline constexpr int kPlatform = 1030;
inline constexpr int kSaves = 1020;
inline constexpr int kRunLong = 1010;
/// Before the scene's managers, so that nothing of the other layout is ever created.
inline constexpr int kLayoutSwitch = 1005;
inline constexpr int kData = 1000;
inline constexpr int kUtility = 990;

}  // namespace game::Priorities
