/*
 * Writes the safe's saved numbers on its door.
 */
#include "minigames/safe/SafeDoorItem.h"

#include "core/save/CurrentSave.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(SafeDoorItem);

void SafeDoorItem::Describe(Type<SafeDoorItem>& type) {
    type.Base<Item>().Field("Code", &SafeDoorItem::Code, Check::Required);
}

void SafeDoorItem::UpdateCode() {
    const std::vector<int>& numbers = HouseSave().enteredSafeNumbers;
    // Two digits each: 5, 42 and 0 read "05 42 00". The list must hold at least three numbers, or
    // `at` throws.
    Code->text = fmt::format("{:02} {:02} {:02}", numbers.at(0), numbers.at(1), numbers.at(2));
}

}  // namespace game
