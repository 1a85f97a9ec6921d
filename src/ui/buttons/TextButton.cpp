/*
 * Recolours the label on selection and turns it white again on deselection, both only if
 * usesTextColorOnHover is set.
 */
#include "ui/buttons/TextButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIManager.h"

namespace game {

REGISTER_COMPONENT(TextButton);

void TextButton::Describe(Type<TextButton>& type) {
    type.Base<RegularButton>()
        .Field("label", &TextButton::label)
        .Field("selectImg", &TextButton::selectImg)
        .Field("usesTextColorOnHover", &TextButton::usesTextColorOnHover);
}

void TextButton::OnStart() {
    if (selectImg) selectImg->SetEnabled(false);
}

void TextButton::OnDisable() {
    // The qualified call runs this class's Deselect even if a derived class overrides it, so a
    // disabled button does not keep its accent colour.
    TextButton::Deselect();
}

void TextButton::Select() {
    if (usesTextColorOnHover) label->color = UIManager::Instance()->accentColor;
}

void TextButton::Deselect() {
    if (usesTextColorOnHover) label->color = Color::White();
}

}  // namespace game
