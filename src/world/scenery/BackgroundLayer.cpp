/*
 * Tints a layer's pictures and places the layer each frame. Its position is the sum of a resting
 * point, which SetMoveInDirection sends towards a new target, and an offset that follows the tilt.
 * Both are eased in Paralax, so a step and a tilt can overlap.
 */
#include "world/scenery/BackgroundLayer.h"

#include "engine/ui/Image.h"

namespace game {

/// A step covers this share of what is left each frame, until it is this near.
constexpr float kStepShare = 0.17f;
constexpr float kStepEnd = 0.1f;

REGISTER_COMPONENT(BackgroundLayerPatch);
REGISTER_COMPONENT(BackgroundLayer);

void BackgroundLayerPatch::Describe(Type<BackgroundLayerPatch>& type) {
    type.Base<Component>().Field("image", &BackgroundLayerPatch::image, Check::Required);
}

void BackgroundLayer::Describe(Type<BackgroundLayer>& type) {
    type.Base<Component>()
        .Field("patches", &BackgroundLayer::patches)
        .Field("imagePatches", &BackgroundLayer::imagePatches)
        .Field("paralaxSpacing", &BackgroundLayer::paralaxSpacing)
        .Field("smoothSpeed", &BackgroundLayer::smoothSpeed);
}

void BackgroundLayer::SetColor(Color color) {
    for (const Ref<BackgroundLayerPatch> patch : patches) patch->image->SetTint(color);
    for (const Ref<Image> image : imagePatches) image->SetTint(color);
}

void BackgroundLayer::Paralax(Vec3 acceleration) {
    if (isMoving) {
        // With 10 left to go, one frame leaves 8.3.
        oriPos = Lerp(oriPos, targetPos, kStepShare);
        isMoving = glm::distance(oriPos, targetPos) >= kStepEnd;
    }
    // Only x and y of the direction are kept, so a device lying flat gives hardly any tilt.
    // Unscaled time keeps the easing independent of the game's time scale.
    tilt = Lerp(tilt, Vec2(Normalized(acceleration)), smoothSpeed * Time::UnscaledDelta());
    Object().SetLocalPosition(Vec3(oriPos + tilt * paralaxSpacing, 0));
}

void BackgroundLayer::SetMoveInDirection(int direction) {
    isMoving = direction >= 0;
    if (!isMoving) return;
    const std::array<Vec2, 7> factors{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}, {0, -1}, {0, 1}, {-1, -1}}};
    // Directions above 6 use the last entry.
    const Vec2 factor = factors[std::min<size_t>(direction, factors.size() - 1)];
    // For a spacing of (30, 30), direction 0 shifts the rest by (-15, 10).
    targetPos = oriPos + factor * paralaxSpacing / Vec2(2, 3);
}

}  // namespace game
