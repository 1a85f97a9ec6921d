/*
 * Collects keypad digits into a three-place code, mirrors them on the text of its own object and
 * judges them when the last place is filled. A wrong code runs a timed routine that locks the
 * keypad until it ends; the right one interacts with the machine item, puts the panel in SUCCESS
 * and is recorded in the hospital save. That saved flag decides at the next start whether the
 * keypad shows the answer and stays locked.
 */
#include "minigames/keypad/VendingMachineDisplay.h"

#include "core/platform/PlatformManager.h"
#include "core/save/CurrentSave.h"
#include "engine/ui/Text.h"
#include "items/Item.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "minigames/shared/Rewards.h"
#include "ui/UIManager.h"
#include "ui/tutorial/TutorialManager.h"
#include "world/InteractionManager.h"

namespace game {

namespace {

constexpr float kBlinkTime = 0.5f;
constexpr int kBlinks = 3;
constexpr const char* kWaiting = "***";
constexpr const char* kError = "ERROR";

}  // namespace

REGISTER_COMPONENT(VendingMachineDisplay);

void VendingMachineDisplay::Describe(Type<VendingMachineDisplay>& type) {
    type.Base<Component>()
        .Field("Answer", &VendingMachineDisplay::Answer)
        .Field("VendingMachine", &VendingMachineDisplay::VendingMachine, Check::Required)
        .Field("PanelZoom", &VendingMachineDisplay::PanelZoom, Check::Required)
        .Field("FilesWitNumberId", &VendingMachineDisplay::FilesWitNumberId)
        .Method("EnterNumber", &VendingMachineDisplay::EnterNumber);
}

void VendingMachineDisplay::OnStart() {
    _displayText = Object().Get<Text>();
    const bool solved = HospitalSave().enteredVendingCode;
    solved ? Show(AnswerText()) : ShowWaiting();
    _isInteractable = !solved;
}

void VendingMachineDisplay::OnEnable() {
    // WrongCode clears this flag only at its end, so finding it set here means the routine was cut
    // off with the keypad still locked. Without the reset no further digit would be taken.
    if (!std::exchange(_isBlinking, false) || HospitalSave().enteredVendingCode) return;
    _codeIndex = 0;
    ShowWaiting();
    _isInteractable = true;
}

void VendingMachineDisplay::EnterNumber(int number) {
    if (!_isInteractable) return;
    _code.at(_codeIndex) = number;
    std::string shown;
    // Places up to the current one show their digit and the rest a star, so after 5 and 1 it reads
    // 51*. Digits left in the array from an earlier try stay hidden this way.
    for (size_t place = 0; place < kDigits; ++place) shown += place <= _codeIndex ? std::to_string(_code[place]) : "*";
    Show(shown);
    if (++_codeIndex < kDigits) return;
    // Goes back to the first place before judging, so a refused or wrong code needs no reset of
    // its own.
    _codeIndex = 0;
    CheckAnswer();
}

void VendingMachineDisplay::CheckAnswer() {
    if (_code == Answer) return OnCorrectAnswer();
    StartRoutine(WrongCode());
}

Routine VendingMachineDisplay::WrongCode() {
    _isInteractable = false;
    _isBlinking = true;
    // The wrong digits stay readable for half a second first. With three ERRORs of 0.5 s and two
    // gaps between them, the keypad is locked for about 3 s.
    co_await WaitSeconds(kBlinkTime);
    for (int blink = 0; blink < kBlinks; ++blink) {
        Show(kError);
        co_await WaitSeconds(kBlinkTime);
        Show("");
        if (blink + 1 < kBlinks) co_await WaitSeconds(kBlinkTime);
    }
    ShowWaiting();
    _isBlinking = false;
    _isInteractable = true;
}

void VendingMachineDisplay::OnCorrectAnswer() {
    // A machine that cannot be worked now is not told the code, so that it is not spent on nothing.
    if (!VendingMachine->IsInteractable() || !TutorialManager::Instance()->CanInteractWithItem(*VendingMachine)) {
        Log::Warning("VendingMachineDisplay - The machine refuses the code now; the keypad waits for another try.");
        return ShowWaiting();
    }
    _isInteractable = false;
    if (PlatformManager::IsPortrait()) UIManager::Instance()->PortraitZoomMenu->Close(/*useTween=*/true);
    InteractionManager::Instance()->Interact(VendingMachine, /*fromTile=*/false);
    PanelZoom->SetState(Condition::SUCCESS);
    HospitalSave().enteredVendingCode = true;
    Rewards::CheckCluesHeld({FilesWitNumberId});
}

const std::string& VendingMachineDisplay::Shown() const {
    return _displayText->text;
}

void VendingMachineDisplay::Show(std::string text) {
    if (_displayText) _displayText->text = std::move(text);
}

void VendingMachineDisplay::ShowWaiting() {
    Show(kWaiting);
}

std::string VendingMachineDisplay::AnswerText() const {
    std::string text;
    for (const int digit : Answer) text += std::to_string(digit);
    return text;
}

}  // namespace game
