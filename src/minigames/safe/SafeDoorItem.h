#pragma once

#include "items/Item.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// The safe's door in the world, which shows the numbers dialled so far.
class SafeDoorItem : public Item {
public:
    static void Describe(Type<SafeDoorItem>& type);

    void OnStart() override { UpdateCode(); }
    void UpdateCode();

    Ref<Text> Code;
};

}  // namespace game
