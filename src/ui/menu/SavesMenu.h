#pragma once

#include "core/save/SaveFiles.h"
#include "ui/menu/BaseMenu.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class MainMenuController;

/// The page with one button per save slot.
class SavesMenu : public BaseMenu {
public:
    static void Describe(Type<SavesMenu>& type);

    Ref<MainMenuController> MenuController;
    Ref<Text> Title;
    std::vector<Ref<Text>> SaveNames = std::vector<Ref<Text>>(SaveFiles::kSlotCount);
};

}  // namespace game
