#pragma once

#include <string_view>

namespace game {

/// The positions off screen that a tile moves to or comes from. 0 to 3 are the grid's directions; the two runs of four
/// that start at the last two are those again, raised and lowered.
inline constexpr int kUpwards = 4;
inline constexpr int kDownwards = 5;
inline constexpr int kFirstUpAcross = 6;
inline constexpr int kFirstDownAcross = 10;

}  // namespace game

/// Arithmetic on directions and screen positions.
namespace game::ExtInt {

/// The position across from `direction`. Negative numbers stay as they are.
int Opposite(int direction);

/// Wraps any number into 0 to 3.
int DirectionModulus(int direction);

/// Reads decimal digits without a sign or any check; another character counts as -1.
int ParseFast(std::string_view text);

}  // namespace game::ExtInt
