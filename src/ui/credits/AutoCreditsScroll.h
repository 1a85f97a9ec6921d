#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

/// Fades the credits in, scrolls them up, faster while the pointer is held, and returns to the main menu.
class AutoCreditsScroll : public Component {
public:
    static void Describe(Type<AutoCreditsScroll>& type);

    void OnCreate() override;
    void Update() override;
    void StartCredits();

    float ScrollSpeed = 80;
    float TimeFadingIn = 1.5f;
    float TimeBeforeScrolling = 3;
    Ref<Image> BackgroundImage;
    /// The roll ends when this reaches the top of the view.
    Ref<RectTransform> CreditsEndMarker;
    bool IsPlaying = false;

private:
    Routine Roll();

    float _actualScrollSpeed = 0;
};

}  // namespace game
