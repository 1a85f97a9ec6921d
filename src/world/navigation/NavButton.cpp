/*
 * Switches a navigation button's object on and off by two conditions kept apart: whether it is
 * wanted, and whether its direction is open. Each is recorded before the other is looked at, so
 * whichever comes true last brings the button up.
 */
#include "world/navigation/NavButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/UIManager.h"

namespace game {

constexpr float kDisabledAlpha = 0.1f;

REGISTER_COMPONENT(NavButton);

void NavButton::Describe(Type<NavButton>& type) {
    type.Base<BaseButton>().Field("image", &NavButton::image, Check::Required);
}

void NavButton::Show() {
    IsVisible = true;
    if (Object().IsActiveSelf() || !isDirectionAllowed) return;
    Object().SetActive(true);
    StartShow();
}

void NavButton::Hide() {
    IsVisible = false;
    if (!Object().IsActiveSelf()) return;
    StartHide();
    Hidden();
}

void NavButton::Hidden() {
    Object().SetActive(false);
    EndHide();
}

void NavButton::SetDirectionAllowed(bool isAllowed) {
    isDirectionAllowed = isAllowed;
    if (!isAllowed) {
        // IsVisible stays as it is, so a button still wanted returns once its direction opens
        // again.
        Hidden();
    } else if (IsVisible) {
        Object().SetActive(true);
    }
}

Color NavButton::WantedColor() const {
    const Color accent = UIManager::Instance()->accentColor;
    return _isEnabled ? accent : accent.WithAlpha(kDisabledAlpha);
}

void NavButton::SetUsable(bool usable) {
    // Set before the colour, since WantedColor reads it.
    _isEnabled = usable;
    SetColor(WantedColor());
    button->SetEnabled(usable);
}

}  // namespace game
