/*
 * Runs the safe's dial from the finger to the combination. `Update` reads the gesture; while the
 * finger is down, `FollowFinger` turns the dial by the change in angle and calls `Click` for each
 * full step. `Click` changes the saved numbers or moves the selection and redraws. The combination
 * is compared on release, in `LetGo`, so merely passing the right number does not open the safe.
 */
#include "minigames/safe/SafeMom.h"

#include "core/audio/AudioManager.h"
#include "core/save/CurrentSave.h"
#include "engine/base/AssetChecks.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "minigames/safe/SafeDoorItem.h"
#include "minigames/shared/Rewards.h"
#include "world/InteractionManager.h"

namespace game {

namespace {

constexpr int kNumbersOnDial = 100;
constexpr float kSnapTime = 0.1f;

}  // namespace

REGISTER_COMPONENT(SafeMom);

void SafeMom::Describe(Type<SafeMom>& type) {
    type.Base<FadeInMinigame>()
        .Field("Rotator", &SafeMom::Rotator, Check::Required)
        .Field("SelectionMarker", &SafeMom::SelectionMarker)
        .Field("DisplayDigits", &SafeMom::DisplayDigits, Check::Required)
        .Field("Answers", &SafeMom::Answers)
        .Field("DragAngleToUpdate", &SafeMom::DragAngleToUpdate)
        .Field("DefaultColor", &SafeMom::DefaultColor)
        .Field("SelectedColor", &SafeMom::SelectedColor)
        .Field("WhiskyBottleId", &SafeMom::WhiskyBottleId)
        .Field("PregnacyTestId", &SafeMom::PregnacyTestId)
        .Field("MedicineBottleId", &SafeMom::MedicineBottleId)
        .Field("ClickingAudio", &SafeMom::ClickingAudio, Check::AudioEvent);
}

void SafeMom::Validate(AssetReport& report) const {
    // A combination equal to a new save's numbers would be solved by the first touch.
    const std::vector<int> untouched = SaveDataHouse().enteredSafeNumbers;
    if (Answers.size() != untouched.size() || Answers == untouched) {
        report.Add(Source(), "the combination must be three numbers, and not all of them 0");
    }
}

void SafeMom::Update() {
    if (_isSolved) return;
    switch (_touch.Read()) {
        // Measuring starts at the press, so the dial does not jump to the finger.
        case Gesture::Press: _prevAngle = FingerAngle(); break;
        case Gesture::Hold:
        case Gesture::Drag: FollowFinger(); break;
        case Gesture::DragEnd:
        case Gesture::Tap: LetGo(); break;
        case Gesture::Idle: break;
    }
}

float SafeMom::FingerAngle() const {
    const Vec2 offset = _touch.Pointer() - glm::floor(Screen::Size() / 2.0f);
    // With x before y the angle is 0 straight up and grows clockwise: an offset of (10, 0) gives
    // 90.
    return glm::degrees(std::atan2(offset.x, offset.y));
}

void SafeMom::FollowFinger() {
    const float angle = FingerAngle();
    // Takes the short way across the seam at 180 degrees: from 179 to -179 the difference is -358,
    // which becomes a turn of 2.
    const float turn = std::remainder(angle - std::exchange(_prevAngle, angle), 360.0f);
    if (turn == 0) return;
    Rotator->Rotate({-turn, 0, 0});
    _currDragStreak += turn;
    // The streak is signed, so wavering back and forth cancels out. At most one click comes from a
    // frame, and its direction is that of the latest movement.
    if (std::abs(_currDragStreak) >= DragAngleToUpdate) Click(turn > 0 ? 1 : -1);
}

void SafeMom::Click(int direction) {
    AudioManager::Instance()->PlayOneshot(ClickingAudio);
    _currDragStreak = 0;
    std::vector<int>& numbers = HouseSave().enteredSafeNumbers;
    int& index = HouseSave().currentSafeCodeIndex;
    // The direction starts at 0, which is the opposite of neither 1 nor -1, so the first click
    // always counts.
    const bool isReversal = std::exchange(_currentDirection, direction) == -direction;
    // A click that reverses moves the selection without changing a number. From 0 0 0, three
    // clicks clockwise give 3 0 0, one back selects the second number, and another back makes it
    // (0 - 1 + 100) % 100 = 99.
    if (!isReversal) {
        numbers.at(index) = (numbers.at(index) + direction + kNumbersOnDial) % kNumbersOnDial;
    } else if (++index >= std::ssize(Answers)) {
        // Turning back after the last number clears the attempt. `index` refers into the save, so
        // it must be put back in range before `UpdateDisplay` reads it.
        std::ranges::fill(numbers, 0);
        index = 0;
        ShowFreshStart();
    }
    UpdateDisplay();
}

void SafeMom::ShowFreshStart() {
    constexpr float kBob = 1.25f;
    constexpr float kBobTime = 0.12f;
    for (const Ref<Text>& digits : DisplayDigits) {
        SceneObject& drum = digits->Object();
        // A bob still under way is dropped and the size reset, or the new one would start from a
        // half-grown drum.
        Tween::Cancel(drum);
        drum.SetLocalScale(Vec3(1));
        Tween::Scale(drum, Vec3(kBob), kBobTime).Ease(Ease::OutQuad).PingPong(1);
    }
}

void SafeMom::LetGo() {
    // Takes back the part of a step that did not reach a click: after 10 degrees clockwise the
    // dial turns 10 back.
    Tween::RotateAroundLocal(Rotator, -kRight, std::fmod(-_currDragStreak, DragAngleToUpdate), kSnapTime);
    _currDragStreak = 0;
    CheckAnswer();
}

void SafeMom::UpdateDisplay() {
    constexpr float kMarkerTime = 0.15f;
    const int selected = HouseSave().currentSafeCodeIndex;
    for (int i = 0; i < std::ssize(DisplayDigits); ++i) {
        // The save must hold at least as many numbers as there are displays.
        DisplayDigits[i]->text = fmt::format("{:02}", HouseSave().enteredSafeNumbers.at(i));
        DisplayDigits[i]->color = i == selected ? SelectedColor : DefaultColor;
    }
    if (SelectionMarker && selected >= 0 && selected < std::ssize(DisplayDigits)) {
        // Quick reversals can move the selection before the marker arrives, so its old slide is
        // stopped first.
        Tween::Cancel(*SelectionMarker);
        Tween::MoveLocalX(*SelectionMarker, DisplayDigits[selected]->Object().LocalPosition().x, kMarkerTime)
            .Ease(Ease::OutQuad);
    }
}

// A check refused while the cover moves is not lost: the numbers stay in the save, and the next
// release compares them again.
void SafeMom::CheckAnswer() {
    // While the cover is moving a close would be dropped, and leave a solved safe on the screen.
    if (isOpeningOrClosing || HouseSave().enteredSafeNumbers != Answers) return;
    _isSolved = true;
    // The state is set before `Interact`, so the item is already in `SUCCESS` when it is used.
    parentItem->SetState(Condition::SUCCESS);
    AudioManager::Instance()->PlayRewardSound();
    Rewards::CheckCluesHeld({WhiskyBottleId, PregnacyTestId, MedicineBottleId});
    InteractionManager::Instance()->Interact(parentItem);
    Close();
}

void SafeMom::Close() {
    FadeInMinigame::Close();
    // Done on every close, solved or not, because the door otherwise writes its numbers only when
    // it starts.
    if (const auto door = parentItem.As<SafeDoorItem>()) door->UpdateCode();
}

}  // namespace game
