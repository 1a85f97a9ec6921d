#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// The little tile that turns in quarter turns on the loading screen, and its caption.
class LoadingScreeenRotatingTile : public Component {
public:
    static void Describe(Type<LoadingScreeenRotatingTile>& type);

    void OnStart() override;

    float timeToRotate = 0.3f;
    float timeInbetweenRotates = 0.3f;
    bool clockwise = false;
    Ref<SceneObject> scaler;
    Ref<SceneObject> rotator;
    Ref<Text> PortraitText;
    Ref<Text> LandscapeText;
    std::string LoadingTextId = "Main Menu.Loading";

private:
    void Turn();

    float nextRotation = 0;
};

/// Lets an object of the loading screen pulse.
class LoadingScreeenPulsingText : public Component {
public:
    static void Describe(Type<LoadingScreeenPulsingText>& type);

    void OnStart() override { Swell(); }

    float timeToPulse = 0.3f;
    float timeInbetweenPulse = 0.3f;
    /// At the peak of a pulse.
    Vec3 scale{0};
    Ref<SceneObject> scaler;

private:
    void Swell();
    void Shrink();
};

}  // namespace game
