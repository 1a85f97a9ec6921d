/*
 * Makes a row for each world that the data includes and, on a click, moves the player to that
 * world's entrance 0. If the destination has a tile pool, the transition starts at once. Otherwise
 * the world's scene is loaded beside the present ones, and OnTeleportReady starts the transition
 * when it is in.
 */
#include "devtools/TeleportMenu.h"

#include "core/DataManager.h"
#include "core/UtilityManager.h"
#include "devtools/SettingsMenu.h"
#include "items/balloons/PortraitTileMonologue.h"
#include "ui/UIManager.h"
#include "ui/tutorial/TutorialManager.h"
#include "world/InteractionManager.h"
#include "world/WorldsManager.h"
#include "world/data/Ids.h"
#include "world/data/WorldFiles.h"
#include "world/tiles/Tile.h"
#include "world/transitions/WorldSpawner.h"

namespace game {

REGISTER_COMPONENT(TeleportMenu);

void TeleportMenu::Describe(Type<TeleportMenu>& type) {
    type.Base<SettingsDynamicMenu>();
}

void TeleportMenu::BuidMenu() {
    actionData.clear();
    DataManager& data = *DataManager::Instance();
    // In the order of the story, so that the first acts are at hand however many worlds follow.
    constexpr int kStoryOrder[] = {0, 0, 0, 1, 0, 2, 4, 3};
    // Ranks a world by the area of its entrance tile: area 3 gives 1 and area 7 gives 3, while an
    // area outside the table, such as 9, ranks as itself.
    const auto place = [&](const std::string& world) {
        const int area = AreaOfTile(data.GetEntrance(world, 0)->coordinateObject->tileId);
        return area >= 0 && area < std::ssize(kStoryOrder) ? kStoryOrder[area] : area;
    };
    std::vector<std::string> worlds(data.GetWorldNames().begin(), data.GetWorldNames().end());
    std::ranges::stable_sort(worlds, {}, place);
    for (const std::string& world : worlds) {
        if (data.GetIncludeInTeleportMenu(world)) BuildItemsPerWorld(world);
    }
}

void TeleportMenu::BuildItemsPerWorld(const std::string& worldName) {
    // The row's id is used as a position in this list, so rows and entries must grow together.
    actionData.push_back(DataManager::Instance()->GetEntrance(worldName, 0));
    AddRow(worldName, Bind(this, &TeleportMenu::ClickedItem), index);
}

void TeleportMenu::ClickedItem(int actionId) {
    const TileDataPtr destination = actionData.at(actionId);
    const Ref<Tile> current = UtilityManager::Instance()->GetCurrentTile();
    if (current && current->TileData->index == destination->index) return;

    TutorialManager::Instance()->Abandon();
    // A plain hide is ignored while the balloon is still coming in.
    if (const auto monologue = UIManager::Instance()->TileMonologue(); monologue->isShowing)
        monologue->ForceHide(/*withTween=*/true, 0);
    _teleportDestination = destination;
    if (WorldsManager::Instance()->GetTilePool(destination)) return StartTeleportTransition();

    // Removed first, so that a second click during a load does not register the handler twice.
    Scenes::SceneLoaded().Remove(this, &TeleportMenu::OnTeleportReady);
    Scenes::SceneLoaded().Add(this, &TeleportMenu::OnTeleportReady);
    Scenes::Load(WorldFiles::ScenePath(destination->world), LoadMode::Beside);
}

void TeleportMenu::OnTeleportReady(Scene& scene, LoadMode) {
    // Another scene may finish first; the handler then stays registered and goes on waiting.
    if (scene.Name() != _teleportDestination->world) return;
    Scenes::SceneLoaded().Remove(this, &TeleportMenu::OnTeleportReady);
    StartTeleportTransition();
}

void TeleportMenu::StartTeleportTransition() {
    InteractionManager::Instance()->spawner->StartTransition(
        {_teleportDestination, TransitionType::FADEOUTINFAST, 0, Color::White()});
    UIManager::Instance()->settingsMenu->Off();
}

}  // namespace game
