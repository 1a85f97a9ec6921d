#pragma once

#include "minigames/FadeInMinigame.h"
#include "minigames/shared/TouchReader.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// Mum's safe: a dial turned round the middle of the screen. Turning counts the selected number up or down, and turning
/// back selects the next. The numbers and the selection live in the save.
class SafeMom : public FadeInMinigame {
public:
    static void Describe(Type<SafeMom>& type);

    void Validate(AssetReport& report) const override;
    void OnStart() override { UpdateDisplay(); }
    void Update() override;
    void Close() override;
    CursorType GetCursorType() override { return CursorType::Inspect; }

    void CheckAnswer();
    void UpdateDisplay();

    /// Turns about its local left axis.
    Ref<SceneObject> Rotator;
    std::vector<Ref<Text>> DisplayDigits;
    /// Stands under the number being set, and follows the selection.
    Ref<SceneObject> SelectionMarker;
    std::vector<int> Answers = {0, 0, 0};
    /// Degrees per click.
    float DragAngleToUpdate = 36;
    Color DefaultColor;
    Color SelectedColor;
    /// The clues: the invitation, the test and the wristband.
    int WhiskyBottleId = 25804;
    int PregnacyTestId = 25035;
    int MedicineBottleId = 25601;
    std::string ClickingAudio;

private:
    float FingerAngle() const;
    void FollowFinger();
    void Click(int direction);
    void LetGo();
    /// The numbers bob once, so that a combination begun afresh is seen.
    void ShowFreshStart();

    TouchReader _touch;
    /// 1 is clockwise; 0 before the first click in this game scene.
    int _currentDirection = 0;
    float _prevAngle = 0;
    /// Degrees turned since the last click.
    float _currDragStreak = 0;
    bool _isSolved = false;
};

}  // namespace game
