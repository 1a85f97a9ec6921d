#pragma once

#include "ui/buttons/RadialSelectButton.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class InventoryItem;

/// One place in the inventory bar.
class InventorySlot : public RadialSelectButton {
public:
    static void Describe(Type<InventorySlot>& type);

    void OnCreate() override;
    void Select() override;
    void Deselect() override;

    /// Takes the icon of that id from its pool.
    Ref<InventoryItem> Add(int id);
    void Remove();
    void Inspect();
    Ref<InventoryItem> GetItem() const { return CurrentItem; }
    Ref<engine::RectTransform> RectTransform();

    /// The icon's parent.
    Ref<SceneObject> slotItem;
    Ref<InventoryItem> CurrentItem;
};

}  // namespace game
