/*
 * Switches between watching for input and an unattended show of tiles, with idleMode deciding
 * which of the two Update runs. While watching, each input restarts a clock; once that has run
 * past the allowed quiet time a countdown appears, and at its end EnterIdleMode clears the screen
 * for the show. During the show, ShowOffTiles changes and turns the tiles until there is input,
 * then loads the intro scene and switches this object off. Outside exhibition mode, or in preview
 * mode, OnStart switches it off at once.
 */
#include "core/exhibition/ExpoBuildBehaviour.h"

#include "core/DataManager.h"
#include "core/SceneNames.h"
#include "core/UtilityManager.h"
#include "core/localization/Language.h"
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Text.h"
#include "foundation/Constants.h"
#include "items/balloons/FloatingBalloons.h"
#include "items/balloons/PortraitTileMonologue.h"
#include "items/zoom/ZoomMenuButton.h"
#include "minigames/Minigame.h"
#include "minigames/Minigames.h"
#include "ui/UIManager.h"
#include "ui/overlays/BathroomDoorStainFader.h"
#include "ui/overlays/BorderFader.h"
#include "ui/overlays/TransitionFade.h"
#include "ui/tutorial/TutorialManager.h"
#include "world/InteractionManager.h"
#include "world/transitions/TileMover.h"
#include "world/transitions/WorldSpawner.h"

namespace game {
namespace {

// Compared with a squared length, which saves the root: the pointer must move by more than about
// 0.03 units.
constexpr float kLeastSquaredMotion = 0.001f;
constexpr float kBarSpeed = 3;
constexpr int kTurnSteps = 3;
constexpr float kTurnStep = 360.0f / kTurnSteps;

void CloseMinigame() {
    if (const Ref<Minigame> minigame = Minigames::Opened()) minigame->Close();
}

void HideIfShowing(ShowHideBehaviour& shown) {
    if (shown.isShowing) shown.Hide();
}

}  // namespace

REGISTER_COMPONENT(ExpoBuildBehaviour);

void TileID::Describe(Type<TileID>& type) {
    type.Field("id", &TileID::id).Field("tileName", &TileID::tileName).Shorthand("id");
}

void ExpoBuildBehaviour::Describe(Type<ExpoBuildBehaviour>& type) {
    type.Base<Component>()
        .Field("acceptableInactivityDuration", &ExpoBuildBehaviour::acceptableInactivityDuration)
        .Field("warningTime", &ExpoBuildBehaviour::warningTime)
        .Field("tileRotationTime", &ExpoBuildBehaviour::tileRotationTime)
        .Field("allowedTileIds", &ExpoBuildBehaviour::allowedTileIds)
        .Field("resettingLabel", &ExpoBuildBehaviour::resettingLabel, Check::Required)
        .Field("bar", &ExpoBuildBehaviour::bar, Check::Required)
        .Method("InputEvent", &ExpoBuildBehaviour::InputEvent);
}

void ExpoBuildBehaviour::OnStart() {
    bar->SetCurrent(0);
    // Starts the clock at the present moment. Left at 0, a late start of this component could
    // count as a long silence.
    InputEvent();
    if (!engine::Settings::Current().exhibitionMode || UtilityManager::Instance()->previewmode)
        Object().SetActive(false);
}

void ExpoBuildBehaviour::Update() {
    if (idleMode) {
        ShowOffTiles();
    } else {
        WatchVisitor();
    }
    // Covers a share of the remaining gap each frame, so the bar moves fast at first and then
    // slows: at 60 frames a second the share is 3 / 60, or 5 percent.
    bar->SetCurrent(Lerp(bar->Current(), resetting ? 1.0f : 0.0f, kBarSpeed * Time::Delta()));
}

bool ExpoBuildBehaviour::DetectInput() {
    // The exchange stores the new position and hands back the old one. The stored position begins
    // at zero, so the first call reports motion unless the pointer is at the origin.
    const Vec2 moved = Input::MousePosition() - std::exchange(lastMousePosition, Input::MousePosition());
    return glm::dot(moved, moved) > kLeastSquaredMotion || Input::AnyActivity();
}

void ExpoBuildBehaviour::InputEvent() {
    idleMode = false;
    lastTimeInputHappend = Time::Now();
}

void ExpoBuildBehaviour::WatchVisitor() {
    if (DetectInput()) InputEvent();
    // With the defaults of 60 and 10 seconds, 63 quiet seconds make this 3 and the label counts 7;
    // past 70 seconds the show begins.
    const auto overdue = static_cast<float>(Time::Now() - lastTimeInputHappend - acceptableInactivityDuration);
    resetting = overdue > 0;
    if (!resetting) return;
    // In the frame that passes the end of the warning the difference is negative, and the label
    // must not show that.
    const int secondsLeft = std::max(RoundToInt(warningTime - overdue), 0);
    resettingLabel->SetContent(Language::Text("Exhibition.resetting") + std::to_string(secondsLeft));
    if (overdue > warningTime) EnterIdleMode();
}

void ExpoBuildBehaviour::EnterIdleMode() {
    // Update then lets the warning bar sink back while the tiles are on show.
    resetting = false;
    idleMode = true;
    UIManager& ui = *UIManager::Instance();
    InteractionManager::Instance()->mover->SetOrientationInstant(0);
    HideIfShowing(*ui.transitionFade);
    HideIfShowing(*ui.TileMonologue());
    // A monologue may be followed by a puzzle.
    ui.TileMonologue()->HandleEvent.Add(this, [](ShowHideEvent) { CloseMinigame(); });
    // This closes a puzzle that is open already; the handler above is for one that follows the
    // monologue.
    CloseMinigame();
    ui.CloseAllOverlays();
    // That brings the magnifier back, for a player who is no longer there.
    ui.ZoomMenuButton->Object().SetActive(false);
}

void ExpoBuildBehaviour::ShowOffTiles() {
    UIManager::Instance()->cutsceneIsPlaying = true;
    UtilityManager::Instance()->expoIdleMode = true;
    // Each frame, since a visitor who left during the opening has a tutorial still to come.
    TutorialManager::Instance()->Abandon();
    if (DetectInput()) {
        Scenes::Load(kIntroScene);
        // idleMode is still set, so another Update with input would ask for the scene again.
        return Object().SetActive(false);
    }

    // The time of the last switch begins at 0, so with the default durations the first idle frame
    // brings a tile at once.
    if (Time::Now() > lastIdleModeTileSwitch + tileRotationTime) ShowNextTile();
    const double steps = (Time::Now() - lastIdleModeTileSwitch) / tileRotationTime * kTurnSteps;
    // The flags let each turn start once per tile. With 5 seconds a tile, ShowNextTile turns to
    // 120 degrees, this line to 240 after about 1.7 seconds, and the next one closes the circle at
    // 0 after about 3.3.
    if (steps > 1 && !std::exchange(q1, true)) TurnTo(2 * kTurnStep);
    if (steps > 2 && !std::exchange(q2, true)) TurnTo(0);
}

void ExpoBuildBehaviour::ShowNextTile() {
    lastIdleModeTileSwitch = Time::Now();
    q1 = q2 = false;
    // A tile that is only on show does not clear the stain of the one before.
    UIManager::Instance()->StainVignette->SetCurrent(0);

    std::vector<TileDataPtr> showcase;
    for (const TileID& allowed : allowedTileIds) {
        // An id without tile data is skipped. If none is left, the present tile stays and merely
        // turns.
        if (auto tile = DataManager::Instance()->GetTileDataFromId(allowed.id)) showcase.push_back(std::move(tile));
    }
    if (!showcase.empty()) {
        // The draw does not remember the last tile, so the same one may come twice running.
        const TileDataPtr tile = showcase[Random::Range(0, static_cast<int>(showcase.size()))];
        InteractionManager::Instance()->spawner->StartTransition(
            {tile, TransitionType::FADEOUTINFAST, 0, QZ::Constants::White});
    }
    UIManager::Instance()->floatingBalloon->Hide();
    HideIfShowing(*UIManager::Instance()->TileMonologue());
    TurnTo(kTurnStep);
}

void ExpoBuildBehaviour::TurnTo(float angle) {
    InteractionManager::Instance()->mover->rotator->TurnTo(angle, tileRotationTime / kTurnSteps,
                                                           /*completeBeforeEnd=*/false, Ease::Linear);
}

}  // namespace game
