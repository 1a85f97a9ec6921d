#pragma once

#include "minigames/FadeInMinigame.h"
#include "minigames/shared/PuzzleCamera.h"

namespace game {

class MaquetteSignNumber;

/// The sign model: it turns its door sign to the player, whose four wheels take the code. Solved, it closes and leaves
/// the tile it stands on to carry the player on.
class MaquetteShuffle : public FadeInMinigame {
public:
    static void Describe(Type<MaquetteShuffle>& type);

    void OnStart() override;
    void CloseComplete() override;
    CursorType GetCursorType() override;

    void StartTweenToSign(float time, float delay);
    void CheckSignCombination();

    /// The model, which turns and moves to show its sign.
    Ref<SceneObject> Manipulator;
    /// It draws the puzzle, and closes in on the sign.
    Ref<Camera> MinigameCamera;
    Vec3 PositionOnSignRaise{0};
    Vec3 RotationOnSignRaise{0};
    float CameraSizeOnSign = 2.4f;
    std::vector<Ref<MaquetteSignNumber>> NumberPads;
    /// Where it starts, before it closes in.
    CameraPlacement placement;

private:
    static constexpr float kRaiseTime = 2;
    static constexpr float kRaiseDelay = 1;
};

}  // namespace game
