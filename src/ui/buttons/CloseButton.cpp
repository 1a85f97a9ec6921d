/*
 * Positions a close button once, on creation, from the screen orientation and the minigame flag. A
 * general button then also follows a visibility rule, which switches its whole object on and off.
 */
#include "ui/buttons/CloseButton.h"

#include "core/platform/PlatformManager.h"
#include "engine/ui/RectTransform.h"
#include "world/rules/PossibleInteractionManager.h"

namespace game {

namespace {

struct Placement {
    Vec2 anchor;
    Vec2 position;
};

const Placement kPortraitMinigame{{1, 1}, {-130, -130}};
const Placement kPortraitGeneral{{1, 0}, {-185, 170}};
const Placement kLandscapeMinigame{{1, 1}, {-185, -170}};
const Placement kLandscapeGeneral{{0.5f, 0}, {0, 170}};

}  // namespace

REGISTER_COMPONENT(CloseButton);

void CloseButton::Describe(Type<CloseButton>& type) {
    type.Base<RegularButton>()
        .Field("IsGeneralButton", &CloseButton::IsGeneralButton)
        .Field("IsMinigameButton", &CloseButton::IsMinigameButton);
}

void CloseButton::OnCreate() {
    // The base must run first: it records the background colour that later recolouring takes its
    // alpha from.
    RegularButton::OnCreate();
    Place();
    if (!IsGeneralButton) return;
    // It never goes through a show, and would otherwise take its clicks in silence.
    IsShowHideReady = true;
    PossibleInteractionManager::Instance()->IsGeneralCloseButtonVisible.Follow(this, &CloseButton::OnChangeVisible);
}

void CloseButton::Place() {
    // In portrait, a button without the minigame flag gets anchor (1, 0) and offset (-185, 170),
    // so it sits inward from the bottom right corner.
    const Placement& placement = PlatformManager::IsPortrait()
                                     ? (IsMinigameButton ? kPortraitMinigame : kPortraitGeneral)
                                     : (IsMinigameButton ? kLandscapeMinigame : kLandscapeGeneral);
    RectTransform().SetAnchors(placement.anchor);
    RectTransform().SetAnchoredPosition(placement.position);
}

void CloseButton::OnChangeVisible(bool visible) {
    // Switches the object directly instead of calling Show or Hide, so no transition starts here.
    Object().SetActive(visible);
}

}  // namespace game
