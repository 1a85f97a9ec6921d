#pragma once

#include "foundation/Prelude.h"

namespace game {

class BarInventory;
class InventoryItem;

/// The ids that the player holds, mirrored in the save and shown in the bar.
class Inventory : public Component {
public:
    static void Describe(Type<Inventory>& type);

    void OnCreate() override;

    /// These two do not check whether the id is held already.
    void Add(int id, int itemToZoomOnDragId, bool doSave);
    void Add(Ref<InventoryItem> item, bool doSave);
    /// Adds an id that is not held and gives it back; for one that is held, gives its place in `ItemIds`.
    /// `wasInBefore` tells whether it is held or ever was.
    int Add(int id, bool& wasInBefore, int itemToZoomOnDragId, bool doSave);
    void Remove(int itemId);
    void Clear();
    bool IsInInventory(int itemID) const;

    void Peak();
    void Show();
    void Hide();
    void ClickBackground();

    Ref<BarInventory> BarInv;
    Ref<SceneObject> Background;
    /// Newest first.
    std::vector<int> ItemIds;
    /// The bar is open or peeking.
    bool IsOpen = false;
    /// The bar is on screen, its closing slide included.
    bool IsVisible = false;

private:
    void Release(int itemId);
};

}  // namespace game
