/*
 * A menu button driven by two rules of PossibleInteractionManager: one switches its object on and
 * off, the other sets how opaque its background is. The click sound asks the second rule afresh at
 * each press.
 */
#include "items/zoom/ZoomMenuButton.h"

#include "core/audio/AudioManager.h"
#include "engine/ui/Image.h"
#include "world/rules/PossibleInteractionManager.h"

namespace game {

namespace {

constexpr float kUnavailableAlpha = 0.2f;

}  // namespace

REGISTER_COMPONENT(ZoomMenuButton);

void ZoomMenuButton::Describe(Type<ZoomMenuButton>& type) {
    type.Base<RegularButton>();
}

void ZoomMenuButton::OnCreate() {
    RegularButton::OnCreate();
    const auto rules = PossibleInteractionManager::Instance();
    rules->IsZoomButtonVisible.Follow(this, &ZoomMenuButton::OnChangeVisible);
    rules->IsZoomDiscoveryAvailable.Follow(this, &ZoomMenuButton::UpdateTransparency);
}

void ZoomMenuButton::PlayButtonSound() {
    if (PossibleInteractionManager::Instance()->IsZoomDiscoveryAvailable.Check())
        AudioManager::Instance()->PlayButtonClick();
}

void ZoomMenuButton::OnChangeVisible(bool isVisible) {
    Object().SetActive(isVisible);
}

void ZoomMenuButton::UpdateTransparency(bool isAvailable) {
    // Only the alpha changes, between 1 and 0.2, so the tint keeps its colour. The value is stored
    // even when there is no background to apply it to.
    bgColor.a = isAvailable ? 1 : kUnavailableAlpha;
    if (bg) bg->SetTint(bgColor);
}

}  // namespace game
