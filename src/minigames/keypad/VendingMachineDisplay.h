#pragma once

#include <array>

#include "foundation/Prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class Item;

/// The vending machine's keypad and its little display. Three digits are judged together: a wrong code blinks ERROR,
/// the right one makes the machine work.
class VendingMachineDisplay : public Component {
public:
    static constexpr size_t kDigits = 3;

    static void Describe(Type<VendingMachineDisplay>& type);

    void OnStart() override;
    /// A blink cut short by closing the close-up leaves the keypad ready again.
    void OnEnable() override;

    void EnterNumber(int number);
    void CheckAnswer();
    void OnCorrectAnswer();
    Routine WrongCode();

    bool IsInteractable() const { return _isInteractable; }
    /// What the display shows.
    const std::string& Shown() const;

    std::array<int, kDigits> Answer = {5, 1, 0};
    Ref<Item> VendingMachine;
    Ref<Item> PanelZoom;
    /// The clue: the file that bears the number.
    int FilesWitNumberId = 71504;

private:
    void Show(std::string text);
    void ShowWaiting();
    std::string AnswerText() const;

    Ref<Text> _displayText;
    std::array<int, kDigits> _code = {0, 0, 0};
    size_t _codeIndex = 0;
    bool _isInteractable = true;
    bool _isBlinking = false;
};

}  // namespace game
