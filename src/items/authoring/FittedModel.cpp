#include "items/authoring/FittedModel.h"

#include "core/platform/PlatformManager.h"
#include "items/authoring/ModelBounds.h"

namespace game {

namespace {

/// A thing this much lower than it is wide and deep is lying down.
constexpr float kLying = 0.45f;
constexpr float kFlat = 0.15f;

Quat ShowingPose(Vec3 sides) {
    const bool lying = sides.y < kLying * std::min(sides.x, sides.z);
    const Quat upright = lying ? Euler(-90, 0, 0) : Euler(0, 0, 0);
    const float depth = lying ? sides.y : sides.z;
    // Papers are to be read; solid things show a top and a side.
    const bool flat = depth < kFlat * std::max({sides.x, sides.y, sides.z});
    return (flat ? Euler(-6, 0, 3) * Euler(0, 8, 0) : Euler(-18, 0, 0) * Euler(0, 28, 0)) * upright;
}

}  // namespace

REGISTER_COMPONENT(FittedModel);

void FittedModel::Describe(Type<FittedModel>& type) {
    type.Base<Component>()
        .Field("size", &FittedModel::size)
        .Field("portraitSize", &FittedModel::portraitSize)
        .Field("pose", &FittedModel::pose);
}

void FittedModel::Fit() {
    const Bounds own = ModelBounds(Object());
    if (own.IsEmpty()) return;
    const Quat rotation = pose ? ShowingPose(own.Size()) : Object().LocalRotation();
    const Bounds seen = ModelBounds(Object(), glm::mat4_cast(rotation));
    const float wanted = portraitSize > 0 && PlatformManager::IsPortrait() ? portraitSize : size;
    const float scale = wanted / std::max(seen.Size().x, seen.Size().y);
    Object().SetLocal({-seen.Center() * scale, rotation, Vec3(scale)});
}

}  // namespace game
