/*
 * Turns a press and release into one step of a digit, stores it in the apartments save and rotates
 * the wheel to match. Changes go through ChangeNumber, which has the minigame check the whole
 * combination only after a player's step; restoring from the save or setting the number as a
 * property skips that check.
 */
#include "minigames/maquette/MaquetteSignNumber.h"

#include "core/audio/AudioManager.h"
#include "core/save/CurrentSave.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "minigames/maquette/MaquetteShuffle.h"

namespace game {

namespace {

constexpr int kDigits = 10;
constexpr float kDegreesPerDigit = 36;
constexpr float kTurnTime = 0.2f;

}  // namespace

REGISTER_COMPONENT(MaquetteSignNumber);

void MaquetteSignNumber::Describe(Type<MaquetteSignNumber>& type) {
    type.Base<InputBehaviour>()
        .Field("Minigame", &MaquetteSignNumber::Minigame, Check::Required)
        .Field("Index", &MaquetteSignNumber::Index)
        .Field("CorrectNumber", &MaquetteSignNumber::CorrectNumber)
        .Field("ZeroRotation", &MaquetteSignNumber::ZeroRotation)
        .Field("selectObj", &MaquetteSignNumber::selectObj)
        .Property("CurrentNumber", &MaquetteSignNumber::CurrentNumber,
                  [](MaquetteSignNumber& pad, int number) { pad.ChangeNumber(number, /*checkCombo=*/false); });
}

void MaquetteSignNumber::OnCreate() {
    if (selectObj) selectObj->SetActive(false);
}

void MaquetteSignNumber::OnStart() {
    ChangeNumber(ApartmentsSave().EnteredSignCodeNumbers.at(Index), /*checkCombo=*/false);
}

void MaquetteSignNumber::HandleStartDrag() {
    if (ApartmentsSave().SolvedSignCode) return;
    _startPos = Input::MousePosition();
    _isDragging = true;
}

void MaquetteSignNumber::HandleStopDrag() {
    // A press refused because the sign is solved did not set the flag, so its release is dropped
    // here.
    if (!std::exchange(_isDragging, false)) return;
    AudioManager::Instance()->PlayOneshot("event:/House/House_FF_hallway_3C/Lock Clicks");
    // A release at the same height counts as a step up. Adding ten before the modulo keeps the
    // result in 0 to 9: from 0 a step down gives 9, from 9 a step up gives 0.
    const int step = _startPos.y >= Input::MousePosition().y ? 1 : -1;
    ChangeNumber((_currentNumber + step + kDigits) % kDigits, /*checkCombo=*/true);
}

void MaquetteSignNumber::ChangeNumber(int newNumber, bool checkCombo) {
    _currentNumber = newNumber;
    ApartmentsSave().EnteredSignCodeNumbers.at(Index) = newNumber;
    // Drops a turn still running, so that quick steps do not leave two tweens pulling at the
    // wheel.
    Tween::Cancel(Object());
    // With the default zero angle of 180, digit 3 gives 108 + 180 = 288 degrees.
    const float angle = std::fmod(static_cast<float>(newNumber) * kDegreesPerDigit, 360.0f) + ZeroRotation;
    Tween::RotateLocal(Object(), Vec3(0, angle, 0), kTurnTime);
    if (checkCombo) Minigame->CheckSignCombination();
}

}  // namespace game
