/*
 * Plays the placing of a single piece and times the closing of the minigame. The pieces share a
 * static flag: the first one set in place raises it and schedules the close, and later ones only
 * animate. Enabling a piece lowers the flag again.
 */
#include "minigames/maquette/TreehouseMaquettePiece.h"

#include "core/save/CurrentSave.h"
#include "engine/animation/Animator.h"
#include "items/inventory/InventoryItem.h"
#include "minigames/maquette/TreehouseMaquette.h"
#include "world/InteractionManager.h"
#include "world/navigation/NavigationManager.h"

namespace game {

bool TreehouseMaquettePiece::s_isClosingMinigameSoon = false;

REGISTER_COMPONENT(TreehouseMaquettePiece);

void TreehouseMaquettePiece::Describe(Type<TreehouseMaquettePiece>& type) {
    type.Base<Component>()
        .Field("Minigame", &TreehouseMaquettePiece::Minigame, Check::Required)
        .Field("InventoryItemId", &TreehouseMaquettePiece::InventoryItemId)
        .Field("LinkedInventoryItem", &TreehouseMaquettePiece::LinkedInventoryItem)
        .Field("PreferedAngle", &TreehouseMaquettePiece::PreferedAngle)
        .Method("AddToMaquette", &TreehouseMaquettePiece::AddToMaquette)
        .Method("CloseMinigame", &TreehouseMaquettePiece::CloseMinigame);
}

void TreehouseMaquettePiece::OnCreate() {
    _animator = &Object().Require<Animator>();
}

int TreehouseMaquettePiece::RefId() const {
    return LinkedInventoryItem ? LinkedInventoryItem->refId : InventoryItemId;
}

// A piece with no entry in the save counts as not added.
bool TreehouseMaquettePiece::IsSavedAsAdded() const {
    const auto& pieces = ApartmentsSave().TreehousePieces;
    const auto saved = std::ranges::find(pieces, RefId(), &TreehousePieceSaveData::InventoryItemId);
    return saved != pieces.end() && saved->IsAdded;
}

void TreehouseMaquettePiece::AddToMaquette() {
    _animator->Play("Idle");
    _animator->SetTrigger("mainTrigger");
    if (std::exchange(s_isClosingMinigameSoon, true)) return;
    _isClosePending = true;
    Delay(kCloseDelay, Bind(this, &TreehouseMaquettePiece::CloseMinigame));
}

void TreehouseMaquettePiece::LoadAlreadyAdded() {
    _animator->Play("AddPiece", 0.99f);
}

void TreehouseMaquettePiece::CloseMinigame() {
    // Does nothing unless this piece still has a close pending, so a call after a cancel cannot
    // close the minigame.
    if (!std::exchange(_isClosePending, false)) return;
    Minigame->Close();
    if (NavigationManager::Instance()->WorldOrientation() != 0) {
        InteractionManager::Instance()->HandlePreferedOrientation(0, {}, kTurnTimePerSide, /*stopCutsceneAfter=*/false);
    }
}

void TreehouseMaquettePiece::CancelPendingClose() {
    if (!std::exchange(_isClosePending, false)) return;
    CancelDelays();
    // Only the piece that scheduled the close gets this far; lowering the shared flag lets a later
    // piece schedule a new one.
    s_isClosingMinigameSoon = false;
}

}  // namespace game
