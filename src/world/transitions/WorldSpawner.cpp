/*
 * Queues changes of tile and plays them one at a time. StartTransition appends an entry and starts
 * it at once when nothing else is queued; the entry stays at the front while it plays. The mover's
 * TransitionComplete event then pops it and starts the next, so initiate has to subscribe before
 * spawn queues the first. BuildTileWithEnvironment and BuildEnvironmentForTile fill a tile slot
 * and bring navigation, colours, music and the environment in line with the tile's world.
 */
#include "world/transitions/WorldSpawner.h"

#include "core/DataManager.h"
#include "core/SceneNames.h"
#include "core/UtilityManager.h"
#include "core/audio/AudioManager.h"
#include "core/environment/EnvironmentManager.h"
#include "core/save/CurrentSave.h"
#include "core/save/SaveManager.h"
#include "foundation/helpers/Lists.h"
#include "items/balloons/FloatingBalloons.h"
#include "items/inventory/Inventory.h"
#include "ui/UIManager.h"
#include "ui/tutorial/TutorialManager.h"
#include "world/WorldsManager.h"
#include "world/navigation/NavigationManager.h"
#include "world/navigation/NavigationMinimap.h"
#include "world/tiles/Tile.h"
#include "world/tiles/TilePool.h"
#include "world/transitions/TileMover.h"

namespace game {
namespace {

/// Outside the game scene no transition brings the first tile; it arrives after this long.
constexpr float kPlainArrivalDelay = 1;

// A shifted transition uses its number too, but for the sign, so the range of 0 to 3 does not
// apply to it.
bool TakesDirection(TransitionType type) {
    return type == TransitionType::DIRECTION || type == TransitionType::DRAGDIRECTION ||
           type == TransitionType::CROSSUP || type == TransitionType::CROSSDOWN;
}

/// Why the entry cannot be played; empty when it can, and then its world is loaded.
std::string FindObstacle(const TransitionQueueObject& entry) {
    const TransitionObject& transition = entry.transition;
    const TransitionType type = transition.transitionType;
    if (type == TransitionType::DEFAULT || !IsEnumerator(type)) return "InteractionType not supported.";
    if (TakesDirection(type) && (transition.transitionInt < 0 || transition.transitionInt >= kDirectionCount)) {
        return "WorldSpawner - A move needs a direction from 0 to 3.";
    }
    if (type == TransitionType::DRAGDIRECTION && !entry.dragTileData)
        return "WorldSpawner - There is no drag to follow.";
    // Has to come before the tile id is read through the destination.
    if (!transition.destination) return "WorldSpawner - The transition has no destination.";

    const int tileId = transition.destination->coordinateObject->tileId;
    if (tileId < 0) return "No tile attached to worldCoordinate";
    WorldsManager& worlds = *WorldsManager::Instance();
    // The pool is asked for after the world has finished loading, so that a world still on its way
    // is not taken for one without the tile.
    worlds.FinishLoading(transition.destination->world);
    const Ref<TilePool> pool = worlds.GetTilePool(transition.destination);
    if (!pool || !pool->ContainsTile(tileId)) return fmt::format("No Tile found for id {} in world pool", tileId);
    return {};
}

void ApplyInterfaceColors(const std::string& world) {
    DataManager& data = *DataManager::Instance();
    UIManager& ui = *UIManager::Instance();
    ui.SetAccentColor(data.GetUIAccentColor(world));
    ui.SetTextColor(data.GetUITextColor(world));
    ui.SetTextButtonColor(data.GetUITextButtonColor(world));
    ui.objViewerBackgroundColor = data.GetObjectViewerBackgroundColor(world);
    ui.zoomMenuBackgroundColor = data.GetZoomMenuBackgroundColor(world);
}

}  // namespace

REGISTER_COMPONENT(WorldSpawner);

void WorldSpawner::Describe(Type<WorldSpawner>& type) {
    type.Base<Component>()
        .Field("mover", &WorldSpawner::mover, Check::Required)
        .Field("tileHandler1", &WorldSpawner::tileHandler1, Check::Required)
        .Field("tileHandler2", &WorldSpawner::tileHandler2, Check::Required);
}

// In preview mode just the first slot is set up: OtherTileHandler is not assigned here and
// TransitionComplete gets no handler.
void WorldSpawner::initiate() {
    mover->CurrentTileHandler = tileHandler1;
    tileHandler1->Initiate();
    mover->TransitionBeforeComplete.Add(this, &WorldSpawner::TransitionBeforeComplete);
    if (UtilityManager::Instance()->previewmode) return;

    mover->TransitionComplete.Add(this, &WorldSpawner::TransitionComplete);
    mover->OtherTileHandler = tileHandler2;
    tileHandler2->Initiate();
}

// In the game scene the first tile comes through the queue, as a fade; elsewhere it is built
// straight into the current slot, without animation. The epigraph replaces the plain fade when the
// save has not been started and the tutorial is not skipped.
void WorldSpawner::spawn() {
    const UtilityManager& utility = *UtilityManager::Instance();
    if (Scenes::Main().Name() == kGameScene) {
        DataManager& data = *DataManager::Instance();
        SaveData& save = CurrentSave();
        TransitionObject first{data.GetStartTile(), TransitionType::FADEOUTIN, 0, data.StartingEpigraphColor};
        if (!save.isStarted && !utility.SkipTutorial) {
            first.transitionType = TransitionType::FADEOUTEPIGRAPH;
            first.epigraphID = data.StartingEpigraphID;
        }
        StartTransition(first);
        save.isStarted = true;
    } else {
        BuildTileWithEnvironment(mover->CurrentTileHandler, NavigationManager::Instance()->CurrentData(),
                                 /*animated=*/false, /*removeUnusedAssets=*/false);
        mover->CurrentTileHandler->ReadyAfterMove(kPlainArrivalDelay);
    }
    if (utility.previewmode) mover->SetIsMoving(false);
}

// The two deques grow and shrink together, so a name and its entry share an index. A change
// without an interaction gets an empty name and skips the check for duplicates.
void WorldSpawner::StartTransition(TransitionObject transition, const InteractionObject* interaction,
                                   DragTileDataPtr dragTileData) {
    const std::string name = interaction ? interaction->interactionString : "";
    if (interaction && Contains(transitionQueueNames, name)) return;

    const UIManager& ui = *UIManager::Instance();
    if (ui.inventory->IsOpen) ui.inventory->Hide();
    if (ui.floatingBalloon->IsShowing()) ui.floatingBalloon->Hide();

    transitionQueueNames.push_back(name);
    transitionQueue.push_back(
        {std::move(transition), interaction ? std::optional(*interaction) : std::nullopt, std::move(dragTileData)});
    // A size of 1 means that nothing was playing. With 2 or more the front entry is still under
    // way, and TransitionComplete will get to this one later.
    if (transitionQueue.size() == 1) HandleTransitionQueue();
}

// When the interaction names no entrance, null is passed on: the change is then not checked for
// duplicates, and the fade and the build use their defaults.
void WorldSpawner::StartTransition(const InteractionObject& interaction) {
    const bool namesEntrance =
        interaction.interactionString != kPortalBack && interaction.interactionInt <= kLastEntranceIndex;
    StartTransition(NavigationManager::Instance()->GetTransition(interaction), namesEntrance ? &interaction : nullptr);
}

bool WorldSpawner::StartDragTo(int direction, DragTileDataPtr dragTiledata) {
    NavigationManager& navigation = *NavigationManager::Instance();
    bool throughPortal = false;
    if (UtilityManager::Instance()->previewmode || !navigation.CanMoveInDirection(direction, throughPortal) ||
        !TutorialManager::Instance()->CanMoveTransitionInDirection(direction)) {
        return false;
    }
    // With a portal in that direction the move is handed to navigation without the drag data, and
    // the answer is still true.
    if (throughPortal) {
        navigation.DoMoveInDirection(direction);
    } else {
        StartTransition({navigation.GetTileData(direction), TransitionType::DRAGDIRECTION, direction}, nullptr,
                        std::move(dragTiledata));
    }
    return true;
}

void WorldSpawner::StartJumpTo(int direction) {
    NavigationManager::Instance()->DoMoveInDirection(direction);
}

void WorldSpawner::HandleTransitionQueue() {
    while (!transitionQueue.empty()) {
        // A copy, so that it stays valid when the front of the queue is popped.
        const TransitionQueueObject entry = transitionQueue.front();
        const std::string obstacle = FindObstacle(entry);
        if (obstacle.empty()) {
            Play(entry);
            return;
        }
        Log::Write(LogLevel::Error, obstacle);
        PopQueue();
        // A portal holds the player from the moment it is clicked.
        mover->SetIsMoving(false);
        TransitionBeforeComplete();
    }
}

void WorldSpawner::PopQueue() {
    transitionQueue.pop_front();
    transitionQueueNames.pop_front();
}

// While a change plays, its entry is still in the queue, so a size of 1 means that nothing waits
// behind it. With 2 queued, Moved is held back for the later change. After a dropped entry the
// size can also be 0.
void WorldSpawner::TransitionBeforeComplete() {
    if (transitionQueue.size() <= 1) NavigationManager::Instance()->Moved();
}

// With SaveEveryXTiles at 3, the counter goes 1, 2, 3, and the third completion saves and resets
// it. The pop precedes HandleTransitionQueue, which would otherwise play the finished entry again.
void WorldSpawner::TransitionComplete() {
    UtilityManager::Instance()->ClearActiveAnimations();
    SaveManager& saves = *SaveManager::Instance();
    if (++_tilesWoSaveCounter >= saves.SaveEveryXTiles) {
        saves.SaveInBackground();
        _tilesWoSaveCounter = 0;
    }
    if (!transitionQueue.empty()) PopQueue();
    HandleTransitionQueue();
}

void WorldSpawner::BuildTileWithEnvironment(Ref<TileHandler> tileHandler, TileDataPtr tileData, bool animated,
                                            bool removeUnusedAssets) {
    tileHandler->Build(tileData, removeUnusedAssets);
    BuildEnvironmentForTile(tileHandler, tileData, animated);
}

void WorldSpawner::BuildEnvironmentForTile(Ref<TileHandler> tileHandler, TileDataPtr tileData, bool animated) {
    NavigationManager& navigation = *NavigationManager::Instance();
    EnvironmentManager& environment = *EnvironmentManager::Instance();
    DataManager& data = *DataManager::Instance();
    const std::string& world = tileData->world;
    // Has to be worked out before ChangeTile gives navigation the new tile.
    const bool worldChanges = world != navigation.CurrentWorld;
    navigation.ChangeTile(tileData);

    // _hasSpawnded forces the full set-up for the first tile, even when its world is already the
    // current one. Later moves inside a world skip it.
    if (worldChanges || !_hasSpawnded) {
        environment.Change(data.GetEnvironmentType(world), animated);
        ApplyInterfaceColors(world);
        AudioManager::Instance()->UpdateMusic(data.GetMusicID(world));
        navigation.SetNavigationButtonsOffset(data.GetNavigationButtonsOffset(world));
        _hasSpawnded = true;
    } else if (!environment.currentEnvironment) {
        if (UtilityManager::Instance()->previewmode) ApplyInterfaceColors(world);
        environment.SetCurrent(data.GetEnvironmentType(world));
    }
    if (tileHandler->tile) tileHandler->tile->SetupInputDragColliders();
}

void WorldSpawner::MoveNavigationMinimap(int direction, const TileDataPtr& from, const TileDataPtr& to) {
    if (const auto minimap = UIManager::Instance()->navigationMinimap) minimap->Move(direction, from, to);
}

// previousLocation changes only when the world does, and must be copied before location is
// overwritten. A step inside world A leaves it alone; going from A to B stores A and the
// coordinate last held there.
void WorldSpawner::UpdateSaveWithNewLocation(const TileDataPtr& tileData) {
    SaveManager& saves = *SaveManager::Instance();
    SaveData& save = *saves.currentSaveData;
    if (tileData->world != save.location.world) {
        save.previousLocation.world = save.location.world;
        save.previousLocation.coord = save.location.coord;
    }
    save.location.world = tileData->world;
    save.location.coord = tileData->coordinate();
    if (saves.currentFileData) saves.currentFileData->location = tileData->world;
}

}  // namespace game
