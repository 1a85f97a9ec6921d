/*
 * Fits the button's width to its label once at the start, and shows the background only while the
 * button is selected. A label that changes later does not resize it.
 */
#include "ui/menu/SaveSlotButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

constexpr float kRoomBesideLabel = 125;

REGISTER_COMPONENT(SaveSlotButton);

void SaveSlotButton::Describe(Type<SaveSlotButton>& type) {
    type.Base<BaseButton>().Field("label", &SaveSlotButton::label, Check::Required).Field("bg", &SaveSlotButton::bg);
}

void SaveSlotButton::OnStart() {
    // A label 200 wide gives a button 325 wide.
    RectTransform::Of(Object()).SetSizeWithCurrentAnchors(RectAxis::Horizontal,
                                                          label->PreferredWidth() + kRoomBesideLabel);
    Deselect();
}

void SaveSlotButton::Select() {
    if (bg) bg->SetEnabled(true);
}

void SaveSlotButton::Deselect() {
    if (bg) bg->SetEnabled(false);
}

}  // namespace game
