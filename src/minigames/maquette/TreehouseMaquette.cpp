/*
 * Shows the model for a look, or plays the placing of newly dropped pieces. OpenWithPiece keeps
 * their ids until the fader is done; OnFaderComplete then starts the turns towards those pieces
 * and shows the saved ones as already placed. Drags and plate taps are ignored while a turn is
 * under way. The ids stay until CloseComplete, which empties the list and passes them to the
 * hallway item if that is the parent.
 */
#include "minigames/maquette/TreehouseMaquette.h"

#include "content/apartments/HallwayScaleModelItem.h"
#include "core/localization/Language.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "foundation/helpers/Lists.h"
#include "items/Item.h"
#include "items/balloons/Balloon.h"
#include "minigames/maquette/TreehouseMaquettePiece.h"
#include "ui/UIManager.h"

namespace game {

REGISTER_COMPONENT(TreehouseMaquette);

void TreehouseMaquette::Describe(Type<TreehouseMaquette>& type) {
    type.Base<FadeInMinigame>()
        .Field("TreehouseTransform", &TreehouseMaquette::TreehouseTransform, Check::Required)
        .Field("Pieces", &TreehouseMaquette::Pieces, Check::Required)
        .Field("rotation", &TreehouseMaquette::rotation)
        .Field("TweenRotationSpeed", &TreehouseMaquette::TweenRotationSpeed)
        .Field("placement", &TreehouseMaquette::placement)
        .Field("LookTextRefs", &TreehouseMaquette::LookTextRefs, Check::TextKey)
        .Field("Plate", &TreehouseMaquette::Plate)
        .Field("PlateTextRef", &TreehouseMaquette::PlateTextRef, Check::TextKey)
        .Method("OpenWithPiece", &TreehouseMaquette::OpenWithPiece);
}

TreehouseMaquette::TreehouseMaquette() {
    rotation.RotationSpeed = 650;
    rotation.RotationFrictionRate = 0.1f;
}

void TreehouseMaquette::OnStart() {
    placement.ApplyTo(*frontCamera);
}

void TreehouseMaquette::OpenWithPiece(const std::vector<int>& itemIds) {
    FadeInMinigame::Open();
    if (!itemIds.empty()) _addedPieces = itemIds;
}

void TreehouseMaquette::Update() {
    if (IsTweening()) return;
    // This call both applies the drag and reports the gesture, so it has to be evaluated first;
    // the plate is tested only after a tap.
    if (rotation.Update(*TreehouseTransform, aspectRatio) == Gesture::Tap && !PlateTextRef.empty() && IsOverPlate())
        Say(PlateTextRef);
}

bool TreehouseMaquette::IsOverPlate() const {
    return Plate && frontCamera && PickUnderPointer(*frontCamera) == Plate;
}

CursorType TreehouseMaquette::GetCursorType() {
    return IsOverPlate() ? CursorType::Inspect : CursorType::Default;
}

void TreehouseMaquette::OnFaderComplete() {
    SetPostProcessing(true);
    DrawBalloonsInFront();
    Reveal();
    isOpeningOrClosing = false;
    rotation.Stop();
    for (const auto& piece : Pieces) {
        // New pieces are tested first, so one that the save already counts as added still gets its
        // turn and its placing animation.
        if (Contains(_addedPieces, piece->RefId())) {
            TurnToPiece(*piece);
        } else if (piece->IsSavedAsAdded()) {
            piece->LoadAlreadyAdded();
        }
    }
    if (_addedPieces.empty()) {
        SetCloseButtonShown(true);
        SayHowItStands();
    }
}

void TreehouseMaquette::SayHowItStands() {
    if (LookTextRefs.empty()) return;
    const auto added = std::ranges::count_if(Pieces, [](const auto& piece) { return piece->IsSavedAsAdded(); });
    // Picks text 0 for no pieces, 1 for some and 2 for all. The index is capped at the last text:
    // with only two texts, a whole model says the second.
    const size_t said = added == 0 ? 0 : added < std::ssize(Pieces) ? 1 : 2;
    Say(LookTextRefs[std::min(said, LookTextRefs.size() - 1)]);
}

void TreehouseMaquette::Say(const std::string& key) {
    _lookBalloon = UIManager::Instance()->ShowTileMonologue(Language::GetItemOrKey(key), /*preventShowHideEvent=*/true,
                                                            frontCamera);
}

void TreehouseMaquette::Close() {
    if (_lookBalloon && _lookBalloon->isShowing) {
        // A balloon that is still coming in ignores a plain Hide.
        _lookBalloon->IsShowHideReady ? _lookBalloon->Hide() : _lookBalloon->ForceHide(/*withTween=*/true, 0);
    }
    _lookBalloon = {};
    FadeInMinigame::Close();
}

void TreehouseMaquette::TurnToPiece(TreehouseMaquettePiece& piece) {
    ++_turnsUnderWay;
    const Vec3 facing = TreehouseTransform->Forward();
    const float current = glm::degrees(std::atan2(facing.x, facing.z));
    // Takes the shorter way round: for a preferred angle of 90 and a heading of -150 the
    // difference of 240 becomes -120, which takes about 1.3 s at 90 degrees a second.
    const float turn = std::remainder(piece.PreferedAngle - current, 360.0f);
    const Ref<TreehouseMaquettePiece> placed = &piece;
    Tween::RotateAroundLocal(TreehouseTransform, kUp, turn, std::abs(turn) / TweenRotationSpeed)
        .OnComplete([this, placed] {
            if (placed) placed->AddToMaquette();
            --_turnsUnderWay;
        });
}

void TreehouseMaquette::ForceClose() {
    Tween::Cancel(TreehouseTransform);
    // Clears the count for the cancelled turns; left above zero, it would keep Update from taking
    // input.
    _turnsUnderWay = 0;
    for (const auto& piece : Pieces) piece->CancelPendingClose();
    Close();
}

void TreehouseMaquette::CloseComplete() {
    FadeInMinigame::CloseComplete();
    // Emptied while it is read, or the next plain opening would be treated as one with new pieces.
    const std::vector<int> added = std::exchange(_addedPieces, {});
    if (const auto hall = parentItem.As<HallwayScaleModelItem>(); hall && !added.empty())
        hall->AddScaleModelPiece(added);
}

}  // namespace game
