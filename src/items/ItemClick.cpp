/*
 * Carries a tap through to its effects. The two-argument `Click` checks and counts it,
 * `TriggeredClick` turns the tile first if needed, `PreClick` sends a zoom to its close-up and
 * lets a portal speak, and the plain `Click` runs the main interaction and then the modules.
 * `isInteracting` goes up in `TriggeredClick` and blocks further taps until `ReturnClick` or an
 * early exit lowers it, so a new way out must do the same. Tweens, animations and tile turns
 * report their end through callbacks, which set off the `AfterPlay` modules.
 */
#include "core/audio/AudioManager.h"
#include "core/save/SaveDataItem.h"
#include "engine/tween/Tween.h"
#include "foundation/helpers/Lists.h"
#include "items/Item.h"
#include "items/balloons/FloatingBalloons.h"
#include "items/balloons/PortraitTileMonologue.h"
#include "items/closeups/Container.h"
#include "items/closeups/Layout.h"
#include "items/inventory/Inventory.h"
#include "items/modules/ModuleAnimation.h"
#include "items/modules/ModuleCondition.h"
#include "items/modules/ModuleHandleTile.h"
#include "items/modules/ModuleInteraction.h"
#include "items/modules/ModuleMonologue.h"
#include "items/modules/ModuleTween.h"
#include "ui/UIManager.h"
#include "ui/tutorial/TutorialManager.h"
#include "world/InteractionManager.h"
#include "world/WorldsManager.h"
#include "world/navigation/NavigationManager.h"
#include "world/rules/PossibleInteractionManager.h"
#include "world/transitions/TileMover.h"

namespace game {

namespace {

/// Lets a door begin to swing before the tile leaves.
constexpr float kPortalDelay = 0.5f;

int ViewOrientation() {
    return NavigationManager::Instance()->WorldOrientation();
}

// Looks at the item's current state only, so the answer can change with the state. Immediate
// switches come before those that follow playback.
std::vector<Ref<ModuleCondition>> StateSwitches(Item& item) {
    auto switches = item.Mods().GetModules<ModuleCondition>(TriggerTime::Immediately);
    for (const auto& later : item.Mods().GetModules<ModuleCondition>(TriggerTime::AfterPlay)) switches.push_back(later);
    return switches;
}

bool Lists(const std::vector<Ref<Item>>& items, int itemId) {
    return std::ranges::any_of(items, [&](const Ref<Item>& item) { return item && item->itemId == itemId; });
}

/// Follows the items that `from` taps in turn; `seen` ends circles.
bool IsRelated(Item& from, Item& to, std::vector<const Item*>& seen) {
    // Tested before `seen`, so an item is related to itself.
    if (from.itemId == to.itemId) return true;
    if (Contains(seen, &from)) return false;
    // Marked before going deeper. If A taps B and B taps A, the second visit to A ends above
    // instead of recursing without end.
    seen.push_back(&from);
    for (const auto& change : StateSwitches(from)) {
        for (const auto& next : change->itemsToChangeAndTrigger) {
            if (next && IsRelated(*next, to, seen)) return true;
        }
    }
    // The opposite direction, one step deep: does `to` change or tap the item reached so far?
    // Items that are merely changed count here, while the forward search follows only those that
    // are also tapped.
    return std::ranges::any_of(StateSwitches(to), [&](const Ref<ModuleCondition>& change) {
        return Lists(change->itemsToChange, from.itemId) || Lists(change->itemsToChangeAndTrigger, from.itemId);
    });
}

}  // namespace

bool Item::IsInteractable() {
    // Inside a close-up neither the orientation nor `IsValid` counts; having an interaction module
    // is enough.
    return bool(Interaction());
}

bool Item::IsInteractableNow() {
    const auto interaction = Interaction();
    return interaction && interaction->IsOrientationPossible(ViewOrientation()) && interaction->IsValid();
}

bool Item::IsInteractableNowInPreferedOrientation() {
    int closest = -1;
    // `IsInteractableNow` goes first because it also proves that `Interaction()` is not empty. The
    // side stored in `closest` is not needed here.
    return IsInteractableNow() && Interaction()->IsOrientationPrefered(ViewOrientation(), closest);
}

bool Item::IsInspectPossible() {
    return currentInteractionType != InteractionType::NONE && Interaction() &&
           Interaction()->IsOrientationPossible(ViewOrientation()) &&
           PossibleInteractionManager::Instance()->CanUserInteractWithItems.Check() &&
           TutorialManager::Instance()->CanInteractWithItem(*this);
}

bool Item::IsRelatedTo(Ref<Item> other) {
    std::vector<const Item*> seen;
    return other && IsRelated(*this, *other, seen);
}

void Item::Click(ClickCallback callback, bool fromTile) {
    const auto layout = UIManager::Instance()->currentLayout;
    // An open balloon container survives the tap only when its item is related to this one; a
    // container without an item is collapsed too.
    if (layout && layout->ActiveBalloonContainer && !IsRelatedTo(layout->ActiveBalloonContainer->containerItem)) {
        layout->CollapseActiveContainers();
    }
    localizationItem = nullptr;
    clickCallback = std::move(callback);
    _interactedFromTile = fromTile;
    if (!(fromTile ? IsInteractableNow() : IsInteractable())) return;

    // Taps during a running one do not count: at 2, a double tap gives 3 and not 4 while the first
    // tap is still being carried out. Counting before the click lets everything it sets off see
    // the new number.
    if (!isInteracting) ++clickCount;
    TriggeredClick();
    SetSaveData()->clickCount = clickCount;
}

void Item::TriggeredClick() {
    if (isInteracting || !IsInteractable()) return;
    isInteracting = true;

    int closest = -1;
    // Turns only for something other than a zoom, in a state that was not the last one fully
    // clicked, seen from a side that is not preferred. `closest` starts at -1 and is filled by
    // `IsOrientationPrefered`, so it must be tested after that call; if it is still negative,
    // there is no side to turn to.
    const bool needsTurn = currentInteractionType != InteractionType::ZOOM && activatedState != state &&
                           !Interaction()->IsOrientationPrefered(ViewOrientation(), closest) && closest >= 0;
    if (needsTurn) {
        InteractionManager::Instance()->HandlePreferedOrientation(closest, Bind(this, &Item::PreClick),
                                                                  kTurnTimePerSide,
                                                                  /*stopCutsceneAfter=*/true);
    } else {
        PreClick();
    }
    // Read after `PreClick`, so if the click has already changed the state, the new state's flag
    // decides.
    if (hasCustomAction) CustomAction();
}

void Item::PreClick() {
    // A zoom without its module goes on to the plain click, where its type opens nothing.
    if (currentInteractionType == InteractionType::ZOOM && Mods().moduleZoom) return TriggerZoomContainer();
    if (currentInteractionType == InteractionType::PORTAL && SpeakBeforePortal()) return;
    Click();
}

bool Item::SpeakBeforePortal() {
    const auto text = Mods().GetFirstValid<ModuleMonologue>();
    if (!text) return false;

    const auto interaction = InteractionManager::Instance();
    const auto ui = UIManager::Instance();
    // A value left from an earlier click would mark the text as belonging to a close-up instead of
    // a balloon.
    activatesLayout = false;
    // Raised before the text is triggered, so that a floating balloon can take over the portal
    // while it comes up.
    interaction->triggerRemotePortal = true;
    text->Trigger(/*simple=*/false);
    if (ui->floatingBalloon->HoldsPortal()) {
        // The balloon now holds the portal, so this tap is over and the item can be tapped again.
        isInteracting = false;
        return true;
    }

    // No floating balloon came up, so none will fire the portal.
    interaction->triggerRemotePortal = false;
    const auto story = ui->TileMonologue();
    // With no text on screen there is nothing to wait for, and false lets `PreClick` go on to the
    // portal.
    if (!story->isShowing) return false;
    // The full click is only put off. `isInteracting` stays up meanwhile, so further taps are
    // ignored until the text is hidden.
    story->OnceHidden(this, [this] { Click(); });
    return true;
}

void Item::Click() {
    const auto interaction = Interaction();
    if (!interaction) {
        // Without this the item would ignore all later taps.
        isInteracting = false;
        return;
    }
    // Lets the next tap in the same state skip the turn in `TriggeredClick`.
    activatedState = state;
    SetSaveData()->triggeredStates.push_back(state);
    // These are read before the main interaction, which may change the state and with it the set
    // that `Mods()` returns.
    const bool hasTween = Mods().HasPrimaryModule<ModuleTween>();
    const bool hasAnimation = Mods().HasPrimaryModule<ModuleAnimation>();
    const bool hasTileTurner = bool(Mods().moduleHandleTile);
    const bool toggleTween = currentInteractionType != InteractionType::PORTAL;
    activatesLayout = false;

    // When it is held, `ReturnClick` does not run from here either, so the tap stays open until
    // something else ends it.
    if (!interaction->holdMainInteraction) TriggerMainInteractions();
    PlayModules(hasTween, hasAnimation, hasTileTurner, toggleTween, /*back=*/false);
    if (interaction->hideChildrenAfter) SetHiddenMesh(true);
}

void Item::TriggerMainInteractions() {
    using enum InteractionType;
    const InteractionType main = currentInteractionType;
    if (main == ZOOM || main == DETAIL || main == INVENTORY || main == OBJECT || main == VIEW) activatesLayout = true;
    switch (main) {
        // Leaves without the `ReturnClick` below, because `FirePortal` calls it itself, possibly
        // after a delay. A second call would repeat the sound and the callback.
        case PORTAL: return FirePortal();
        case DETAIL: TriggerDetailContainer(/*withViewer=*/true); break;
        case OBJECT: TriggerDetailContainer(/*withViewer=*/false); break;
        case INVENTORY: TriggerInventory(); break;
        case ACTION: TriggerAction(); break;
        case MINIGAME: OpenMinigame(); break;
        case VIEW: ShowObjectViewer(this, -1); break;
        default: break;
    }
    ReturnClick();
}

void Item::FirePortal() {
    const auto controller = InteractionManager::Instance();
    controller->triggerRemotePortal = false;
    // Set at the start, so the mover counts as moving during the delay below as well.
    controller->mover->SetIsMoving(true);

    if (const int twinId = Interaction()->twinItemId; twinId > 0) {
        WorldsManager& worlds = *WorldsManager::Instance();
        // The twin stands in a neighbour, which may still be on its way.
        if (!worlds.GetItemById(twinId)) worlds.FinishAwaited();
        if (const auto twin = worlds.GetItemById(twinId)) {
            twin->TriggeredFromTwinItem(this);
        } else {
            Log::Warning("The twin {} of portal {} is not loaded", twinId, itemId);
        }
    }

    const InteractionObject& portal = Interaction()->interactionObject;
    if (portal.clearInventory) {
        const auto inventory = UIManager::Instance()->inventory;
        // The id list is applied in both cases. With `clearAllInventory` false and the ids 3 and
        // 7, only those two are removed; with `clearInventory` false, nothing is.
        if (portal.clearAllInventory) inventory->Clear();
        for (int id : portal.inventoryItemIdsToRemove) inventory->Remove(id);
    }

    // With a tween or an animation the callback waits half a second; otherwise the portal answers
    // at once.
    if (Mods().HasPrimaryModule<ModuleTween>() || Mods().HasPrimaryModule<ModuleAnimation>()) {
        Tween::DelayedCall(kPortalDelay, Bind(this, &Item::ReturnClick));
    } else {
        ReturnClick();
    }
}

void Item::ReturnClick() {
    const auto interaction = Interaction();
    if (interaction && currentInteractionType != InteractionType::PLACEHOLDER && !interaction->audioEvent.empty()) {
        AudioManager::Instance()->PlayOneshot(interaction->audioEvent);
    }
    // Lowered before the callback, so that the callback can tap this item again.
    isInteracting = false;
    // Works on a copy, since a new tap from inside the callback would replace `clickCallback`
    // while it is running.
    if (const ClickCallback callback = clickCallback) callback(this, currentInteractionType);
}

void Item::TriggerMods(bool triggeredFromOtherItem) {
    // A tap still pending would make `TriggeredClick` ignore the forced one.
    isInteracting = false;
    if (const auto interaction = Interaction()) interaction->ForcePlay(triggeredFromOtherItem);
}

void Item::TriggerMods(int triggeredFromItemId) {
    TriggeredFromItemId = triggeredFromItemId;
    // The `bool` selects the other overload; an `int` here would call this method again.
    TriggerMods(false);
}

void Item::PlayModules(bool back) {
    PlayModules(Mods().HasPrimaryModule<ModuleTween>(), Mods().HasPrimaryModule<ModuleAnimation>(),
                bool(Mods().moduleHandleTile), /*toggle=*/false, back);
}

// Only one primary kind plays, in the order tween, animation, tile turner. Each of them starts the
// secondary modules through its own start and end hooks, so they are played directly only when
// there is no primary kind.
void Item::PlayModules(bool withTween, bool withAnimation, bool hasTileTurner, bool toggle, bool back) {
    if (withTween) return TriggerTweens(toggle, back);
    if (withAnimation) return TriggerAnimation();
    if (hasTileTurner) return TriggerTurnTile();
    Mods().PlaySecondaryModules(TriggerTime::Immediately);
}

void Item::TriggerTweens(bool toggle, bool back) {
    // `TogglePlayEnd` counts finished tweens with this, so it has to be zero before the first one
    // starts.
    callbackIndex = 0;
    bool playedForward = false;
    for (const auto& tween : Mods().GetModules<ModuleTween>()) {
        // Each answer replaces the one before, so the last tween decides which start hook runs;
        // without tweens it is `PlaybackStart`.
        playedForward = tween->ToggleTween(toggle, back, Bind(this, &Item::TogglePlayEnd));
    }
    playedForward ? PlayStart() : PlaybackStart();
}

void Item::TogglePlayEnd() {
    const auto tweens = Mods().GetModules<ModuleTween>();
    // Waits for the last tween: with three of them the counts 1 and 2 return here and 3 goes on.
    // The test for an empty list protects `front()`, as the state may have changed during
    // playback.
    if (++callbackIndex < std::ssize(tweens) || tweens.empty()) return;
    tweens.front()->IsAnimationOn ? PlayEnd() : PlaybackEnd();
}

void Item::TriggerAnimation() {
    callbackIndex = 0;
    for (const auto& animation : Mods().GetModules<ModuleAnimation>()) animation->Play(Bind(this, &Item::PlayEnd));
    PlayStart();
}

void Item::TriggerTurnTile() {
    if (const auto turner = Mods().moduleHandleTile) turner->Trigger(Bind(this, &Item::TurnTileEnd));
    // Runs even when there is no turner, so the immediate secondary modules still play.
    PlayStart();
}

// Shared by the start and end hooks of both directions, so each of them asks for the forward and
// the reverse playback of the given time.
void Item::FireSecondaryModules(TriggerTime time) {
    Mods().PlaySecondaryModules(time);
    Mods().PlaybackSecondaryModulesReverse(time);
}

void Item::TeaseTweens(bool reset) {
    for (const auto& tween : Mods().GetModules<ModuleTween>()) tween->Tease(reset);
}

void Item::ResetTweens() {
    for (const auto& tween : Mods().GetModules<ModuleTween>()) {
        // Tweens without this flag keep their position when the tile has left.
        if (tween->resetOnTileChange) tween->ResetModule();
    }
}

}  // namespace game
