/*
 * Types codes into a keypad display built from scene text and checks what it shows, whether it
 * takes keys, and what the machine, the panel's close-up and the save learn of it. The answer is
 * 2, 4, 7, and the third digit decides the code. A wrong code blinks and clears; a right one stays
 * for good, provided the machine has something to do.
 */
#include <gmock/gmock.h>

#include "../content/ContentTest.h"
#include "core/save/CurrentSave.h"
#include "engine/services/Profile.h"
#include "minigames/keypad/VendingMachineDisplay.h"

namespace game {
namespace {

class VendingKeypadTest : public ContentTest {
protected:
    /// A machine that works once it is told the code, turning the tile to its side first, and a panel whose close-up
    /// the code solves.
    static constexpr const char* kMachine = R"(
  - use: items/says
    with: {id: 90101, sound: "event:/Switch/Button", from: Down, then: {set: self}}
    modules: [{ModuleInteraction: {condition: SUCCESS, interactionObject: NONE}}]
    model: {box: 1})";

    static void StartWith(const std::string& machine = kMachine) {
        // The machine's text is spliced into the list of children, so it has to begin with a line
        // break and use the same indent as the entries after it.
        Start(R"(
Tile: {tileId: 901}
children:)" + machine +
                  R"(
  - use: items/says
    with: {id: 90102}
    modules: [{ModuleInteraction: {condition: SUCCESS, interactionObject: NONE}}]
    model: {box: 1}
    at: [2, 0, 0]
  - name: Keypad
    Canvas: {mode: World}
    children:
      - {name: Display, rect: 100, Text: {}, VendingMachineDisplay: {Answer: [2, 4, 7], VendingMachine: item 90101, PanelZoom: item 90102}}
)",
              "901 902");
    }

    static VendingMachineDisplay& Keypad() { return The<VendingMachineDisplay>(); }
    static void Enter(std::initializer_list<int> digits) {
        for (const int digit : digits) Keypad().EnterNumber(digit);
    }
};

TEST_F(VendingKeypadTest, AWrongCodeBlinksForThreeSecondsAndIgnoresKeysMeanwhile) {
    StartWith();
    EXPECT_EQ(Keypad().Shown(), "***");
    Enter({2});
    EXPECT_EQ(Keypad().Shown(), "2**");
    Enter({4, 8});
    EXPECT_EQ(Keypad().Shown(), "248");
    // Counted from the third digit, ERROR shows at 0.6 s, a blank at 1.1 s and the empty places at
    // 3.1 s. Had the 1 typed in between been taken, the end would read 1**.
    StepSeconds(0.6f);
    EXPECT_EQ(Keypad().Shown(), "ERROR");
    Enter({1});
    StepSeconds(0.5f);
    EXPECT_EQ(Keypad().Shown(), "");
    StepSeconds(2);
    EXPECT_EQ(Keypad().Shown(), "***");
    EXPECT_TRUE(Keypad().IsInteractable());
    EXPECT_EQ(ItemById(90101).State(), Condition::DEFAULT);
    EXPECT_FALSE(HospitalSave().enteredVendingCode);
}

TEST_F(VendingKeypadTest, TheRightCodeWorksTheMachineOnceAndShowsItsDigitsAfterARestart) {
    StartWith();
    Enter({2, 4, 7});
    StepSeconds(3);
    EXPECT_EQ(ItemById(90101).State(), Condition::SUCCESS);
    EXPECT_EQ(ItemById(90102).State(), Condition::SUCCESS);
    EXPECT_TRUE(HospitalSave().enteredVendingCode);
    EXPECT_FALSE(Keypad().IsInteractable());
    Enter({1, 1, 1});
    EXPECT_EQ(Keypad().Shown(), "247");

    Restart();
    EXPECT_EQ(Keypad().Shown(), "247") << "the answer's digits, whatever the answer";
    EXPECT_FALSE(Keypad().IsInteractable());
}

TEST_F(VendingKeypadTest, AKeypadPutAwayInMidBlinkIsReadyWhenItIsShownAgain) {
    StartWith();
    Enter({1, 2, 3});
    StepSeconds(1);
    ASSERT_FALSE(Keypad().IsInteractable());
    // The display's parent is the Keypad canvas, so the whole panel is switched off, 1 s into the
    // 3 s of blinking.
    SceneObject& keypad = *Keypad().Object().Parent();
    keypad.SetActive(false);
    StepSeconds(5);
    keypad.SetActive(true);
    Step();
    EXPECT_TRUE(Keypad().IsInteractable());
    EXPECT_EQ(Keypad().Shown(), "***");
    Enter({2, 4});
    EXPECT_EQ(Keypad().Shown(), "24*");
}

TEST_F(VendingKeypadTest, AMachineWithNothingToDoIsNotToldTheCodeAndTheKeypadWaits) {
    StartWith(R"(
  - {name: Machine, Item: {itemId: 90101}, model: {box: 1}})");
    Enter({2, 4, 7});
    // After 1 s a wrong code would still be blinking, so the empty places show that this code was
    // cleared without being treated as an error.
    StepSeconds(1);
    EXPECT_NE(ItemById(90102).State(), Condition::SUCCESS);
    EXPECT_FALSE(HospitalSave().enteredVendingCode);
    EXPECT_TRUE(Keypad().IsInteractable());
    EXPECT_EQ(Keypad().Shown(), "***");
}

}  // namespace
}  // namespace game
