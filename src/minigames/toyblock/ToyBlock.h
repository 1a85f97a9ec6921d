#pragma once

#include <array>

#include "minigames/NarratedMinigame.h"
#include "minigames/shared/PuzzleCamera.h"
#include "minigames/shared/TouchReader.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class ToyBlockLine;
class ToyBlockPeg;

/// The toy block from Wren's childhood. Each of its four sides has a board of points and a peg; swiping the peg draws
/// the lines it travels, and a side whose lines are those of its figure locks. With all four locked the block opens on
/// a note.
class ToyBlock : public NarratedMinigame {
public:
    static constexpr int kSides = 4;

    static void Describe(Type<ToyBlock>& type);

    void OnEnable() override;
    void OnStart() override;
    void Update() override;
    void OnFaderComplete() override;
    CursorType GetCursorType() override;

    void LockSide(int side, bool checkAnswer);
    /// Locks the side when its drawn lines are exactly those of its figure.
    bool IsSideCompleted(int side);
    void CheckAnswer();
    /// Erases the lines of every side that is not locked, and sends its peg home.
    void ResetBlock();
    void TakeHint();
    Routine CompartinentAnimation();
    void StartCompartinentAnimation();

    const std::vector<Ref<ToyBlockLine>>& Lines() const { return _lines; }
    bool IsSolved() const { return _isSolved; }
    bool IsLocked(int side) const { return _completedSides.at(side); }

    /// The peg of side n is at index n; so is its panel.
    std::vector<Ref<ToyBlockPeg>> Pegs;
    std::vector<Ref<SceneObject>> ToyBlockSides;
    Ref<SceneObject> ToyBlockResetButton;
    Ref<SceneObject> DezuzasHint;
    /// Each child of these holds one line.
    std::vector<Ref<SceneObject>> LineContainers;
    /// It turns about its own y axis.
    Ref<SceneObject> ToyBlockTransform;
    Ref<Animator> ResetButtonAnimator;
    Ref<Animator> FrameAnimator;
    Ref<SceneObject> pressA;
    /// The block's close-up in the world.
    int ToyBlockZoomId = 52809;
    int HintItemId = 52811;
    float RotationSpeed = 650;
    float RotationLerp = 0.8f;
    float RotationFrictionRate = 0.1f;
    /// Per second, in shares of the screen.
    float MinimumDragDelta = 0.6f;
    /// In shares of the screen's shorter side: how far a finger pulls a standing peg before it steps, so that a short
    /// swipe steps it once and a long drag steps it on.
    static constexpr float kPegPull = 0.04f;
    /// The pose in which the open compartment faces the player.
    Vec3 TweenAngle{0};
    std::string IntroTextRef;
    /// Shown with the note as it is taken, so that its words come with it.
    std::string HintTextRef;
    std::string PegMoveSFX;
    std::string SideMoveSFX;
    CameraPlacement placement;

protected:
    void SetInputBlocked(bool blocked) override { _isTweening = blocked || _isOpeningCompartment; }

private:
    void OnPress();
    void OnHold(Vec2 delta);
    void OnRelease();
    void Spin();
    void TurnBy(float degrees);
    /// The peg on that object, while pegs may be moved.
    Ref<ToyBlockPeg> SelectablePeg(Ref<SceneObject> object) const;

    TouchReader _touch;
    Ref<ToyBlockPeg> _selectedPeg;
    /// Of the last frame held, which is the one that flings the block.
    Vec2 _lastDelta{0};
    /// In pixels, how far the finger has pulled the selected peg since it last stood still.
    Vec2 _pegPull{0};
    float _currVelocity = 0;
    bool _isDragging = false;
    bool _isTweening = false;
    bool _isSolved = false;
    /// The compartment has not finished opening.
    bool _isOpeningCompartment = false;
    std::array<bool, kSides> _completedSides{};
    std::vector<Ref<ToyBlockLine>> _lines;
};

}  // namespace game
