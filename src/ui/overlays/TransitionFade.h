#pragma once

#include "items/InteractionObject.h"
#include "ui/overlays/Overlay.h"
#include "world/transitions/TransitionObject.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// Covers the view, swaps the tile behind the cover and uncovers it again. With an epigraph it waits for a tap.
class TransitionFade : public Overlay {
public:
    static void Describe(Type<TransitionFade>& type);

    void SetText(const std::string& text);
    /// Ends an epigraph; ignored while the screen is still being covered or uncovered.
    void OverlayBackgroundClick();

    void ActivateOverlayBackground() override;
    void DeactivateOverlayBackground() override;
    void FaderShowComplete() override;
    void FaderHideComplete() override;
    void FaderHideStart() override;

    Ref<Text> textArea;
    TransitionObject transitionObject;
    /// Of the portal that was entered: it may force an orientation on the destination.
    InteractionObject interactionObject;
    /// From the start of the covering to the end of the uncovering.
    bool IsUsed = false;
    bool stopAfterShow = false;
    bool fastTransition = false;

protected:
    void Initiate() override;
    void StartShow() override;
    void TweenHide(float delay) override;

private:
    Button& backgroundButton() const;
};

}  // namespace game
