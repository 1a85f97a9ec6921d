/*
 * Runs the showing and hiding of a screen-wide view as two tweens of its background, each ending
 * in a completion callback that subclasses can override. StartShow leads through
 * ActivateOverlayBackground to FaderShowComplete, and StartHide through
 * DeactivateOverlayBackground to FaderHideComplete. StartShow raises isTransitioning and either
 * completion clears it.
 */
#include "ui/overlays/Overlay.h"

#include "engine/ui/Graphic.h"
#include "ui/buttons/RegularButton.h"
#include "ui/overlays/Fader.h"

namespace game {

REGISTER_COMPONENT(Overlay);

void Overlay::Describe(Type<Overlay>& type) {
    type.Base<ShowHideBehaviour>()
        .Field("closeButton", &Overlay::closeButton)
        .Field("fadeOutSpeed", &Overlay::fadeOutSpeed)
        .Field("fadeInSpeed", &Overlay::fadeInSpeed)
        .Field("backgroundAlpha", &Overlay::backgroundAlpha)
        .Field("backgroundColor", &Overlay::backgroundColor)
        .Field("hasCloseButton", &Overlay::hasCloseButton)
        .Field("background", &Overlay::background, Check::Required);
}

void Overlay::StartShow() {
    isTransitioning = true;
    if (closeButton && hasCloseButton) {
        closeButton->Show();
    } else if (closeButton) {
        // A button that is assigned but not wanted is switched off outright, without a hide of its
        // own.
        closeButton->Object().SetActive(false);
    }
    ActivateOverlayBackground();
}

void Overlay::ActivateOverlayBackground() {
    BackgroundTakesPointer(true);
    background->SetFaderColor(backgroundColor);
    background->tween(backgroundAlpha, fadeOutSpeed, Bind(this, &Overlay::FaderShowComplete));
}

void Overlay::FaderShowComplete() {
    isTransitioning = false;
}

void Overlay::StartHide() {
    if (closeButton && hasCloseButton) closeButton->Hide();
    FaderHideStart();
    DeactivateOverlayBackground();
    // The background has to stay active while it fades; FaderHideComplete switches it off.
    background->Object().SetActive(true);
}

void Overlay::DeactivateOverlayBackground() {
    BackgroundTakesPointer(false);
    background->tween(0, fadeInSpeed, Bind(this, &Overlay::FaderHideComplete));
}

void Overlay::FaderHideComplete() {
    isTransitioning = false;
    background->Object().SetActive(false);
    // The object is off by now, so this blocks nothing; it undoes what DeactivateOverlayBackground
    // did to the pointer.
    BackgroundTakesPointer(true);
}

void Overlay::BackgroundTakesPointer(bool takes) {
    if (background && background->fader) background->fader->raycastTarget = takes;
}

}  // namespace game
