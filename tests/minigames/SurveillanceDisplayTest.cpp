/*
 * Types room numbers on the monitor's keypad and checks the picture, the balloons, the zoom and
 * what the hospital's save keeps. The third digit completes a number and brings up a room, with a
 * cutscene the first time for 510 and a text for the first two ordinary or ladder rooms. Keys are
 * tapped at their place on the screen, and Read pages the balloons away so that the keypad can be
 * used again.
 */
#include "minigames/surveillance/SurveillanceDisplay.h"

#include <gmock/gmock.h>

#include "MinigameSceneTest.h"
#include "content/hospital/PatientWingRooms.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "items/inventory/Inventory.h"

namespace game {
namespace {

class SurveillanceDisplayTest : public MinigameSceneTest {
protected:
    /// The monitor's place among the game's puzzles.
    static constexpr int kSurveillance = 10;

    void SetUp() override { Start(); }

    static SurveillanceDisplay& Display() { return *Registry().Current.As<SurveillanceDisplay>(); }
    static SurveillanceDisplay& OpenDisplay() {
        Registry().Open(kSurveillance, {});
        StepSeconds(1.5f);
        return Display();
    }
    // Takes the name of a key's object. Within this class it hides the inherited Press that takes
    // a point on the screen.
    static void Press(const std::string& key) {
        const SurveillanceDisplay& display = Display();
        Tap(display.frontCamera->WorldToScreenPoint(display.Object().FindBelow(key)->Position()));
    }
    static void Type(std::initializer_list<int> digits) {
        for (const int digit : digits) Press("Key" + std::to_string(digit));
    }
    /// Pages through the balloon that the display shows, once it has come in, until it has gone.
    static void Read() {
        // Waits until the balloon has either gone or finished coming in, and proceeds only in the
        // second case. The loop also ends if that wait fails.
        while (StepUntil([] { return !Monologue().isShowing || Monologue().IsShowHideReady; }) &&
               Monologue().isShowing) {
            Monologue().Proceed();
            StepSeconds(0.2f);
        }
        // The balloon may no longer count as showing while it is still going out, so this waits
        // for the end of that as well.
        StepUntil([] { return Monologue().IsShowHideReady; });
        Step();
    }
    static std::string Shown() { return Display().RoomNumberText->text; }
    static bool ShowsPicture() { return Display().ScreenAnimator->GetBool("isActive"); }
    static float Zoom() { return Display().ScenesManipulator->LocalScale().x; }
    static SaveDataHospital& Hospital() { return Save().hospital; }

    /// A number that names an ordinary room on the floor given.
    static int OrdinaryRoom(int floor, int from = 1) {
        // Tries the floor's numbers from the given one up to 10, so floor 2 yields the first match
        // among 201 to 210, or 0 if there is none.
        for (int n = from; n <= 10; ++n) {
            if (PatientWingRooms::Rooms().at(floor * 100 + n).RoomType == PatientWingRoomType::RANDOM)
                return floor * 100 + n;
        }
        return 0;
    }
    // Splits into hundreds, tens and ones: 203 is typed as 2, 0, 3.
    static void TypeNumber(int number) { Type({number / 100, number / 10 % 10, number % 10}); }
};

TEST_F(SurveillanceDisplayTest, TheMothersRoomPlaysItsCutsceneOnceAndIsThenShownAtItsText) {
    OpenDisplay();
    EXPECT_EQ(Shown(), "000");
    StepSeconds(1);
    EXPECT_FALSE(ShowsPicture());
    Type({5, 1});
    EXPECT_EQ(Shown(), "51-");
    Press("Key0");
    StepSeconds(0.5f);
    ASSERT_TRUE(ShowsPicture());
    EXPECT_TRUE(Display().MothersRoom->IsActive());
    EXPECT_TRUE(Monologue().isShowing);
    EXPECT_FALSE(Display().IsInteractable());
    EXPECT_FALSE(Display().closeButton->isShowing);
    Press("Key3");
    EXPECT_EQ(Shown(), "510") << "the keypad rests while Wren looks";

    // The cutscene has two balloons with a pause between them, hence two calls. The three seconds
    // after them cover the zoom onto the text.
    Read();
    StepSeconds(1);
    Read();
    StepSeconds(3);
    EXPECT_TRUE(Hospital().foundMotherOnDisplay);
    EXPECT_EQ(Hospital().roomOnDisplay, 510);
    EXPECT_TRUE(Display().IsInteractable());
    EXPECT_TRUE(Display().closeButton->isShowing);
    EXPECT_FLOAT_EQ(Zoom(), 6);
    EXPECT_TRUE(IsEarned("by-heart")) << "the file was not held";

    Leave();
    OpenDisplay();
    StepSeconds(2.5f);
    EXPECT_FALSE(Monologue().isShowing);
    EXPECT_FLOAT_EQ(Zoom(), 6);
    EXPECT_TRUE(Display().IsInteractable());
}

TEST_F(SurveillanceDisplayTest, ZoomKeysRestDuringTheCutsceneAndAnyCloseLeavesTheKeypadReady) {
    OpenDisplay();
    Type({5, 1, 0});
    StepSeconds(0.5f);
    ASSERT_TRUE(Monologue().isShowing);
    // The zoom must still be 1 after the 1.2 seconds that are enough for the same key to reach 4
    // further down.
    Press("ZoomIn");
    StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(Zoom(), 1);

    // Focus is lost in the middle of the cutscene.
    Leave();
    OpenDisplay();
    StepSeconds(0.5f);
    EXPECT_TRUE(Monologue().isShowing) << "the cutscene begins again";
    Read();
    StepSeconds(1);
    Read();
    // The room is already recorded as found but the zoom is still under way, so this close falls
    // between the two.
    StepSeconds(1.2f);
    ASSERT_TRUE(Hospital().foundMotherOnDisplay) << "the zoom onto the text has begun";
    Leave();

    OpenDisplay();
    StepSeconds(0.5f);
    EXPECT_TRUE(Display().IsInteractable());
    EXPECT_TRUE(Display().closeButton->isShowing);
    const int room = OrdinaryRoom(1);
    TypeNumber(room);
    StepSeconds(0.5f);
    EXPECT_EQ(Hospital().roomOnDisplay, room);
    EXPECT_FLOAT_EQ(Zoom(), 1) << "a new number leaves the cutscene's zoom";
    Press("ZoomIn");
    StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(Zoom(), 4);
}

TEST_F(SurveillanceDisplayTest, ADigitTypedDuringTheSnowStartsTheNextNumberWithoutChangingThisOne) {
    OpenDisplay();
    Read();
    const int first = OrdinaryRoom(1);
    TypeNumber(first);
    // Pressed with no wait after the third digit. It must begin a new entry, "4--", while the
    // picture and the save keep the first number.
    Press("Key4");
    StepSeconds(1);
    EXPECT_EQ(Shown(), "4--");
    EXPECT_EQ(Hospital().roomOnDisplay, first);
    EXPECT_TRUE(ShowsPicture());
}

TEST_F(SurveillanceDisplayTest, RoomsTellTwoTextsThenNoneAndEvenRoomsAreMirrored) {
    OpenDisplay();
    // The check for a positive scale needs this number to be odd, as even rooms are mirrored.
    const int odd = OrdinaryRoom(2);
    TypeNumber(odd);
    StepSeconds(0.5f);
    EXPECT_TRUE(Monologue().isShowing);
    Read();
    EXPECT_GT(Display().SceneFlipper->LocalScale().x, 0);

    // This has to be the second room shown, since the third one, 308, no longer tells a text.
    Type({2, 0, 8});
    StepSeconds(0.5f);
    EXPECT_TRUE(Display().LadderRoomDown->IsActive());
    EXPECT_LT(Display().SceneFlipper->LocalScale().x, 0);
    EXPECT_TRUE(Monologue().isShowing);
    Read();

    Type({3, 0, 8});
    StepSeconds(0.5f);
    EXPECT_TRUE(Display().LadderRoomUp->IsActive());
    EXPECT_FALSE(Monologue().isShowing);

    // Only two digits are replaced, so the 8 of 308 is still in the third place when the display
    // opens again.
    Type({6, 0});
    Leave();
    OpenDisplay();
    EXPECT_EQ(Shown(), "60-");
    StepSeconds(1);
    EXPECT_FALSE(ShowsPicture()) << "608, from the typed places and the older third, is no room";
    EXPECT_FALSE(Monologue().isShowing);
    Press("Key1");
    EXPECT_EQ(Shown(), "601") << "the entry goes on where it was left";
}

}  // namespace
}  // namespace game
