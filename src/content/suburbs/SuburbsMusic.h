#pragma once

namespace game {

inline constexpr const char* kSuburbsMusic = "event:/Music/Suburbs/SuburbsV1";
/// Brings in the music's layers as the street gives up its story. The blank at its end is part of the name.
inline constexpr const char* kSuburbsProgress = "Suburbs Progress ";

}  // namespace game
