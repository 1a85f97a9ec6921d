#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class InventoryItem;
class TreehouseMaquette;

/// A piece that the treehouse model lacks until it is dropped on the hall's model.
class TreehouseMaquettePiece : public Component {
public:
    /// After the first piece of an opening is set in place.
    static constexpr float kCloseDelay = 2.5f;

    static void Describe(Type<TreehouseMaquettePiece>& type);

    void OnCreate() override;
    void OnEnable() override { s_isClosingMinigameSoon = false; }

    /// Plays its placing, and has the puzzle close a while after the first piece.
    void AddToMaquette();
    /// Shows it placed at once.
    void LoadAlreadyAdded();
    void CloseMinigame();
    void CancelPendingClose();
    bool IsThis(int refId) const { return refId == RefId(); }
    int RefId() const;
    bool IsSavedAsAdded() const;

    Ref<TreehouseMaquette> Minigame;
    /// Its icon, whose id is the piece's; without one, the id is given here.
    Ref<InventoryItem> LinkedInventoryItem;
    int InventoryItemId = 0;
    /// The model's angle about y, in the world, at which this piece faces the player.
    float PreferedAngle = 90;

    static bool s_isClosingMinigameSoon;

private:
    Ref<Animator> _animator;
    bool _isClosePending = false;
};

}  // namespace game
