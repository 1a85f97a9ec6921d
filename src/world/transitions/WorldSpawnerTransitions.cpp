/*
 * Plays one queued change of tile according to its type. Play notes the tile being left, then
 * hands over to a jump, fade, drag, shift or water change, which also brings the save and the
 * minimap up to date. Jumps and drags leave the movement to the mover, and a fade is left to
 * TransitionFade. The shift and the water are coroutines that time their own steps, swap the slots
 * while the screen is covered, and end with ChangeToAfter.
 */
#include "core/UtilityManager.h"
#include "core/audio/AudioManager.h"
#include "core/localization/Language.h"
#include "core/platform/PlatformManager.h"
#include "engine/ui/Text.h"
#include "foundation/effects/ScreenShake.h"
#include "foundation/helpers/ExtInt.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "ui/UIManager.h"
#include "ui/overlays/BathroomDoorStainFader.h"
#include "ui/overlays/Fader.h"
#include "ui/overlays/TransitionFade.h"
#include "world/navigation/NavigationManager.h"
#include "world/tiles/Tile.h"
#include "world/transitions/LoopChanges.h"
#include "world/transitions/TileMover.h"
#include "world/transitions/WorldSpawner.h"

namespace game {
namespace {

constexpr const char* kStepSound = "event:/General/Footsteps/StepFloorLightFX";
constexpr const char* kStepUpSound = "event:/General/Footsteps/StepUpLightFX";
constexpr const char* kStepDownSound = "event:/General/Footsteps/StepDownLightFX";
constexpr const char* kShiftSound = "event:/Apartments/General/Shift whoosh";

constexpr int kNoSlide = -1;

constexpr float kShiftTime = 5;
constexpr float kShiftShake = 0.1f;
/// Just short of half a turn, so that the shortest arc goes the way that was asked for.
constexpr float kShiftHalfTurn = 179.99f;

constexpr float kWaterRiseTime = 8;
constexpr float kWaterFallTime = 4;
/// On the narrow screen a fainter stain lies outside the picture.
constexpr float kWaterStartInPortrait = 0.6f;

void PlaySound(const char* path) {
    AudioManager::Instance()->PlayOneshot(path);
}

}  // namespace

// Reads the current tile first, because building the destination changes it in navigation. A drag
// prepares the departure itself, inside the recording that lets it be undone.
void WorldSpawner::Play(const TransitionQueueObject& entry) {
    const TileDataPtr from = NavigationManager::Instance()->CurrentData();
    const TransitionType type = entry.transition.transitionType;
    if (type == TransitionType::DRAGDIRECTION) return PlayDrag(entry, from);

    mover->CurrentTileHandler->SetForDeparture();
    switch (type) {
        case TransitionType::FADEOUTIN:
        case TransitionType::FADEOUTEPIGRAPH:
        case TransitionType::FADEOUTINFAST: PlayFade(entry, from); break;
        case TransitionType::SHIFTEDTRANSITION: StartRoutine(PlayShift(entry, from)); break;
        case TransitionType::WATERVIGNETTE: StartRoutine(PlayWater(entry, from)); break;
        // Ascents, descents, straight moves and crossings end up here; FindObstacle has already
        // refused DEFAULT and values outside the enumeration.
        default: PlayJump(entry, from);
    }
}

void WorldSpawner::PlayJump(const TransitionQueueObject& entry, const TileDataPtr& from) {
    const TransitionType type = entry.transition.transitionType;
    // The mover wants the side to which the old tile leaves, which is opposite to the grid
    // direction travelled.
    const int direction = ExtInt::Opposite(entry.transition.transitionInt);
    const auto relocate = [&](int slide) {
        UpdateSaveWithNewLocation(entry.transition.destination);
        MoveNavigationMinimap(slide, from, entry.transition.destination);
    };

    if (type == TransitionType::DIRECTION) {
        PlaySound(kStepSound);
        BuildDestination(entry);
        relocate(direction);
        mover->JumpTo(direction);
    } else if (type == TransitionType::ASCEND || type == TransitionType::DESCEND) {
        relocate(kNoSlide);
        BuildDestination(entry);
        type == TransitionType::ASCEND ? mover->JumpUp() : mover->JumpDown();
    } else {
        const bool up = type == TransitionType::CROSSUP;
        relocate(direction);
        PlaySound(up ? kStepUpSound : kStepDownSound);
        BuildDestination(entry);
        up ? mover->JumpUpAcross(direction) : mover->JumpDownAcross(direction);
    }
}

// Fills in the fade and then shows it; the tile itself is not built in this method, which leaves
// IsTransitionFading set.
void WorldSpawner::PlayFade(const TransitionQueueObject& entry, const TileDataPtr& from) {
    const TransitionObject& transition = entry.transition;
    UpdateSaveWithNewLocation(transition.destination);
    MoveNavigationMinimap(kNoSlide, from, transition.destination);
    IsTransitionFading = true;

    TransitionFade& fade = *UIManager::Instance()->transitionFade;
    fade.interactionObject = entry.interaction.value_or(InteractionObject());
    fade.transitionObject = transition;
    fade.stopAfterShow = transition.transitionType == TransitionType::FADEOUTEPIGRAPH;
    fade.fastTransition = transition.transitionType == TransitionType::FADEOUTINFAST;
    if (fade.stopAfterShow) {
        // A cover of 0.2, 0.3, 0.4 gives text of 0.8, 0.7, 0.6, and the alpha is set to 1 whatever
        // the subtraction leaves.
        fade.textArea->SetTint((Color::White() - transition.transitionColor).WithAlpha(1));
        fade.SetText(Language::Text(transition.epigraphID));
    }
    fade.Show();
}

// The destination is built before the drag starts, but environment, save and minimap wait for
// goOn. A cancelled drag therefore leaves those three as they were, and runBack has less to put
// back.
void WorldSpawner::PlayDrag(const TransitionQueueObject& entry, const TileDataPtr& from) {
    const TileDataPtr destination = entry.transition.destination;
    const int direction = ExtInt::Opposite(entry.transition.transitionInt);
    // Read before the build, so that runBack restores the stain as it was.
    const float stain = UIManager::Instance()->StainVignette->Current();
    const LoopChanges loops = LoopChanges::During([&] {
        mover->CurrentTileHandler->SetForDeparture();
        mover->OtherTileHandler->Build(destination, /*removeUnusedAssets=*/false);
    });

    // Both callbacks capture by value, so they do not depend on the locals of PlayDrag still being
    // there.
    const auto runBack = [this, loops, stain] {
        PlaySound(kStepSound);
        UIManager& ui = *UIManager::Instance();
        if (!PlatformManager::IsPortrait()) {
            ui.AddLayout(UtilityManager::Instance()->GetCurrentTileId());
            ui.ShowLayout();
        }
        ui.StainVignette->SetCurrent(stain);
        loops.Undo();
        mover->OtherTileHandler->tile->UndoArrival();
    };
    const auto goOn = [this, destination, direction, from] {
        PlaySound(kStepSound);
        BuildEnvironmentForTile(mover->OtherTileHandler, destination, /*animated=*/true);
        UpdateSaveWithNewLocation(destination);
        MoveNavigationMinimap(direction, from, destination);
    };
    mover->StartDragToDirection(direction, entry.dragTileData, runBack, goOn);
}

// The entry and the tile are taken by value, because the coroutine outlives the call in Play. With
// a positive number and a start at 0, the first half aims at 179.99 and the second at 359.98, each
// taking 2.5 seconds.
Routine WorldSpawner::PlayShift(TransitionQueueObject entry, TileDataPtr from) {
    constexpr float half = kShiftTime / 2;
    UpdateSaveWithNewLocation(entry.transition.destination);
    PlaySound(kShiftSound);
    const auto turnHalf = [&](Ease ease) {
        const float turn = Sign(static_cast<float>(entry.transition.transitionInt)) * kShiftHalfTurn;
        mover->rotator->TurnTo(mover->rotator->RotatedAngle() + turn, half, /*completeBeforeEnd=*/false, ease);
    };
    // In portrait the shift waits until the zoom menu is closed and at rest; the save already
    // names the destination by then.
    if (PlatformManager::IsPortrait()) {
        const Ref<PortraitZoomMenu> menu = UIManager::Instance()->PortraitZoomMenu;
        co_await WaitUntil([menu] { return !menu->IsOpen() && !menu->IsZooming(); });
    }

    mover->SetIsMoving(true);
    UtilityManager::Instance()->ScreenShake->ShakeForSeconds(kShiftShake, kShiftTime, /*isEasing=*/true);
    const Ref<Fader> whiteOut = UIManager::Instance()->overlayBackground;
    whiteOut->SetCurrent(0);
    whiteOut->SetFaderColor(Color::White());
    whiteOut->tween(1, half);
    turnHalf(Ease::InCirc);
    co_await WaitSeconds(half);

    // The white cover has had its full time to close, so the exchange happens behind it.
    SwapInPlace(entry, from);
    whiteOut->tween(0, half);
    turnHalf(Ease::OutCirc);
    co_await WaitSeconds(half);

    whiteOut->Object().SetActive(false);
    mover->ChangeToAfter();
}

// Rises for 8 seconds, swaps under the full stain and falls for 4. In portrait the stain runs from
// 0.6 to 1 and back, then drops from 0.6 to 0 at the end.
Routine WorldSpawner::PlayWater(TransitionQueueObject entry, TileDataPtr from) {
    const float start = PlatformManager::IsPortrait() ? kWaterStartInPortrait : 0;
    const Ref<BathroomDoorStainFader> stain = UIManager::Instance()->StainVignette;
    UpdateSaveWithNewLocation(entry.transition.destination);
    mover->SetIsMoving(true);
    IsTransitionFading = true;
    const Tween rising = stain->Spread(Object(), start, 1, kWaterRiseTime);
    co_await WaitSeconds(kWaterRiseTime);

    rising.Cancel();
    SwapInPlace(entry, from);
    const Tween falling = stain->Spread(Object(), 1, start, kWaterFallTime);
    co_await WaitSeconds(kWaterFallTime);

    // The tween is stopped first, so that it cannot write over the 0.
    falling.Cancel();
    stain->SetCurrent(0);
    mover->SetIsMoving(false);
    IsTransitionFading = false;
    mover->ChangeToAfter();
}

// Unused assets are removed only when an interaction came with the entry and asks for it.
void WorldSpawner::BuildDestination(const TransitionQueueObject& entry) {
    BuildTileWithEnvironment(mover->OtherTileHandler, entry.transition.destination, /*animated=*/true,
                             entry.interaction && entry.interaction->removeUnusedAssets);
}

// The new tile is built at the old one's position. DeactivateAfterMove must precede SwitchTiles,
// since CurrentTileHandler means the new slot afterwards.
void WorldSpawner::SwapInPlace(const TransitionQueueObject& entry, const TileDataPtr& from) {
    mover->OtherTileHandler->Object().SetLocalPosition(mover->CurrentTileHandler->Object().LocalPosition());
    BuildDestination(entry);
    MoveNavigationMinimap(kNoSlide, from, entry.transition.destination);
    mover->CurrentTileHandler->DeactivateAfterMove();
    mover->SwitchTiles();
}

}  // namespace game
