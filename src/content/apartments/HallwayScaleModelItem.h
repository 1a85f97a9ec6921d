#pragma once

#include "items/Item.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace game {

/// His scale model of the treehouse in the hall, which lacks three pieces. A piece dropped on it opens the model's
/// puzzle with every piece the player holds; when that closes, the pieces show and the tree grows a phase for each.
class HallwayScaleModelItem : public Item {
public:
    static void Describe(Type<HallwayScaleModelItem>& type);

    /// The pieces in the model follow the save.
    void Initiate() override;
    void DraggedOn(bool success, Ref<InteractableItem> dragged, bool fromTile) override;

    /// Called by the puzzle when it has closed.
    void AddScaleModelPiece(const std::vector<int>& itemIds);
    void OpenMinigame(const std::optional<std::vector<int>>& itemIds);
    void OpenMinigameNoPieces() { OpenMinigame(std::nullopt); }

    /// One for each entry of the save's pieces, in the same order.
    std::vector<Ref<engine::MeshRenderer>> Pieces;
    /// The pieces that this model takes together.
    std::vector<int> InventoryItemIds;
    Ref<Item> TreeAnimatorItem;
    Ref<Item> MaquetteZoomItem;
    int MinigameId = 8;

private:
    /// Marks the pieces in the save, each once, however it reached the model.
    static void RecordAdded(const std::vector<int>& itemIds);
    static int EntryOf(int itemId);
};

}  // namespace game
