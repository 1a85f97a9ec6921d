/*
 * Shows lines in the floating balloon and in the tile monologue and checks their pages, size,
 * place and closing, and how a door's transition waits for its line. Tests usually start the
 * shared scene, show a text with Say or tap an item, and look at the result through Card or page
 * through it with ReadThrough. Time passes only as the tests step it, so the pauses between taps
 * belong to what is checked. The last two tests need no started world: one calls a text function,
 * the other builds a small text area by hand.
 */
#include "ItemInterfaceTest.h"
#include "core/localization/Language.h"
#include "engine/render/Material.h"
#include "engine/scene/Frame.h"
#include "items/balloons/Dots.h"
#include "items/balloons/FloatingBalloons.h"
#include "items/balloons/PortraitTileMonologue.h"
#include "items/balloons/ScrollTextAlphaMask.h"
#include "ui/buttons/TextButton.h"
#include "world/WorldScaler.h"

namespace game {
namespace {

class BalloonTest : public ItemInterfaceTest {
protected:
    static FloatingBalloons& Floating() { return *Hub().floatingBalloon; }
    // Takes the portrait balloon if there is one and otherwise the landscape one, which must then
    // exist. It is asked anew at each use because some tests start a second scene with the other
    // layout.
    static Balloon& Card() {
        return Floating().PortraitBalloon ? *Floating().PortraitBalloon : *Floating().LandscapeBalloon;
    }

    // The half second lets the balloon open before a test looks at it. It also counts towards the
    // reading time of a line that hides by itself.
    static void Say(std::shared_ptr<LocalizationItem> text, bool hideAutomatically = false, int item = kSlot) {
        Floating().Show(TheItem(item), std::move(text), hideAutomatically);
        StepSeconds(0.5f);
    }

    /// Taps the balloon until it closes, six times at most, and gives the pages seen.
    static std::string ReadThrough(Balloon& balloon) {
        std::string pages;
        // The limit is needed for texts that start over instead of closing: a OneshotRepeat text
        // yields "aaaaaa" and its balloon is still open afterwards.
        for (int taps = 0; taps < 6 && balloon.isShowing; ++taps) {
            pages += balloon.text();
            Tap(PointOf(balloon));
            StepSeconds(0.5f);
        }
        // Lets the closing finish before the caller shows something else.
        StepSeconds(0.5f);
        return pages;
    }
};

TEST_F(BalloonTest, PagesByTheTypeOfItsText) {
    Start();
    const std::pair<TextType, const char*> cases[] = {
        {TextType::None, "abc"},
        {TextType::Ordered, "abc"},
        {TextType::Oneshot, "a"},
        {TextType::Random, "[abc]"},
        {TextType::RandomRepeat, "[abc]{2,6}"},
        {TextType::OneshotRepeat, "a{6}"},
    };
    // The same scene serves all types, so a balloon left open by RandomRepeat must also take the
    // next text properly.
    for (const auto& [type, pages] : cases) {
        Say(MakeText({"a", "b", "c"}, type));
        // The dots promise another page only where a tap turns to one.
        const bool turnsPages = type != TextType::Random && type != TextType::Oneshot;
        EXPECT_EQ(Card().dots->Object().IsActive(), turnsPages) << EnumName(type);
        EXPECT_THAT(ReadThrough(Card()), testing::MatchesRegex(pages)) << EnumName(type);
    }
}

TEST_F(BalloonTest, FitsEachPageAndMarksThatMoreFollow) {
    Start();
    // The second page has 102 characters and only two spaces to break at, so it needs more height
    // than the first.
    Say(MakeText({"Short.", std::string(40, 'a') + ' ' + std::string(30, 'b') + ' ' + std::string(30, 'c')}));
    const float firstHeight = Card().rectTransform->Height();
    EXPECT_TRUE(Card().dots->Object().IsActive());

    Tap(PointOf(*Card().textButton));
    StepSeconds(0.5f);
    EXPECT_EQ(Card().LocIndex, 1);
    EXPECT_FALSE(Card().dots->Object().IsActive() || Card().textButton->Object().IsActive());
    EXPECT_GT(Card().rectTransform->Height(), firstHeight);
    // Both are upright rectangles, so if two opposite corners of the text lie within the card, all
    // of it does.
    const Rect line = Card().UItext->GetRect().ScreenRect();
    EXPECT_TRUE(Card().rectTransform->ContainsScreenPoint(line.Min()) &&
                Card().rectTransform->ContainsScreenPoint(line.Max()));
}

// Turns pages 0.15 seconds apart, much faster than the half second other tests allow, so that a
// page change can start while the last is still moving. The scale must come back to 1 and not stay
// at some value in between.
TEST_F(BalloonTest, QuickPagingLeavesItItsSize) {
    Start();
    Say(MakeText({"a", "b", "c", "d"}));
    for (int page = 0; page < 3; ++page) {
        Card().Proceed();
        StepSeconds(0.15f);
    }
    StepSeconds(1);
    EXPECT_NEAR(Card().Object().LocalScale().x, 1, 1e-3f);
}

// In UTF-8 "ü" takes two bytes, so 49 characters with 9 spaces among them are 89 bytes. A count of
// bytes would put that line past the step at 50 and keep it for 5 seconds, not 4.
TEST_F(BalloonTest, ReadingTimeCountsCharactersNotBytes) {
    Start();
    for (const auto& [characters, seconds] : {std::pair{49, 4.0f}, {50, 5.0f}, {120, 6.0f}}) {
        std::string line;
        for (int i = 0; i < characters; ++i) line += i % 5 == 4 ? " " : "ü";
        Say(MakeText({line}), /*hideAutomatically=*/true);
        // Say has already used 0.5 seconds. For the 4-second line this looks at 3.9 seconds, when
        // it must still show, and then at 4.5, when it must be gone.
        StepSeconds(seconds - 0.6f);
        EXPECT_TRUE(Floating().IsShowing()) << characters;
        StepSeconds(0.6f);
        EXPECT_FALSE(Floating().IsShowing()) << characters;
    }
}

TEST_F(BalloonTest, StaysOnTheScreenInBothLayouts) {
    for (const IVec2& screen : {kLandscape, kPortrait}) {
        Start(screen);
        // Aims the balloon at a point far off to the side, so that it has to be held back at the
        // edge of the screen.
        TheItem(kLeft)->focusTarget = &Build("{at: [-9, 9, 9]}");
        Say(MakeText({"one\ntwo\nthree\nfour"}), false, kLeft);
        const Rect card = Card().rectTransform->ScreenRect();
        // Landscape keeps a margin of 10 at the left; portrait centres the card across a width of
        // 540, so a card 400 wide would begin at 70.
        EXPECT_NEAR(card.x, screen == kLandscape ? 10 : (540 - card.width) / 2, 0.5f);
        EXPECT_LT(card.Max().y, Screen::Size().y);
        EXPECT_TRUE(Floating().isOverBalloon(card.Center()));
        Frame::Shutdown();
    }
}

// The two items carry different texts, so the text on the card tells whose line is showing.
TEST_F(BalloonTest, AQuickTapOnAnotherItemShowsThatItemsLine) {
    Start();
    Tap(PointOf(kLeft));
    StepSeconds(0.5f);
    Tap(PointOf(kRight));
    StepSeconds(0.5f);
    EXPECT_TRUE(Floating().IsShowing());
    EXPECT_EQ(Card().text(), Language::Text("Main Menu.Loading"));
}

TEST_F(BalloonTest, ALineDuringAHideIsShownAtOnceAndLaterOnesStillShow) {
    Start();
    Say(MakeText({"first", "second"}));
    Floating().Hide();
    // A single step leaves the hide under way when the next line arrives. The check a second later
    // shows that the end of that hide did not take the new line with it.
    Step();
    Floating().Show(TheItem(kLeft), "at once");
    StepSeconds(1);
    EXPECT_TRUE(Floating().IsShowing());
    EXPECT_EQ(Card().text(), "at once");

    Floating().Hide();
    StepSeconds(1);
    Floating().Show(TheItem(kLeft), "plain");
    StepSeconds(0.5f);
    // Getting "plain" exactly once means that the line has one page and that nothing of the
    // earlier two-page text is left.
    EXPECT_EQ(ReadThrough(Card()), "plain");
}

TEST_F(BalloonTest, APortalWaitsForItsLineAndFiresOnce) {
    Start();
    Say(MakeText({"earlier"}), /*hideAutomatically=*/true, kDoor);
    Tap(PointOf(kDoor));
    // Longer than six seconds, the longest reading time checked above, so an automatic hide left
    // over from the earlier line would have closed the door's line by now.
    StepSeconds(8);
    EXPECT_TRUE(Floating().HoldsPortal());
    EXPECT_EQ(Spawner().GetQueuedTransitionsCount(), 0);

    Tap(PointOf(Card()));
    ASSERT_TRUE(StepUntil([] { return Spawner().GetQueuedTransitionsCount() > 0; }, 2));
    EXPECT_EQ(Spawner().GetQueuedTransitionsCount(), 1);
    // The transition was queued once, and no trigger is left standing that could queue it again.
    EXPECT_FALSE(InteractionManager::Instance()->triggerRemotePortal);
}

TEST_F(BalloonTest, APortalsLineEndsAndGoesOnWithAPressAnywhere) {
    for (const IVec2& screen : {kLandscape, kPortrait}) {
        Start(screen);
        Tap(PointOf(kDoor));
        StepSeconds(2);
        ASSERT_TRUE(Floating().HoldsPortal());
        // Presses at the world's origin and not at the card, since a waiting portal takes a press
        // anywhere as the sign to go on.
        Tap(OnScreen(Vec3(0, 0, 0)));
        EXPECT_TRUE(StepUntil([] { return Spawner().GetQueuedTransitionsCount() > 0; }, 2)) << screen.x;
        EXPECT_FALSE(Floating().HoldsPortal());
    }
}

TEST_F(BalloonTest, APortalTappedWhileTheLastLineShrinksSaysItsOwnAndGoesOn) {
    Start();
    Say(MakeText({"earlier"}));
    Floating().Hide();
    // No step lies between the hide and this tap, so the door's line begins while the old one is
    // still closing.
    Tap(PointOf(kDoor));
    StepSeconds(1);
    EXPECT_TRUE(Floating().HoldsPortal());
    EXPECT_EQ(Card().text(), Language::Text("Main Menu.Loading"));
    Tap(PointOf(Card()));
    EXPECT_TRUE(StepUntil([] { return Spawner().GetQueuedTransitionsCount() > 0; }, 2));
}

TEST_F(BalloonTest, TheMonologueHoldsThePlayerMovesTheCameraAndStartsOverEachTime) {
    Start();
    PortraitTileMonologue& monologue = *Hub().TileMonologue();
    const auto story = MakeText({"a", "b"});
    // Shows the same text object twice; the second round would not read "ab" if the monologue went
    // on from where it stopped.
    for (int showing = 0; showing < 2; ++showing) {
        Hub().ShowTileMonologue(story);
        ASSERT_TRUE(StepUntil([&] { return monologue.canInteract; }));
        EXPECT_FLOAT_EQ(monologue.worldScaler->GetZoom().screenOffset.y, -0.15f);

        // A tap outside only makes the monologue swell and must not reach the door. That "ab" is
        // read in full afterwards shows that it turned no page either.
        Tap(PointOf(kDoor));
        StepSeconds(0.1f);
        EXPECT_GT(monologue.Object().LocalScale().x, 1.02f);
        EXPECT_FALSE(Floating().IsShowing());

        EXPECT_EQ(ReadThrough(monologue), "ab");
        EXPECT_FALSE(Hub().ActiveOverlayButton());
        EXPECT_FLOAT_EQ(monologue.worldScaler->GetZoom().screenOffset.y, 0);
    }
}

TEST_F(BalloonTest, AMonologueWithAMissingTextShowsItsKeyAndCloses) {
    Start();
    Balloon& monologue = *Hub().ShowTileMonologue(Language::GetItemOrKey("No.such"));
    // The missing key may be reported as an error or as a warning; both are searched.
    EXPECT_THAT(TakeErrors() + TakeWarnings(), testing::HasSubstr("No.such"));
    StepSeconds(1.5f);
    EXPECT_EQ(ReadThrough(monologue), "No.such");
}

TEST_F(BalloonTest, HalfLineEndingsDropsEveryOtherOne) {
    // Of the three line feeds the first and third stay and the second goes. The carriage return
    // and the tab are dropped too.
    EXPECT_EQ(Balloon::HalfLineEndings("a\n\nb\r\nc\td"), "a\nb\ncd");
}

TEST_F(BalloonTest, AScrollingTextFadesOnlyTowardsHiddenLines) {
    SceneObject& area = Build(R"({rect: 100, children: [
        {rect: {anchor: top, size: [100, 300]}, Text: {}, ScrollTextAlphaMask: {MaskArea: ..}}]})");
    ScrollTextAlphaMask& mask = *area.GetInChildren<ScrollTextAlphaMask>();
    // The text is 300 high in an area of 100, so 200 can be hidden. At 0 only the lower edge
    // fades, at 5 the upper one is at half strength, at 100 both are full, and at 200 the end is
    // reached and the lower fade is gone.
    for (const auto& [y, fades] : {std::pair{0.0f, Vec2(0, 1)}, {5, {0.5f, 1}}, {100, {1, 1}}, {200, {1, 0}}}) {
        RectTransform::Of(mask.Object()).SetAnchoredPosition({0, y});
        Step();
        EXPECT_EQ(Vec2(mask.Material->GetFloat("_TopMaskAlpha"), mask.Material->GetFloat("_BottomMaskAlpha")), fades);
    }
}

}  // namespace
}  // namespace game
