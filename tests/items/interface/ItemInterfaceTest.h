/*
 * Sets up the scene that the interface tests share and offers short ways to its items, widgets and
 * texts. Start defines the inventory and the world and then enters that world, so it has to run
 * before the lookups, which go through the game's global instances. Points are given in screen
 * pixels, ready for taps and drags.
 */
#pragma once

#include "core/localization/LocalizationItem.h"
#include "engine/ui/Text.h"
#include "items/Item.h"
#include "items/balloons/Balloon.h"
#include "support/GameSceneTest.h"
#include "ui/UIManager.h"
#include "world/WorldsManager.h"

namespace game {

/// One tile with two things to talk about, a door that leads back to it and a slot that takes the entries 1 to 3.
/// The entries 1 to 14 have icons: 2 lasts for two drops and 3 for ever.
class ItemInterfaceTest : public GameSceneTest {
protected:
    // The scene text below repeats these ids as plain numbers, so both must change together.
    static constexpr int kLeft = 90101, kRight = 90102, kDoor = 90103, kSlot = 90104;

    static void Start(IVec2 screen = kLandscape) {
        // The last line makes eleven entries: i runs from 0 to 10, which gives the ids 4 to 14.
        Assets::Define("inventory/test", R"(
- {id: 1, model: {box: 1}}
- {id: 2, model: {box: 1}, uses: 2}
- {id: 3, model: {box: 1}, uses: 0}
- {for: {i: 11}, id: $(i + 4), model: {box: 1}})");
        DefineWorld("Study", "grid: 901\nentrances: [901]", {{901, R"(
Tile: 901
children:
  - {use: items/says, with: {id: 90101, text: General.inventory-failure}, model: {box: 1}, at: [-3, 0, 3]}
  - {use: items/says, with: {id: 90102, text: Main Menu.Loading}, model: {box: 1}, at: [3, 0, -3]}
  - {use: items/door, with: {id: 90103, to: Study, text: Main Menu.Loading}, model: {box: 1}, at: [3, 0, 3]}
  - model: {box: 1}
    Item: {itemId: 90104}
    modules:
      - ModuleInteraction: MONOLOGUE
      - ModuleInventoryReceiver: {hasMultiplePossibilities: true, refIds: [1, 2, 3], triggerModules: false}
      - ModuleInteraction: {condition: SUCCESS, interactionObject: MONOLOGUE})"}});
        StartIn("Study", screen);
    }

    static UIManager& Hub() { return *UIManager::Instance(); }
    static Ref<Item> TheItem(int id) { return WorldsManager::Instance()->GetItemById(id); }
    // Depends on the camera at the time of the call, so a point should be fetched again after the
    // view has moved.
    static Vec2 PointOf(int id) { return OnScreen(TheItem(id)->Object().Position() + Vec3(0, 0.5f, 0)); }
    static Vec2 PointOf(Component& widget) { return RectTransform::Of(widget.Object()).ScreenRect().Center(); }

    // Each call makes a new object under the same key; a test that shows one text twice has to
    // keep the pointer.
    static std::shared_ptr<LocalizationItem> MakeText(std::vector<std::string> values, TextType type = TextType::None) {
        return std::make_shared<LocalizationItem>(LocalizationItem{"Test.text", type, std::move(values)});
    }
};

}  // namespace game
