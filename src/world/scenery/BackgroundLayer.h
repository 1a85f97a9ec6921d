#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
}

namespace game {

/// One picture of a background layer.
class BackgroundLayerPatch : public Component {
public:
    static void Describe(Type<BackgroundLayerPatch>& type);

    Ref<Image> image;
};

/// One depth of a background. It drifts with the device's tilt, and steps aside when the view moves.
class BackgroundLayer : public Component {
public:
    static void Describe(Type<BackgroundLayer>& type);

    void OnCreate() override { oriPos = targetPos = Object().LocalPosition(); }

    void SetColor(Color color);
    void Paralax(Vec3 acceleration);
    /// 0 to 3 are the screen's diagonals, 4 is up and 5 down; a negative one stops the step.
    void SetMoveInDirection(int direction);

    std::vector<Ref<BackgroundLayerPatch>> patches;
    std::vector<Ref<Image>> imagePatches;
    /// How far a full tilt shifts it.
    Vec2 paralaxSpacing{0};
    float smoothSpeed = 2;
    bool isMoving = false;

private:
    /// Where it rests, and where that rest is stepping to.
    Vec2 oriPos{0};
    Vec2 targetPos{0};
    Vec2 tilt{0};
};

}  // namespace game
