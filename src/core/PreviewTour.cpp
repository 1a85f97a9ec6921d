/*
 * Runs the preview tour as a chain of delayed steps on UtilityManager. SetNextTile puts up a tile,
 * StartTileTurn and AfterTileTurn alternate until it has gone round, and the chain returns to
 * SetNextTile until the worlds run out. PreviewTile joins the same chain at the turning step, for
 * the tile already on show. previewModeOn decides where a finished round leads: on to the next
 * tile, or to EndPreviewTurn, which gives the interface and the mover back to the player. The
 * world, tile and orientation indices carry the progress between steps.
 */
#include "core/DataManager.h"
#include "core/UtilityManager.h"
#include "core/audio/AudioManager.h"
#include "devtools/AudioSettings.h"
#include "devtools/SettingsMenu.h"
#include "engine/ui/Text.h"
#include "items/balloons/PortraitTileMonologue.h"
#include "ui/UIManager.h"
#include "ui/buttons/ExtraButtons.h"
#include "ui/tutorial/TutorialManager.h"
#include "world/InteractionManager.h"
#include "world/navigation/NavigationManager.h"
#include "world/tiles/Tile.h"
#include "world/transitions/TileHandler.h"
#include "world/transitions/TileMover.h"
#include "world/transitions/WorldSpawner.h"

namespace game {
namespace {

constexpr float kTourStartDelay = 2;
constexpr float kFirstLookTime = 1;
constexpr float kLastLookTime = 0.5f;

void SetToolsVisible(bool visible) {
    UIManager& ui = *UIManager::Instance();
    for (const Ref<Component> tool :
         std::initializer_list<Ref<Component>>{ui.settingsMenu, ui.infoText, ui.extraButtons}) {
        // Each of these tools may be absent from the scene, so each is tested before use.
        if (tool) tool->Object().SetActive(visible);
    }
    const Ref<AudioSettings> musicPanel = AudioManager::Instance()->audioSettings;
    if (!musicPanel) return;
    if (visible) {
        // The panel is asked to check for itself, not simply switched on like the other tools.
        musicPanel->Check();
    } else {
        musicPanel->Object().SetActive(false);
    }
}

}  // namespace

void UtilityManager::After(float seconds, void (UtilityManager::*step)()) {
    // No handle to the call is kept, so a step that has been scheduled still runs after the tour
    // is ended.
    Tween::DelayedCall(Object(), seconds, Bind(this, step));
}

void UtilityManager::BeginPreviewTurn() {
    UIManager& ui = *UIManager::Instance();
    if (ui.settingsMenu) ui.settingsMenu->Off();
    ui.HideGeneralUI();
    SetToolsVisible(false);
    // The tour's turns are only for show: the world keeps its orientation.
    interactionManager->mover->PauzeDelegateCompleted();
}

void UtilityManager::StartPreviewMode() {
    BeginPreviewTurn();
    TutorialManager::Instance()->Abandon();
    // A plain hide is ignored while the balloon is still coming in.
    if (const auto monologue = UIManager::Instance()->TileMonologue(); monologue->isShowing)
        monologue->ForceHide(/*withTween=*/true, 0);
    previewModeOn = true;
    previewWorldIndex = previewTileIndex = 0;
    After(kTourStartDelay, &UtilityManager::SetNextTile);
}

void UtilityManager::PreviewTile() {
    BeginPreviewTurn();
    // Turning continues from the present orientation, so a tile seen at 2 turns to 3 first.
    previewOrientation = NavigationManager::Instance()->WorldOrientation();
    After(kFirstLookTime, &UtilityManager::StartTileTurn);
}

void UtilityManager::SetNextTile() {
    DataManager& data = *DataManager::Instance();
    // The world index has passed the last world, so the tour is complete.
    if (previewWorldIndex >= std::ssize(data.GetWorldNames())) return EndPreviewMode();

    const std::string& worldName = data.GetWorldNames()[previewWorldIndex];
    const auto& coords = data.GetWorldCoordinates(worldName);
    const TileDataPtr tile = data.GetTileData(worldName, coords.at(previewTileIndex));
    // The indices move on before the tile is shown, so they already point at the next one. In a
    // world of 3 coordinates the third step raises the index to 3, which resets it to 0 and
    // selects the next world.
    if (++previewTileIndex == std::ssize(coords)) {
        previewTileIndex = 0;
        ++previewWorldIndex;
    }
    // A negative id means that there is no tile to show at this coordinate. As the indices have
    // already advanced, the call goes on to the next one without a pause.
    if (tile->coordinateObject->tileId < 0) return SetNextTile();

    TileMover& mover = *interactionManager->mover;
    // Its loops would otherwise play on under those of every later tile.
    mover.CurrentTileHandler->SetForDeparture();
    interactionManager->spawner->BuildTileWithEnvironment(mover.OtherTileHandler, tile, /*animated=*/false,
                                                          /*removeUnusedAssets=*/false);
    mover.ChangeTo(0);
    // Read after the change of tile, so that the round starts from the orientation the new tile is
    // shown in.
    previewOrientation = NavigationManager::Instance()->WorldOrientation();
    After(kFirstLookTime, &UtilityManager::StartTileTurn);
}

void UtilityManager::StartTileTurn() {
    TileRotation& rotator = *interactionManager->mover->rotator;
    // Removing the listener first keeps it from being added twice, and leaves none behind once the
    // last turn is done.
    rotator.TurnComplete.Remove(this, &UtilityManager::AfterTileTurn);
    if (previewOrientation < kDirectionCount) {
        rotator.TurnComplete.Add(this, &UtilityManager::AfterTileTurn);
        // The increment comes before the multiplication: from orientation 0 the first target is
        // one quarter turn, the next two. The last target is kDirectionCount quarter turns, after
        // which the other branch runs.
        rotator.TurnTo(static_cast<float>(++previewOrientation) * kQuarterTurn, previewTurnTime,
                       /*completeBeforeEnd=*/false, Ease::InOutQuad);
    } else {
        previewOrientation = 0;
        // If the tour was ended during the round, previewModeOn is already false and the chain
        // stops here through EndPreviewTurn.
        After(kLastLookTime, previewModeOn ? &UtilityManager::SetNextTile : &UtilityManager::EndPreviewTurn);
    }
}

void UtilityManager::AfterTileTurn() {
    After(previewTurnDelay, &UtilityManager::StartTileTurn);
}

void UtilityManager::EndPreviewTurn() {
    TileMover& mover = *interactionManager->mover;
    // A tour that is ended early gets here twice, and the mover must listen only once.
    mover.PauzeDelegateCompleted();
    mover.ResumeDelegateCompleted();
    // The tour turned the view without the world following, so the navigation is now set to the
    // orientation the mover really has.
    NavigationManager::Instance()->SetWorldOrientation(mover.GetOrientaton());
    UIManager::Instance()->ShowGeneralUI();
    SetToolsVisible(true);

    // The tour only puts its tiles up. The last one has yet to arrive, and would hold the player until it has.
    if (const Ref<Tile> tile = GetCurrentTile(); tile && tile->IsArriving() && !mover.isMoving()) {
        mover.ChangeToBetween();
        mover.ChangeToAfter();
    }
}

void UtilityManager::EndPreviewMode() {
    // Ending a tour that is not running does nothing, so the interface is not shown again by
    // mistake.
    if (!previewModeOn) return;
    EndPreviewTurn();
    previewModeOn = false;
}

}  // namespace game
