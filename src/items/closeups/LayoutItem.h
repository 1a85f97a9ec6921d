#pragma once

#include "foundation/DirectionType.h"
#include "items/InteractableItem.h"

namespace game {

class MeshObject;

/// The pools that hold one inventory icon and one viewer model for each id.
inline constexpr const char* kIconPool = "inventory";
inline constexpr const char* kViewerPool = "objectview";

/// A model for the object viewer or a detail slot; the base of inventory icons and of puzzles held in the hand.
class LayoutItem : public InteractableItem {
public:
    static void Describe(Type<LayoutItem>& type);

    using InteractableItem::Click;
    /// Shows the viewer model of `refId`.
    void Click() override;
    /// The world item that this model stands for.
    virtual Ref<Item> MasterItem() const { return masterItem; }
    virtual void SetMasterItem(Ref<Item> item) { masterItem = item; }
    /// The viewer starts to show this model.
    virtual void Activate() {}
    /// The viewer starts to hide it.
    virtual void Deactivate() {}
    virtual void ShowObjectViewer(Ref<LayoutItem> obj);

    /// With `trigger` the viewer closes and the master item is tapped in its new state.
    void ChangeMasterState(Condition condition, bool trigger);
    void ChangeMasterStateToSuccess(bool trigger);
    void ChangeMasterStateToDefault(bool trigger);
    void ChangeMasterStateToFollowup(bool trigger);
    /// Puts the master item's text in the viewer.
    void UpdateText();

    Ref<MeshObject> meshObject;
    Ref<SceneObject> manipulator;
    Ref<SceneObject> pivot;
    /// The viewer turns it back to rest after a touch.
    bool autorotate = true;
    bool controllerCanTurn = true;
    bool limitToAxis = false;
    DirectionType rotateAxis = DirectionType::x;
    /// Its box in a detail slot, and how far that box's centre is raised.
    Vec2 boundingBoxSize{200, 200};
    float boundingBoxOffset = 0;
    bool canGrabAttention = true;
    /// The inventory id that it stands for, set by whoever shows it.
    int layoutRefId = 0;

protected:
    Ref<Item> masterItem;
};

}  // namespace game
