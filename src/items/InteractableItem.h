#pragma once

#include <typeindex>

#include "foundation/ShowHideBehaviour.h"
#include "items/ItemTypes.h"
#include "world/input/InputType.h"

namespace game {

class Item;

/// Told when a tap's main interaction has been carried out.
using ClickCallback = std::function<void(Ref<Item>, InteractionType)>;

/// Base of everything that can be tapped or dragged; its answers are neutral.
class InteractableItem : public ShowHideBehaviour {
public:
    static void Describe(Type<InteractableItem>& type);

    virtual void Click() {}
    virtual void Click(ClickCallback callback, bool fromTile);
    /// False refuses the drag.
    virtual bool StartDrag(bool useCustomCursor);
    virtual void StopDrag(bool /*hitTarget*/, bool /*immediately*/) {}
    virtual bool IsDragTarget() { return false; }
    virtual void DraggedOn(bool /*success*/, Ref<InteractableItem> /*dragged*/, bool /*fromTile*/) {}
    /// What takes the drop of `dragged` on this object; empty when it does not fit.
    virtual Ref<InteractableItem> CorrectTarget(Ref<InteractableItem> dragged, bool fromTile);
    virtual bool IsInspectPossible() { return true; }
    /// For a tap in the tile view.
    virtual bool IsInteractableNow() { return true; }
    /// For a tap inside a close-up.
    virtual bool IsInteractable() { return true; }

    /// The id that this object carries when it is dragged onto a target.
    int refId = 0;
    /// Becomes `typeid(Item)` once an item has initiated; only those get full clicks.
    std::type_index type = typeid(InteractableItem);
    CursorType cursorType = CursorType::Inspect;
    Ref<SceneObject> customCursor;
    bool useCustomCursor = false;
    bool didAchieveGoal = false;
};

}  // namespace game
