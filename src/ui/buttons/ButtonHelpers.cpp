/*
 * Small independent components that adjust other UI objects at set moments: some switch an object
 * or trigger off on creation, one takes a colour when enabled, and one copies a colour on every
 * update.
 */
#include "ui/buttons/ButtonHelpers.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "ui/UIManager.h"
#include "ui/buttons/RoundMainMenuButton.h"

namespace game {

REGISTER_COMPONENT(SelectOverrideButton);

void SelectOverrideButton::Describe(Type<SelectOverrideButton>& type) {
    type.Base<Component>()
        .Field("roundMainMenuBtn", &SelectOverrideButton::roundMainMenuBtn)
        .Field("selectObj", &SelectOverrideButton::selectObj);
}

void SelectOverrideButton::OnCreate() {
    // The marker is optional in scene data, unlike the event trigger below, which is registered as
    // required and used without a test.
    if (selectObj) selectObj->SetActive(false);
}

REGISTER_COMPONENT(ButtonWithSelectTrigger);

void ButtonWithSelectTrigger::Describe(Type<ButtonWithSelectTrigger>& type) {
    type.Base<Component>().Field("eventTrigger", &ButtonWithSelectTrigger::eventTrigger, Check::Required);
}

void ButtonWithSelectTrigger::OnCreate() {
    eventTrigger->SetEnabled(false);
}

REGISTER_COMPONENT(DisableButtonOnSwitch);

void DisableButtonOnSwitch::Describe(Type<DisableButtonOnSwitch>& type) {
    type.Base<Component>().Field("button", &DisableButtonOnSwitch::button);
}

REGISTER_COMPONENT(TextButtonColorElement);

void TextButtonColorElement::Describe(Type<TextButtonColorElement>& type) {
    type.Base<Component>();
}

void TextButtonColorElement::OnEnable() {
    // The colour is read at each enable, so a later change to textButtonColor shows only after the
    // object is switched on again.
    Object().Require<Image>().color = UIManager::Instance()->textButtonColor;
}

REGISTER_COMPONENT(CopyColor);

void CopyColor::Describe(Type<CopyColor>& type) {
    type.Base<Component>()
        .Field("from", &CopyColor::from, Check::Required)
        .Field("to", &CopyColor::to, Check::Required);
}

void CopyColor::Update() {
    // Copying on every update lets the target follow a running tint. Alpha is copied too, and a
    // colour set on the target elsewhere is overwritten.
    to->color = from->color;
}

}  // namespace game
