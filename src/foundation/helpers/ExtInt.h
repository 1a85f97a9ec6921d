#pragma once

#include <string_view>

/// Arithmetic on directions and screen positions.
namespace game::ExtInt {

/// The position across from `direction`: 0 to 3 are the grid's, 4 and 5 up and down, 6 to 9 and 10 to 13 the grid's
/// raised and lowered. Negative numbers stay as they are.
int Opposite(int direction);

/// Wraps any number into 0 to 3.
int DirectionModulus(int direction);

/// Reads decimal digits without a sign or any check; another character counts as -1.
int ParseFast(std::string_view text);

}  // namespace game::ExtInt
