#pragma once

#include "core/save/SaveDataItem.h"
#include "foundation/Prelude.h"

/// Fractions of ranges per component, and the forms in which vectors and rotations are saved.
namespace game {

namespace ExtVector2 {
inline Vec2 ConvertToPercent(Vec2 value, float min, float max) {
    return (value - min) / (max - min);
}
inline Vec2 ConvertPercentToValue(Vec2 percent, float min, float max) {
    return (max - min) * percent + min;
}
}  // namespace ExtVector2

namespace ExtVector3 {
inline Vec3 ConvertToPercent(Vec3 value, float min, float max) {
    return (value - min) / (max - min);
}
inline Vec3 ConvertPercentToValue(Vec3 percent, float min, float max) {
    return (max - min) * percent + min;
}
inline SVector3 Serialize(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline Vec3 Deserialize(const SVector3& saved) {
    return {saved.x, saved.y, saved.z};
}
}  // namespace ExtVector3

namespace ExtQuaternion {
inline SQuaternion Serialize(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}
inline Quat Deserialize(const SQuaternion& saved) {
    return Quat(saved.w, saved.x, saved.y, saved.z);
}
}  // namespace ExtQuaternion

}  // namespace game
