/*
 * Sets the wheels of the school gate's world padlock from the numbers in the save.
 */
#include "minigames/padlock/PadlockItem.h"

#include "core/save/CurrentSave.h"

namespace game {

REGISTER_COMPONENT(PadlockItem);

void PadlockItem::Describe(Type<PadlockItem>& type) {
    type.Base<Item>()
        .Field("dials", &PadlockItem::dials)
        .Field("dialRotation", &PadlockItem::dialRotation)
        .Field("isSchoolGate", &PadlockItem::isSchoolGate);
}

void PadlockItem::HandleSave() {
    Item::HandleSave();
    // Any other padlock's numbers live only in its wheels.
    if (!isSchoolGate) return;
    const std::vector<int>& saved = SuburbsSave().schoolPadlock;
    for (size_t i = 0; i < dials.size(); ++i) {
        if (!dials[i]) continue;
        // A number the save does not have yet shows as 0.
        const int number = i < saved.size() ? saved[i] : 0;
        // A saved 7 turns its wheel to 7 * 36 = 252 degrees.
        dials[i]->SetLocalEuler({dialRotation.x, dialRotation.y, static_cast<float>(number) * kDegreesPerNumber});
    }
}

}  // namespace game
