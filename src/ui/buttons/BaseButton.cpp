/*
 * Supplies the show, hide and press behaviour that derived buttons build on. Show and Hide cancel
 * an unfinished transition before handing over to ShowHideBehaviour, while Invoke raises the
 * toolkit button's click event or, without one, falls back to the CustomInvoke hook.
 */
#include "ui/buttons/BaseButton.h"

#include "core/platform/PlatformManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "world/InteractionManager.h"

namespace game {

constexpr float kShowHideTime = 0.2f;

REGISTER_COMPONENT(BaseButton);

void BaseButton::Describe(Type<BaseButton>& type) {
    type.Base<ShowHideBehaviour>()
        .Field("button", &BaseButton::button)
        .Field("selectObj", &BaseButton::selectObj)
        .Field("PortraitOnly", &BaseButton::PortraitOnly)
        .Field("buttonColor", &BaseButton::buttonColor)
        .Method("Select", &BaseButton::Select)
        .Method("Deselect", &BaseButton::Deselect)
        .Method("Invoke", &BaseButton::Invoke);
}

void BaseButton::OnLoaded() {
    if (!button) button = Object().Get<Button>();
}

void BaseButton::Initiate() {
    showTime = kShowHideTime;
    hideTime = kShowHideTime;
    if (selectObj) selectObj->Object().SetActive(false);
}

void BaseButton::Show(bool withTween, float delay) {
    // In landscape a portrait-only button leaves here before Cancel, so a hide already under way
    // carries on.
    if (PortraitOnly && !PlatformManager::IsPortrait()) return;
    if (!IsShowHideReady) Cancel();
    ShowHideBehaviour::Show(withTween, delay);
    // An earlier hide may have left it shrunk.
    if (!withTween) transf->SetLocalScale(scale);
}

void BaseButton::Hide(bool withTween, float delay) {
    if (!IsShowHideReady) Cancel();
    ShowHideBehaviour::Hide(withTween, delay);
}

void BaseButton::Invoke() {
    if (button) {
        // CustomInvoke is not called on this path, so an override of it has no effect once a
        // toolkit button is set.
        button->onClick.Raise();
    } else {
        CustomInvoke();
    }
}

bool BaseButton::IsInteractable() const {
    const auto interaction = InteractionManager::Instance();
    // Without an interaction manager nothing can block actions, so the answer is true.
    return !interaction || !interaction->PreventAllActions;
}

}  // namespace game
