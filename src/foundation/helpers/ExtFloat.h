#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Fractions of ranges. Nothing here clamps.
namespace ExtFloat {
inline float AverageWith(float a, float b) {
    return (b - a) * 0.5f + a;
}
inline float DistanceTo(float a, float b) {
    return std::abs(b - a);
}
inline float ConvertToPercent(float value, float min, float max) {
    return (value - min) / (max - min);
}
inline float ConvertPercentToValue(float percent, float min, float max) {
    return (max - min) * percent + min;
}
}  // namespace ExtFloat

}  // namespace game
