#pragma once

#include "world/input/InputType.h"
#include "world/input/MoveTileDrag.h"
#include "world/input/RotateTileDrag.h"

namespace game {

class InteractableItem;
class LayoutZoom;

/// Turns the presses and releases that a platform's variant feeds it into taps, item drags and tile drags.
class InputGeneral : public Component {
public:
    enum class ScreenArea { NOTHING, MOVE, ROTATE };

    static void Describe(Type<InputGeneral>& type);

    void OnStart() override;
    /// Coming back to the game finds it paused.
    void OnApplicationFocus(bool focused) override;

    /// One frame of pointer input. `itemBelowPointer` saves a query when the variant already knows it.
    void UpdateMouseInput(Vec2 position, bool inputDown, bool inputUp, bool secondaryInputDown,
                          Ref<InteractableItem> itemBelowPointer);

    // What lies under a screen point, in InputGeneralPicking.cpp.
    /// Looks among the close-up items, then the close-up windows, then the world.
    Ref<InteractableItem> GetInteractableItem(bool& ignoreMainInput, bool& hitBlocker, Vec2 inputPosition);
    ScreenArea GetScreenArea(Vec2 position) const;
    bool IsMouseOverZoomBubbleRaycast(Vec2 position) const;
    virtual bool IsPointerOverUI() const;

    /// Also while a dropped inventory item is still shrinking back.
    bool IsDraggingItem() const;
    bool IsDraggingRotationOrTile() const;
    void CancelDrag();
    void ResetInput();

    void Interact(Ref<InteractableItem> item);
    /// The answer to a tap on nothing.
    void TriggerNonInteractive(bool showWrongClickUI, Vec2 position);
    void TurnClick(int direction);
    /// These take a screen direction.
    void DirectionClick(int direction);
    virtual void JumpTo(int direction);
    void HandleBackButton();
    /// The back key and the developer code, which work in both layouts.
    void HandleKeys();
    virtual void OnClicked(bool /*onItem*/) {}

    Ref<Camera> worldCamera;
    Ref<TileMover> mover;
    Ref<WorldSpawner> spawner;
    RotateTileDrag rotationDrag;
    MoveTileDrag moveTileDrag;
    /// The close-up window that the last query found.
    Ref<LayoutZoom> currentZoom;
    /// Pressed and not yet released.
    Ref<InteractableItem> itemClicked;
    Ref<InteractableItem> itemReleased;
    Ref<InteractableItem> prevItemClicked;
    Ref<InteractableItem> prevItemDragged;
    bool isDraggableItem = false;
    bool ignoreMainInputDown = false;
    bool ignoreMainInputUp = false;
    bool isBlocker = false;

private:
    /// Follows the typing of the developer code, and toggles the developer button when it is complete.
    void CheckCheatcodes();
    /// How much of the code has been typed.
    size_t cheatindex = 0;

    void PressItem(Vec2 position, Ref<InteractableItem> itemBelowPointer);
    void StartTileDrag(Vec2 position);
    void ReleaseItem(Vec2 position, Ref<InteractableItem> itemBelowPointer);
    void DropItem(Vec2 position);
    void FollowTileDrags(Vec2 position, bool released);
};

}  // namespace game
