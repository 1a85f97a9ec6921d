#pragma once

namespace game {

inline constexpr const char* kTreehouseMusic = "event:/Music/Treehouse/Treehouse";
/// Brings in the music's layers as it rises from 0.
inline constexpr const char* kTreehouseProgress = "Progress Treehouse";

}  // namespace game
