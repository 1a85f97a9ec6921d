/*
 * Routes clicks on items, navigation buttons and turn buttons to the code that acts on them. An
 * item goes through `Interact`, which gives its click `AfterClick` to report back to, and a portal
 * reported there starts a transition in the spawner. A scripted turn runs from
 * `HandlePreferedOrientation` to `OnPreferedTurnComplete` through the rotator's event, with its
 * callback and cutscene flag kept in fields in between.
 */
#include "world/InteractionManager.h"

#include "core/platform/PlatformActivator.h"
#include "devtools/SettingsManager.h"
#include "engine/ui/GraphicRaycaster.h"
#include "items/Item.h"
#include "items/modules/ModuleInteraction.h"
#include "ui/UIManager.h"
#include "ui/buttons/BaseButton.h"
#include "ui/layout/UICursor.h"
#include "ui/tutorial/TutorialManager.h"
#include "world/input/InputGeneral.h"
#include "world/navigation/NavigationManager.h"
#include "world/rules/PossibleInteractionManager.h"
#include "world/tiles/Tile.h"
#include "world/transitions/TileMover.h"
#include "world/transitions/WorldSpawner.h"

namespace game {

REGISTER_COMPONENT(InteractionManager);

void InteractionManager::Describe(Type<InteractionManager>& type) {
    type.Base<Component>()
        .Field("mover", &InteractionManager::mover, Check::Required)
        .Field("spawner", &InteractionManager::spawner, Check::Required)
        .Field("PreventAllActions", &InteractionManager::PreventAllActions)
        .Field("preventTileAndLayoutActions", &InteractionManager::preventTileAndLayoutActions)
        .Field("inputDesktop", &InteractionManager::inputDesktop)
        .Field("inputMobile", &InteractionManager::inputMobile)
        .Field("inputSwitch", &InteractionManager::inputSwitch)
        .Field("cursorDefaultTexture", &InteractionManager::cursorDefaultTexture)
        .Field("cursorInspectTexture", &InteractionManager::cursorInspectTexture)
        .Field("cursor", &InteractionManager::cursor)
        .Method("DirectionClick", &InteractionManager::DirectionClick)
        .Method("TurnClick", &InteractionManager::TurnClick)
        .Method("InvokeCurrentButton", &InteractionManager::InvokeCurrentButton);
}

void InteractionManager::OnCreate() {
    ClaimInstance();
    // The order decides when several would be active: mobile comes before switch, and switch
    // before desktop. A slot left unset is skipped.
    for (const Ref<InputGeneral> input : {inputMobile, inputSwitch, inputDesktop}) {
        if (!currentInput && input && input->Object().Require<PlatformActivator>().ShouldBeActive())
            currentInput = input;
    }
    SetCursor(CursorType::Default);
}

void InteractionManager::Interact(Ref<InteractableItem> item, bool fromTile) {
    triggerRemotePortal = false;
    if (!(fromTile ? item->IsInteractableNow() : item->IsInteractable())) return;
    // The match is on exactly `Item`. Anything else gets a plain click, without the tutorial's
    // say, a change of `ClickedItem` or a report to `AfterClick`.
    if (item->type != typeid(Item)) {
        item->Click();
        return;
    }
    const Ref<Item> tileItem = item.As<Item>();
    if (!TutorialManager::Instance()->CanInteractWithItem(*tileItem)) return;
    // Set before the click, so that whatever the click runs already finds the new item here.
    ClickedItem = tileItem;
    tileItem->Click(Bind(this, &InteractionManager::AfterClick), fromTile);
}

void InteractionManager::TriggerInteract(Ref<Item> item, bool triggeredFromOtherItem, bool fromTile) {
    if (!triggeredFromOtherItem) ClickedItem = item;
    Interact(item, fromTile);
}

void InteractionManager::AfterClick(Ref<Item> item, InteractionType interactionType) {
    triggerRemotePortal = false;
    if (interactionType != InteractionType::PORTAL) return;
    const InteractionObject& portal = item->Interaction()->interactionObject;
    // The portal passes through the tile the player stands on first, since that tile has a say in
    // where it leads.
    spawner->StartTransition(mover->CurrentTileHandler->tile->GetInteractionObject(portal));
}

void InteractionManager::HandlePreferedOrientation(int closestOrientation, Action callback, float timePerSide,
                                                   bool stopCutsceneAfter) {
    UIManager::Instance()->StartCutscene();
    tileTurnCallback = std::move(callback);
    tileTurnStopCutsceneAfter = stopCutsceneAfter;
    mover->PauzeDelegateCompleted();
    // Removing first keeps a single subscription when a turn is asked for while another still
    // runs; otherwise the completion would be handled twice.
    mover->rotator->TurnComplete.Remove(this, &InteractionManager::OnPreferedTurnComplete);
    mover->rotator->TurnComplete.Add(this, &InteractionManager::OnPreferedTurnComplete);

    // The time grows with the distance: from orientation 1 to 3 at 0.8 seconds a side, the turn
    // goes to 270 degrees in 1.6 seconds. When the view already faces the right way, the time is
    // 0.
    const int sides = std::abs(closestOrientation - NavigationManager::Instance()->WorldOrientation());
    mover->TurnTo(closestOrientation * kQuarterTurn, /*completeBeforeEnd=*/false, sides * timePerSide, Ease::InOutQuad);
}

// Undoes what `HandlePreferedOrientation` set up: the subscription, the pause and, if asked, the
// cutscene. Without the stop, the cutscene goes on into whatever the callback does next.
void InteractionManager::OnPreferedTurnComplete() {
    mover->TurnEnd(/*doSilent=*/!tileTurnStopCutsceneAfter);
    mover->rotator->TurnComplete.Remove(this, &InteractionManager::OnPreferedTurnComplete);
    mover->ResumeDelegateCompleted();
    if (tileTurnStopCutsceneAfter) UIManager::Instance()->StopCutscene(/*updateOrientation=*/true);
    // Comes last and empties the field before the call, because the callback may start another
    // turn that stores its own callback and flag in the same fields.
    if (const Action callback = std::exchange(tileTurnCallback, nullptr)) callback();
}

void InteractionManager::SetCursor(CursorType type) {
    const SettingsManager& settings = *SettingsManager::Instance();
    // The player's choice counts only while the settings are active; otherwise the custom cursors
    // are used.
    if (settings.IsActive && !settings.Check(Settings::CustomCursors)) {
        Application::SetCursor(CursorShape::Arrow);
    } else {
        Application::SetCursor(type == CursorType::Inspect ? cursorInspectTexture : cursorDefaultTexture);
    }
}

void InteractionManager::DirectionClick(int direction) {
    if (PreventAllActions) return;
    const Ref<Tile> tile = mover->CurrentTileHandler->tile;
    // A tile that overrides the buttons gets the direction itself, and the current input never
    // hears of it.
    if (tile && tile->overrideNavButtons) {
        tile->DirectionClick(direction);
    } else {
        currentInput->DirectionClick(direction);
    }
}

void InteractionManager::TurnClick(int direction) {
    if (PossibleInteractionManager::Instance()->IsTurnClickAllowed.Check()) currentInput->TurnClick(direction);
}

void InteractionManager::ActivateUI(bool active) {
    const UIManager& ui = *UIManager::Instance();
    // The state of `layoutsGR` stands for both raycasters, so the two must be switched together.
    // If `interfaceGR` were changed elsewhere on its own, a call could return here and leave it as
    // it was.
    if (ui.layoutsGR->IsEnabled() == active) return;
    ui.layoutsGR->SetEnabled(active);
    ui.interfaceGR->SetEnabled(active);
}

void InteractionManager::InvokeCurrentButton() {
    // The button is forgotten before it runs, so a second call does nothing, and a button set
    // during `Invoke` is kept.
    if (const Ref<BaseButton> button = std::exchange(ActiveButton, nullptr)) button->Invoke();
}

}  // namespace game
