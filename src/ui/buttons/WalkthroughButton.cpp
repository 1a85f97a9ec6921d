/*
 * Gives a group of graphics the accent colour on selection and DefaultColor on deselection or when
 * the button is disabled.
 */
#include "ui/buttons/WalkthroughButton.h"

#include "engine/ui/Image.h"
#include "ui/UIManager.h"

namespace game {

REGISTER_COMPONENT(WalkthroughButton);

void WalkthroughButton::Describe(Type<WalkthroughButton>& type) {
    type.Base<RegularButton>()
        .Field("graphics", &WalkthroughButton::graphics)
        .Field("selectImg", &WalkthroughButton::selectImg)
        .Field("DefaultColor", &WalkthroughButton::DefaultColor)
        .Field("usesTextColorOnHover", &WalkthroughButton::usesTextColorOnHover);
}

void WalkthroughButton::OnStart() {
    if (selectImg) selectImg->SetEnabled(false);
}

void WalkthroughButton::OnDisable() {
    WalkthroughButton::Deselect();
}

void WalkthroughButton::Select() {
    if (!usesTextColorOnHover) return;
    for (const auto& graphic : graphics) graphic->color = UIManager::Instance()->accentColor;
}

// Unlike Select, this does not look at usesTextColorOnHover, so the graphics take DefaultColor
// when the button is disabled even if selection never coloured them.
void WalkthroughButton::Deselect() {
    for (const auto& graphic : graphics) graphic->color = DefaultColor;
}

}  // namespace game
