/*
 * Places the inventory button to suit the screen's orientation and lets two rules drive it: one
 * switches it on and off, the other dims it. Both are followed from OnCreate on, once the base
 * class has done its own part. Dimming does not block clicks here; Inventory::Show checks the same
 * rule for itself.
 */
#include "items/inventory/InventoryButton.h"

#include "core/platform/PlatformManager.h"
#include "engine/ui/Image.h"
#include "world/rules/PossibleInteractionManager.h"

namespace game {

REGISTER_COMPONENT(InventoryButton);

namespace {

const Vec2 kPortraitPosition{185, 170};
const Vec2 kLandscapePosition{0, 125};
constexpr float kUnavailableAlpha = 0.2f;

}  // namespace

void InventoryButton::Describe(Type<InventoryButton>& type) {
    type.Base<RegularButton>();
}

void InventoryButton::OnCreate() {
    RegularButton::OnCreate();
    if (PlatformManager::IsPortrait()) {
        RectTransform().SetAnchors({-1, 0}, {1, 0});
        RectTransform().SetAnchoredPosition(kPortraitPosition);
    } else {
        RectTransform().SetAnchors({0.5f, 0});
        RectTransform().SetAnchoredPosition(kLandscapePosition);
    }
    // It is switched on and off by its rule, never shown, and would otherwise click without a sound.
    IsShowHideReady = true;
    PossibleInteractionManager& rules = *PossibleInteractionManager::Instance();
    rules.IsInventoryButtonVisible.Follow(this, &InventoryButton::OnChangeVisible);
    rules.IsInventoryAvailable.Follow(this, &InventoryButton::UpdateTransparency);
}

// This also turns the button on again, so the rule has to keep calling while the object is
// inactive.
void InventoryButton::OnChangeVisible(bool isVisible) {
    Object().SetActive(isVisible);
}

void InventoryButton::UpdateTransparency(bool isAvailable) {
    bgColor.a = isAvailable ? 1 : kUnavailableAlpha;
    bg->color = bgColor;
}

}  // namespace game
