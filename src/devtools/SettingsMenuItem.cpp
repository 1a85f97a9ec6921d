/*
 * Runs a menu row from one open flag. A click flips the flag when toggleOnClick is set, and On and
 * Off carry the new state to the check mark, the stored toggle, the row's page and the object it
 * shows.
 */
#include "devtools/SettingsMenuItem.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

constexpr const char* kChecked = "☑";
constexpr const char* kUnchecked = "☐";

REGISTER_COMPONENT(SettingsMenuItem);

void SettingsMenuItem::Describe(Type<SettingsMenuItem>& type) {
    type.Base<Component>()
        .Field("label", &SettingsMenuItem::label)
        .Field("labelText", &SettingsMenuItem::labelText)
        .Field("setting", &SettingsMenuItem::setting)
        .Field("toggleOnClick", &SettingsMenuItem::toggleOnClick)
        .Field("hasMenu", &SettingsMenuItem::hasMenu)
        .Field("menu", &SettingsMenuItem::menu)
        .Field("itemToToggle", &SettingsMenuItem::itemToToggle)
        .Field("check", &SettingsMenuItem::check)
        .Field("onClick", &SettingsMenuItem::onClick)
        .Field("defaultValue", &SettingsMenuItem::defaultValue)
        .Method("On", &SettingsMenuItem::On)
        .Method("Off", &SettingsMenuItem::Off)
        .Method("Close", &SettingsMenuItem::Close)
        .Method("Toggle", &SettingsMenuItem::Toggle);
}

void SettingsMenuItem::OnCreate() {
    rectTransf = &RectTransform::Of(Object());
    // Makes the toggle readable before OnStart. An entry that is already there is left alone at
    // this point.
    if (check) SettingsManager::Instance()->toggles.try_emplace(setting, defaultValue);
}

void SettingsMenuItem::OnStart() {
    if (labelText) labelText->SetContent(label);
    // The calls are virtual, so a derived menu applies its own On or Off at the start.
    defaultValue ? On() : Off();
}

void SettingsMenuItem::OnPointerClick(const PointerEvent&) {
    // Toggling comes first, so that listeners and the click action already find the new state.
    if (toggleOnClick) Toggle();
    onClick.Raise();
    if (clickAction) clickAction(actionDataId);
}

void SettingsMenuItem::On() {
    SetChecked(true);
    SetOpen(true);
}

void SettingsMenuItem::Off() {
    SetChecked(false);
    SetOpen(false);
}

void SettingsMenuItem::Close() {
    SetOpen(false);
}

void SettingsMenuItem::SetClickAction(ClickAction action, int dataId) {
    clickAction = std::move(action);
    actionDataId = dataId;
}

void SettingsMenuItem::SetOpen(bool open) {
    isOpen = open;
    if (hasMenu) menu->SetActive(open);
    if (itemToToggle) itemToToggle->SetActive(open);
}

void SettingsMenuItem::SetChecked(bool checked) {
    // A row that leads to a page, or has no check text, never writes a toggle.
    if (hasMenu || !check) return;
    check->SetContent(checked ? kChecked : toggleOnClick ? kUnchecked : "");
    SettingsManager::Instance()->toggles[setting] = checked;
}

}  // namespace game
