/*
 * Gets the player past whatever lies over a tile. PointToReadOn and PointToCloseOn find the next
 * place to tap, and TapThrough taps there until the screen has stayed quiet. ComeToRest combines
 * the two, while IsAtRest only judges and does nothing. ReloadIfAtRest builds on both to leave for
 * the menu and come back. The same actions are registered at the end as the script verbs read,
 * close, rest and reload.
 */
#include "Overlays.h"

#include "Sight.h"
#include "Steps.h"
#include "core/UtilityManager.h"
#include "engine/ui/Button.h"
#include "items/balloons/Balloon.h"
#include "items/balloons/FloatingBalloons.h"
#include "items/inventory/BarInventory.h"
#include "items/inventory/Inventory.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "ui/UIManager.h"
#include "ui/acts/ActTitleUI.h"
#include "ui/buttons/CloseButton.h"
#include "ui/buttons/TextButton.h"
#include "ui/tutorial/TutorialManager.h"
#include "world/InteractionManager.h"
#include "world/tiles/Tile.h"

namespace autoplay {
namespace {

using enum RuleCondition;

/// How long nothing must happen before it is taken that nothing will.
constexpr float kQuietTime = 0.6f;
// Comes to 120 seconds of play, since cutscenes may outlast the patience given to a single wait.
constexpr float kLongestScene = 3 * Player::kPatience;

bool IsAny(std::initializer_list<RuleCondition> conditions) {
    return std::ranges::any_of(conditions, Sight::Is);
}

// States that call for waiting, not for a tap.
bool IsBusy() {
    return IsAny({IS_LOADING_SCREEN_SHOWN, FADE_TRANSITION_IS_PLAYING, TILE_IS_TRANSITIONING, TILE_IS_ROTATING,
                  IS_CUTSCENE_PLAYING, IS_INVISIBLE_CUTSCENE_PLAYING, IS_EXTERNAL_TILE_ANIMATION_PLAYING,
                  IS_ITEM_BLOCKING_MOVEMENT, IS_PORTRAIT_IN_ZOOM_ANIMATION, IS_ARRIVING_TILE_BLOCKING_INTERACTIONS});
}

bool HasTextUp() {
    // The balloon is asked for only in the game, as the check before it guards the use of
    // UIManager.
    return IsAny({IS_ACT_TITLESCREEN_SHOWN, IS_TILE_MONOLOGUE_SHOWN}) ||
           (Sight::IsInGame() && UIManager::Instance()->floatingBalloon->IsShowing());
}

bool HasOverlay() {
    return IsAny({IS_OBJECT_VIEWER_OPEN, IS_PORTRAIT_ZOOM_OPEN, IS_ZOOM_DISCOVERY_OPEN, IS_INVENTORY_VISIBLE});
}

/// Taps wherever `aim` says, until it has found nothing and `unfinished` has been false for a moment.
void TapThrough(Player& player, const Aim& aim, const std::function<bool()>& unfinished) {
    constexpr float kBetweenTaps = 0.3f;
    // Two quiet looks in a row end the loop, as 0.3 and 0.3 make 0.6 seconds. Frames spent on the
    // taps themselves do not count towards the limit.
    for (float waited = 0, quiet = 0; quiet < kQuietTime; waited += kBetweenTaps) {
        if (waited > kLongestScene) throw std::runtime_error("something stays on the screen");
        const std::optional<Vec2> point = aim();
        if (point) player.Tap(*point);
        // Anything to tap, or anything unfinished, starts the quiet time afresh, so a short gap
        // between two texts does not end the loop.
        quiet = point || unfinished() ? 0 : quiet + kBetweenTaps;
        player.Wait(kBetweenTaps);
    }
}

void ReadAll(Player& player, const Step&) {
    // Being busy counts as unfinished, so that a cutscene between two texts is waited out and the
    // second is read as well.
    TapThrough(player, PointToReadOn, [] { return HasTextUp() || IsBusy(); });
}

/// Reads one text to its end, and leaves alone any that follows.
void ReadOne(Player& player, const Step&) {
    // Unlike ReadAll, this insists that a text comes up, and throws if none does.
    player.WaitFor("a text", PointToReadOn);
    player.WaitUntil("the text to end", [&] {
        // The condition itself taps and waits on each look, turning page after page until no text
        // is up.
        if (const auto point = PointToReadOn()) player.Tap(*point), player.Wait(0.3f);
        return !HasTextUp();
    });
}

/// Closes the topmost overlay. Landscape close-ups need no closing, so having none is fine.
void CloseOne(Player& player, const Step&) {
    // Gives an overlay that is about to open the time to show before it is looked for.
    player.Wait(kQuietTime);
    if (!IsAny({IS_OBJECT_VIEWER_OPEN, IS_PORTRAIT_ZOOM_OPEN, IS_ZOOM_DISCOVERY_OPEN})) return;
    player.Tap("the close button", PointToCloseOn);
    player.Wait(kQuietTime);
}

void Reload(Player& player) {
    // Noted before leaving, because the reload is complete only when the player stands on this
    // tile again.
    const int tile = Sight::TileId();
    for (const char* button : {"MenuButton", "MainMenu", "Continue"}) Perform(player, {{"press", button}});
    player.WaitUntil("the same tile after the reload",
                     [&] { return Sight::TileId() == tile && !Sight::Is(IS_LOADING_SCREEN_SHOWN); });
}

}  // namespace

std::optional<Vec2> PointToReadOn() {
    if (!Sight::IsInGame()) return {};
    const UIManager& ui = *UIManager::Instance();
    // A title card takes precedence over balloons. It has one button for each orientation, and
    // only the one in use is aimed at.
    if (ui.actTitleUI->IsShown())
        return Sight::PointOnInterface(
            (Sight::Is(IS_MOBILE_PORTRAIT) ? ui.actTitleUI->PortraitButton : ui.actTitleUI->LandscapeButton)->Object());
    for (const Ref<Balloon> balloon : Scenes::FindComponents<Balloon>()) {
        // A balloon that is still appearing or vanishing is passed over until it is ready.
        if (!balloon->isShowing || !balloon->IsShowHideReady) continue;
        if (const auto point =
                balloon->textButton ? Sight::PointOnInterface(balloon->textButton->Object()) : std::nullopt)
            return point;
        // A floating balloon can be tapped itself when its button is missing or cannot be reached.
        if (const auto point = balloon->IsFloatingBalloon ? Sight::PointOnInterface(balloon->Object()) : std::nullopt)
            return point;
    }
    return {};
}

std::optional<Vec2> PointToCloseOn() {
    if (!Sight::IsInGame()) return {};
    const UIManager& ui = *UIManager::Instance();
    // While this button is active, its answer is final: if it cannot be reached, the bar is not
    // tried.
    if (ui.GeneralCloseButton->Object().IsActive()) return Sight::PointOnInterface(ui.GeneralCloseButton->Object());
    // A bar that is merely peeking does not count as up.
    const bool barIsUp = ui.inventory->IsOpen && !ui.inventory->BarInv->IsPeaking;
    return barIsUp ? Sight::PointOnInterface(*ui.inventory->Background) : std::nullopt;
}

bool IsAtRest() {
    // Stricter than what ComeToRest waits for. That does not leave puzzles, menus or tutorials, so
    // this can still be false after it returns.
    return Sight::TileId() != 0 && !IsBusy() && !HasTextUp() && !HasOverlay() &&
           !IsAny({IS_MINIGAME_OPENED, IS_MENU_OPENED}) && !TutorialManager::Instance()->IsTutorialRunning();
}

void ComeToRest(Player& player) {
    const Aim next = [] {
        // Text comes before closing, so that nothing is closed while there is still a page to
        // read.
        const auto point = PointToReadOn();
        return point ? point : PointToCloseOn();
    };
    TapThrough(player, next, [] { return HasTextUp() || IsBusy() || HasOverlay(); });
}

bool ReloadIfAtRest(Player& player) {
    // Rest must hold for about 18 frames on end; a single restless one calls the reload off.
    for (float quiet = 0; quiet < kQuietTime; quiet += Player::kFrameTime) {
        if (!IsAtRest()) return false;
        player.RunFrame();
    }
    // On this kind of tile the reload is skipped and the result is false, although the game is at
    // rest.
    if (UtilityManager::Instance()->GetCurrentTile()->Info().IsA("RiverTile")) return false;
    Reload(player);
    ComeToRest(player);
    return true;
}

ON_STARTUP {
    AddVerb("read",
            [](Player& player, const Step& step) { (step.words.size() > 1 ? ReadOne : ReadAll)(player, step); });
    AddVerb("close", CloseOne);
    AddVerb("rest", [](Player& player, const Step&) { ComeToRest(player); });
    AddVerb("reload", [](Player& player, const Step&) { Reload(player); });
}

}  // namespace autoplay
