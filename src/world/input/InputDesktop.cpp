/*
 * Runs mouse and keyboard input once per frame: it first picks what lies under the cursor and sets
 * the cursor's shape, then hands that item with the button states to UpdateMouseInput, then reads
 * the keys. The pick also fills ignoreMainInputDown, isBlocker and currentZoom, which the press
 * handling relies on. Presses and rotation drags fold open balloons through CollapseBalloons.
 */
#include "world/input/InputDesktop.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "items/closeups/Layout.h"
#include "items/inventory/InventoryItem.h"
#include "minigames/Minigame.h"
#include "minigames/Minigames.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"

namespace game {

REGISTER_COMPONENT(InputDesktop);

void InputDesktop::Describe(Type<InputDesktop>& type) {
    type.Base<InputGeneral>();
}

void InputDesktop::OnStart() {
    InputGeneral::OnStart();
    rotationDrag.OnTouchConsideredDrag.Add(this, &InputDesktop::CollapseBalloons);
}

void InputDesktop::Update() {
    CheckCursorIcon();
    UpdateMouseInput(Input::MousePosition(), Input::WasPressed(), Input::WasReleased(),
                     Input::WasPressed(MouseButton::Right), itemBelowCursor);
    HandleKeys();
}

void InputDesktop::OnDisable() {
    Application::SetCursor(CursorShape::Arrow);
}

bool InputDesktop::IsPointerOverUI() const {
    return EventSystem::IsPointerOverInterface();
}

void InputDesktop::OnClicked(bool onItem) {
    // A press on the bare room folds the close-up's caption away too: left up, it reads as stuck.
    if ((!onItem && !IsPointerOverUI()) || itemClicked.As<InventoryItem>()) CollapseBalloons();
}

void InputDesktop::CheckCursorIcon() {
    InteractionManager& interaction = *InteractionManager::Instance();
    // While a minigame is open no room item is kept, and the minigame chooses the cursor.
    if (const Ref<Minigame> minigame = Minigames::Opened()) {
        itemBelowCursor = nullptr;
        interaction.SetCursor(minigame->GetCursorType());
        return;
    }
    itemBelowCursor = GetInteractableItem(ignoreMainInputDown, isBlocker, Input::MousePosition());
    // GetInteractableItem can return a blocker's own item, so isBlocker is tested here too, or the
    // cursor would invite a click on it.
    const bool inviting = itemBelowCursor && !ignoreMainInputDown && !isBlocker && itemBelowCursor->IsInspectPossible();
    interaction.SetCursor(inviting || interaction.BehaviourInputsUnderCursor > 0 ? CursorType::Inspect
                                                                                 : CursorType::Default);
}

void InputDesktop::CollapseBalloons() {
    const Ref<Layout> layout = UIManager::Instance()->currentLayout;
    if (layout && layout->ActiveBalloonContainer) layout->CollapseActiveContainers();
}

}  // namespace game
