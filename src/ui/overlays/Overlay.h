#pragma once

#include "foundation/ShowHideBehaviour.h"

namespace game {

class Fader;
class RegularButton;

/// Something shown over the whole screen, on a background that fades in and out with it.
class Overlay : public ShowHideBehaviour {
public:
    static void Describe(Type<Overlay>& type);

    virtual void ActivateOverlayBackground();
    virtual void DeactivateOverlayBackground();
    virtual void FaderShowComplete();
    virtual void FaderHideComplete();
    virtual void FaderHideStart() {}

    Ref<RegularButton> closeButton;
    /// Seconds in which the view fades out behind the background, and in which it fades in again.
    float fadeOutSpeed = 0.3f;
    float fadeInSpeed = 0.3f;
    float backgroundAlpha = 0.8f;
    Color backgroundColor = Color::Black();
    bool hasCloseButton = true;
    Ref<Fader> background;
    bool isTransitioning = false;

protected:
    void StartShow() override;
    void StartHide() override;
    /// A background that fades away lets the pointer through at once, so that the next tap reaches the room.
    void BackgroundTakesPointer(bool takes);
};

}  // namespace game
