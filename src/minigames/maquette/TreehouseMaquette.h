#pragma once

#include "minigames/FadeInMinigame.h"
#include "minigames/shared/DragRotation.h"
#include "minigames/shared/PuzzleCamera.h"

namespace game {

class Balloon;
class TreehouseMaquettePiece;

/// Dad's scale model of the treehouse, from the hall. Opened plainly it is only turned and looked at; opened with the
/// pieces just dropped on it, it turns to each in turn, sets it in place and closes by itself. Once closed, it hands
/// those pieces back to the hall's model that opened it.
class TreehouseMaquette : public FadeInMinigame {
public:
    static void Describe(Type<TreehouseMaquette>& type);

    TreehouseMaquette();

    void OnStart() override;
    void Update() override;
    void OnFaderComplete() override;
    /// Leaving early drops the close that a piece has asked for.
    void ForceClose() override;
    /// Takes down what was said on opening.
    void Close() override;
    void CloseComplete() override;
    /// A look over the plate, which answers a tap.
    CursorType GetCursorType() override;

    /// Empty to look at the model; otherwise the inventory ids of the pieces just added.
    void OpenWithPiece(const std::vector<int>& itemIds);

    bool IsTweening() const { return _turnsUnderWay > 0; }
    const std::vector<int>& AddedPieces() const { return _addedPieces; }

    /// It turns about its own y axis.
    Ref<SceneObject> TreehouseTransform;
    std::vector<Ref<TreehouseMaquettePiece>> Pieces;
    DragRotation rotation{DragRotation::Axis::Y};
    /// Degrees a second, as it turns to a new piece.
    float TweenRotationSpeed = 90;
    CameraPlacement placement;
    /// Said when it is opened only to be looked at: with no piece in, with some, and whole.
    std::vector<std::string> LookTextRefs;
    /// Optional: the brass plate on its base, and what it says when tapped.
    Ref<SceneObject> Plate;
    std::string PlateTextRef;

private:
    void TurnToPiece(TreehouseMaquettePiece& piece);
    void SayHowItStands();
    void Say(const std::string& key);
    bool IsOverPlate() const;

    Ref<Balloon> _lookBalloon;

    /// Input waits until the last of them has ended.
    int _turnsUnderWay = 0;
    std::vector<int> _addedPieces;
};

}  // namespace game
