#pragma once

#include <set>

#include "engine/scene/Application.h"
#include "foundation/Prelude.h"
#include "world/input/InputType.h"

namespace game {

class BaseButton;
class InputGeneral;
class InteractableItem;
class Item;
class TileMover;
class UICursor;
class WorldSpawner;
enum class InteractionType;

/// The seconds that a scripted turn takes for each side of the tile that it passes.
inline constexpr float kTurnTimePerSide = 0.8f;

/// The one entry through which the player or the story uses an object, and the way to the mover, spawner and input.
class InteractionManager : public Component, public SceneSingleton<InteractionManager> {
public:
    static void Describe(Type<InteractionManager>& type);

    void OnCreate() override;

    /// `fromTile` is false for a use from inside a close-up, where the view's orientation does not matter.
    void Interact(Ref<InteractableItem> item, bool fromTile = true);
    void TriggerInteract(Ref<Item> item, bool triggeredFromOtherItem, bool fromTile);
    /// What every item click reports back to; starts a portal's transition.
    void AfterClick(Ref<Item> item, InteractionType interactionType);
    /// Turns the tile as a cutscene and then calls back, which may start another turn.
    void HandlePreferedOrientation(int closestOrientation, Action callback, float timePerSide, bool stopCutsceneAfter);

    void SetCursor(CursorType type);
    /// The navigation buttons' action, with a screen direction.
    void DirectionClick(int direction);
    /// The turn buttons' action, with a number of quarter turns.
    void TurnClick(int direction);
    /// Whether the interface and the close-up layouts take the pointer.
    void ActivateUI(bool active);
    void InvokeCurrentButton();

    Ref<TileMover> mover;
    Ref<WorldSpawner> spawner;
    bool PreventAllActions = false;
    bool preventTileAndLayoutActions = false;
    bool tileDragIsPossible = true;
    /// A portal's text is showing, and the portal fires when it closes.
    bool triggerRemotePortal = false;
    Ref<InputGeneral> currentInput;
    Ref<InputGeneral> inputDesktop;
    Ref<InputGeneral> inputMobile;
    Ref<InputGeneral> inputSwitch;
    Vec3 positionOfLastClick{0};
    bool IsExtrernalTileAnimationPlaying = false;
    int BehaviourInputsUnderCursor = 0;
    CursorShape cursorDefaultTexture = CursorShape::Arrow;
    CursorShape cursorInspectTexture = CursorShape::Hand;
    Ref<Item> ClickedItem;
    bool IsTileInteractable = true;
    bool BetweenTransitionClick = false;
    /// The ids of the module animations that hold the player while they play.
    std::set<int> itemsWhichAreBlockingMovement;
    Ref<UICursor> cursor;
    Ref<BaseButton> ActiveButton;

private:
    void OnPreferedTurnComplete();

    Action tileTurnCallback;
    bool tileTurnStopCutsceneAfter = false;
};

}  // namespace game
