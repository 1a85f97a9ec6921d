/*
 * Plays close-ups from the first tap to the restored save, once with windows in slots (landscape)
 * and once with a full menu (portrait). Most tests load the same tray, key and box, take the key
 * out of the tray's window and drop it on the box or its lid. The helpers turn an item into a
 * point on the screen, so that the tests go through real taps and drags. Time moves only when a
 * test steps it, so the waits decide whether a move or fade has ended. Later tests cover quick
 * taps, shared camera rigs and close-ups that end with their state.
 */
#include "core/platform/PlatformManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "items/ItemsTest.h"
#include "items/balloons/CollapsedBalloon.h"
#include "items/zoom/IZoom.h"
#include "items/zoom/ZoomDiscoveryManager.h"
#include "ui/buttons/CloseButton.h"

namespace game {

namespace {

/// A tray with a key on it, and across the room a box that the key opens.
constexpr const char* kKeyAndBox = R"(
- use: items/close-up
  with: {id: 29001, text: Test.pages}
  model: {box: [1.5, 0.2, 1.5]}
  at: [-2, 0, 2]
  children: [{use: items/pick-up, with: {id: 29002, text: Test.a}, model: {box: 0.3}, at: [0, 0.2, 0]}]
- use: items/close-up
  with: {id: 29003, text: Test.a, instead: [{text: Test.b, when: {state: SUCCESS, of: 29004}}], from: Right}
  model: {box: 1}
  at: [2, 0, -2]
  children: [{use: items/takes, with: {id: 29004, takes: 29002, turn: [90, 0, 0]}, model: {box: [1, 0.2, 1]}, at: [0, 1, 0]}]
- {use: items/takes, with: {id: 29005, takes: 7}, model: {box: 1}, at: [-2, 0, -2]}
)";

class CloseUpsTest : public ItemsTest {
protected:
    static PortraitZoomMenu& Menu() { return *Ui().PortraitZoomMenu; }
    // The slot's id is built like a module id: item 29001 gives 29001 * 100 + 20 = 2900120. The
    // item must have been opened as a landscape close-up, as the result is dereferenced.
    static Container& SlotOf(int itemId) { return *Ui().currentLayout->GetContainer(itemId * 100 + 20); }
    static Vec2 CentreOf(const Component& part) { return RectTransform::Of(part.Object()).ScreenRect().Center(); }

    // Finds where an item is seen inside a window's picture. AreaOf answers in fractions of the
    // window, so they are scaled by its size and moved by its corner: a centre of (0.5, 0.2) in a
    // window of 400 by 300 at (100, 50) gives (300, 110).
    static Vec2 InWindow(const LayoutZoom& window, int itemId) {
        const Rect picture = window.ScreenRect();
        return picture.Min() + picture.Size() * window.AreaOf({&ItemOf(itemId), {}}).Center();
    }

    static void TapAndWait(Vec2 point, float seconds = 1) {
        Tap(point);
        StepSeconds(seconds);
    }

    // Drags an item out of the bag, which must already hold it, since its slot is looked up and
    // dereferenced. The wait after Show() lets the bar reach its place before the slot's centre is
    // read; the one after Release() lets the effects of the drop play.
    static void Drag(int heldId, Vec2 to) {
        Ui().inventory->Show();
        StepSeconds(1);
        Press(CentreOf(*Ui().inventory->BarInv->GetInventorySlotByItemId(heldId)));
        Slide(to);
        Release();
        StepSeconds(1.5f);
    }
};

}  // namespace

TEST_F(CloseUpsTest, InLandscapeTheKeyIsFoundUsedAndAllIsAsLeft) {
    Start(kKeyAndBox);
    TapItem(29001);
    Container& tray = SlotOf(29001);
    EXPECT_EQ(tray.balloon->text(), "One.");
    // A tap on the balloon turns the page; after the last page it folds the balloon into the small
    // one, and a tap on that brings it back.
    TapAndWait(CentreOf(*tray.balloon));
    EXPECT_EQ(tray.balloon->text(), "Two.");
    TapAndWait(CentreOf(*tray.balloon));
    EXPECT_TRUE(tray.collapsedBalloon->isShowing && !tray.balloon->isShowing);
    TapAndWait(CentreOf(*tray.collapsedBalloon));
    EXPECT_TRUE(tray.balloon->isShowing);

    TapAndWait(InWindow(*tray.layoutZoom, 29002));
    CloseViewer();
    // 29005 takes 7 and not the key, so this drop is refused and one of the failure lines is said.
    Drag(29002, OnScreen(ItemOf(29005).Focus().Position()));
    EXPECT_THAT(Language::GetItem("General.inventory-failure")->values, testing::Contains(Said()));
    // The failure line has to go first, so that its balloon is not in the way of the next tap.
    ASSERT_TRUE(StepUntil([] { return Said().empty(); }));
    StepSeconds(1);

    // This item has `from: Right`, so the tile turns to side 1 before the window opens, which
    // needs the longer wait.
    TapItem(29003, 2);
    EXPECT_EQ(Orientation(), 1);
    Drag(29002, InWindow(*SlotOf(29003).layoutZoom, 29004));
    EXPECT_FALSE(Holds(29002));

    // The tile is left on side 3, apart from the side 1 on which the box was opened. After the
    // restart both must come back: the view at 3 and the slot's own worldOrientation at 1.
    Mover().SetOrientationInstant(3);
    Restart();
    EXPECT_EQ(Orientation(), 3);
    EXPECT_TRUE(SlotOf(29001).isShowing && SlotOf(29003).isShowing);
    EXPECT_EQ(SlotOf(29003).worldOrientation, 1);
    // The lid is in SUCCESS now, so the `instead` text with that check replaces Test.a.
    EXPECT_EQ(SlotOf(29003).localizationItem, Language::GetItem("Test.b"));
    EXPECT_NEAR(ItemOf(29004).Object().LocalEuler().x, 90, 0.1f);
    EXPECT_FALSE(ItemOf(29002).IsInReach());
}

TEST_F(CloseUpsTest, InPortraitTheSameIsDoneInTheMenuAndTheRing) {
    Start(kKeyAndBox, kPortrait);
    const Camera& camera = *UtilityManager::Instance()->worldCamera;
    // Kept to show that closing the menu brings the room's camera back to exactly where it was.
    const Vec3 home = camera.Object().Position();
    TapItem(29001, 2);
    EXPECT_EQ(Menu().ZoomText->Content(), "One.");
    // Unlike the balloon, the button goes round: after the last page it returns to the first.
    for (const char* page : {"Two.", "One."}) {
        TapAndWait(RectTransform::Of(*Menu().NextTextButton).ScreenRect().Center());
        EXPECT_EQ(Menu().ZoomText->Content(), page);
    }
    TapAndWait(InWindow(*Menu().ZoomLayout, 29002));
    CloseViewer();
    // Closing has to come before the next TapItem, which aims at a place in the room.
    Menu().Close(true);
    StepSeconds(1);
    EXPECT_LT(glm::distance(camera.Object().Position(), home), 0.001f);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 12.25f);

    TapItem(29003, 2);
    Drag(29002, InWindow(*Menu().ZoomLayout, 29004));
    EXPECT_EQ(Menu().ZoomText->Content(), "Second.");

    // After the restart the ring has to offer the close-ups from the save.
    Restart();
    auto& ring = *ZoomDiscoveryManager::Instance();
    ring.SetVisible(true, /*instant=*/false);
    StepSeconds(1);
    // Two close-ups were opened, 29001 and 29003, so pictures 0 and 1 are filled and button 2
    // stays hidden.
    EXPECT_TRUE(ring.imagesToFill[1]->texture && !ring.buttons[2]->Object().IsActive());
    // Button 0 leads back to the first one found, 29001, and the ring shuts itself on the way.
    TapAndWait(CentreOf(*ring.buttons[0]), 2);
    EXPECT_TRUE(Menu().IsShowing(*ItemOf(29001).Mods().moduleZoom));
    EXPECT_FALSE(ring.IsOpen());
}

TEST_F(CloseUpsTest, InPortraitTheOpenBagKeepsTheCloseButtonOffItsLastSlot) {
    Start(kKeyAndBox, kPortrait);
    TapItem(29001, 2);
    TapAndWait(InWindow(*Menu().ZoomLayout, 29002));
    CloseViewer();
    const SceneObject& close = Ui().GeneralCloseButton->Object();
    // The viewer is gone but the menu is still open, so the button is still needed.
    EXPECT_TRUE(close.IsActive());
    Ui().inventory->Show();
    StepSeconds(1);
    // The button gives way only while the bag is open; it comes back after Hide() because the menu
    // still wants it.
    EXPECT_FALSE(close.IsActive());
    Ui().inventory->Hide();
    StepSeconds(1);
    EXPECT_TRUE(close.IsActive());
}

TEST_F(CloseUpsTest, AWindowWithThingsToTapWearsAMarkThatAPictureAloneDoesNot) {
    Start(std::string(kKeyAndBox) + R"(
- {use: items/close-up, with: {id: 29006, text: Test.a}, model: {box: 1}, at: [2, 0, 2]})");
    // Reads the landscape slot, so an item has to be tapped open before it is asked about.
    const auto marked = [](int itemId) { return SlotOf(itemId).layoutZoom->tapsMark->IsActive(); };
    TapItem(29001);
    TapItem(29006);
    EXPECT_TRUE(marked(29001));
    EXPECT_FALSE(marked(29006));
    // Once the key has been taken, the tray holds nothing more.
    TapAndWait(InWindow(*SlotOf(29001).layoutZoom, 29002));
    CloseViewer();
    EXPECT_FALSE(marked(29001));
}

TEST_F(CloseUpsTest, ADropOnTheThingInTheRoomReachesWhatItHolds) {
    Start(kKeyAndBox);
    // Offer makes its own dragged object, so the key need not be picked up first. The drop is
    // aimed at the box, but the lid 29004 is the one that takes it.
    EXPECT_TRUE(Offer(29002, 29003));
    EXPECT_EQ(ItemOf(29004).State(), Condition::SUCCESS);
    // With the lid served, nothing in the box wants an item any more, so the box stops being a
    // target as well.
    EXPECT_FALSE(ItemOf(29003).IsDragTarget());
}

TEST_F(CloseUpsTest, ADropOnTheThingInItsOwnWindowReachesWhatItHolds) {
    Start(kKeyAndBox);
    TapItem(29001);
    TapAndWait(InWindow(*SlotOf(29001).layoutZoom, 29002));
    CloseViewer();
    TapItem(29003);
    const LayoutZoom& window = *SlotOf(29003).layoutZoom;
    // Low in the window the box is seen, not its lid.
    const Vec2 onTheBox{0.5f, 0.2f};
    // Guards the test's own setup: if this point were on the lid, the drop would hit 29004
    // directly and show nothing about passing it on.
    ASSERT_FALSE(window.AreaOf({&ItemOf(29004), {}}).Contains(onTheBox));
    Drag(29002, window.ScreenRect().Min() + window.ScreenRect().Size() * onTheBox);
    EXPECT_EQ(ItemOf(29004).State(), Condition::SUCCESS);
}

TEST_F(CloseUpsTest, APressOnTheBareRoomFoldsACaptionAway) {
    Start(kKeyAndBox);
    TapItem(29001);
    Container& tray = SlotOf(29001);
    ASSERT_TRUE(tray.balloon->isShowing);
    // The middle of the room is free, as the things stand at 2 or -2 on both axes. The press folds
    // the caption, but the window itself stays open.
    TapAndWait(OnScreen(Vec3(0, 0, 0)));
    EXPECT_TRUE(tray.collapsedBalloon->isShowing && !tray.balloon->isShowing);
    EXPECT_TRUE(tray.isShowing);
}

TEST_F(CloseUpsTest, OnlyOneBalloonIsOpenHoweverQuickTheTaps) {
    Start(kKeyAndBox);
    // The second tap comes 0.05 seconds after this one, while the first window is still on its way
    // in.
    TapItem(29001, 0.05f);
    TapItem(29003, 2);
    EXPECT_FALSE(SlotOf(29001).balloon->Object().IsActive());
    EXPECT_TRUE(SlotOf(29003).balloon->Object().IsActive());
}

TEST_F(CloseUpsTest, ThePortraitMenuIgnoresCallsBeforeItsFirstCloseUp) {
    Start(kKeyAndBox, kPortrait);
    bool done = false;
    Menu().EnableNextTextButton(true);
    // No time is stepped before the check, so the callback has to run at once, even with nothing
    // open to close.
    Menu().Close(true, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(Menu().IsZooming() || Menu().NextTextButton->IsActiveSelf());
}

TEST_F(CloseUpsTest, AStillWindowLeavesItsFormerRigAlone) {
    Start(R"(
- {use: items/close-up, with: {id: 29001, zoom: {AnimateContents: false}}, model: {box: 1}}
- {use: items/close-up, with: {id: 29002}, model: {box: 1}, at: [3, 0, -3]})");
    TapItem(29001, 0.1f);
    // Taken early, because a window with AnimateContents off gives its rig back once the picture
    // is there, as the check a second later shows.
    const auto rig = SlotOf(29001).layoutZoom->Rig();
    StepSeconds(1);
    EXPECT_FALSE(SlotOf(29001).layoutZoom->Rig());

    TapItem(29002);
    // Hiding and showing makes the second window ask for a rig again until it gets the one that
    // the first gave back. The bound of 20 keeps the test from hanging; if the rig never comes,
    // the comparison below fails.
    for (int i = 0; i < 20 && SlotOf(29002).layoutZoom->Rig() != rig; ++i) {
        SlotOf(29002).Hide();
        SlotOf(29002).Show();
    }
    // The first window no longer has a rig, so hiding it must not switch off the camera that the
    // second now uses.
    SlotOf(29001).Hide();
    StepSeconds(1);
    EXPECT_EQ(SlotOf(29002).layoutZoom->Rig(), rig);
    EXPECT_TRUE(rig->ZoomCamera()->IsActiveAndEnabled());
}

TEST_F(CloseUpsTest, ACloseUpThatEndsWithItsStateIsGoneForGood) {
    Start(R"(
- use: items/close-up
  with: {id: 29001, zoom: {hideWhenConditionChanges: true}}
  model: {box: 1}
  modules: [ModuleInteraction: {condition: SUCCESS}])");
    TapItem(29001);
    EXPECT_EQ(Save().containerIds.size(), 1u);
    ItemOf(29001).SetState(Condition::SUCCESS);
    // Showing the layout again must not bring back a window whose state has ended, nor may it stay
    // in the save.
    Ui().ShowLayout();
    EXPECT_FALSE(SlotOf(29001).isShowing);
    EXPECT_TRUE(Save().containerIds.empty());
}

TEST_F(CloseUpsTest, ObjectsStandInASlotAndDetailsOpenTheViewer) {
    Start(R"(
- {Item: 29001, model: {box: 1}, modules: [ModuleInteraction: OBJECT, ModuleMonologue: Test.a]}
- {Item: 29002, model: {box: 1}, at: [3, 0, -3], inventory: {id: 29002, icon: false}, modules: [ModuleInteraction: DETAIL]})");
    TapItem(29001);
    // An OBJECT item goes into a slot of the layout and remembers which one; ModuleMonologue adds
    // the balloon there.
    const auto slot = ItemOf(29001).layoutContainer;
    EXPECT_TRUE(slot->layoutItem->isShowing && slot->balloon->isShowing);
    TapItem(29002);
    EXPECT_EQ(Ui().objectViewer->GetCurrent()->MasterItem(), &ItemOf(29002));
}

namespace {

/// A tray with a letter on it, and across the room a cup that says something.
constexpr const char* kTrayAndCup = R"(
- use: items/close-up
  with: {id: 29001, text: Test.pages}
  model: {box: [1.5, 0.2, 1.5]}
  at: [-2, 0, 2]
  children: [{use: items/view, with: {id: 29002, text: Test.a}, model: {box: 0.3}, at: [0, 0.2, 0]}]
- {use: items/says, with: {id: 29006, text: Test.b}, model: {box: 1}, at: [2, 0, -2]}
)";

// Takes the screen as its parameter, so that a TEST_P runs once in landscape and once in portrait.
class QuickTapTest : public CloseUpsTest, public testing::WithParamInterface<IVec2> {
protected:
    /// Taps the cup in the room so soon after that the last thing has not yet faded, and hears what it says.
    static std::string TapCupAtOnce() {
        // Much shorter than the usual second, so the tap falls into the fade. If it is swallowed,
        // the result is an empty string.
        StepSeconds(0.05f);
        Tap(OnScreen(ItemOf(29006).Focus().Position()));
        StepSeconds(1);
        return Said();
    }

    // Void because ASSERT_TRUE demands it. A failed check leaves only this helper, and the test
    // that called it runs on.
    static void TapCloseButton() {
        ASSERT_TRUE(Ui().GeneralCloseButton->Object().IsActive());
        Tap(CentreOf(*Ui().GeneralCloseButton));
    }

    static LayoutZoom& Window() {
        return PlatformManager::IsPortrait() ? *Menu().ZoomLayout : *SlotOf(29001).layoutZoom;
    }
};

}  // namespace

TEST_P(QuickTapTest, TheFirstTapAfterTheViewerClosesIsHeard) {
    Start(kTrayAndCup, GetParam());
    TapItem(29001, 2);
    TapAndWait(InWindow(Window(), 29002), 2);
    ASSERT_TRUE(Ui().objectViewer->isShowing);
    TapCloseButton();
    // In portrait the menu still covers the room behind the viewer, so a second tap has to close
    // it before the cup can be reached.
    if (PlatformManager::IsPortrait()) {
        StepSeconds(1);
        TapCloseButton();
    }
    EXPECT_EQ(TapCupAtOnce(), "Second.");
}

// A plain TEST_F on the fixture with a parameter: GetParam() may not be called here, so the screen
// is named outright.
TEST_F(QuickTapTest, InPortraitTheCloseButtonTakesATapRightAfterTheViewerCloses) {
    Start(kTrayAndCup, kPortrait);
    TapItem(29001, 2);
    TapAndWait(InWindow(Window(), 29002), 2);
    TapCloseButton();
    StepSeconds(0.25f);
    TapCloseButton();
    StepSeconds(1);
    EXPECT_FALSE(Menu().IsOpen());
}

TEST_P(QuickTapTest, TheFirstTapAfterABalloonClosesIsHeard) {
    Start(kTrayAndCup, GetParam());
    TapItem(29006, 1);
    ASSERT_EQ(Said(), "Second.");
    Tap(CentreOf(*Ui().floatingBalloon));
    // Checked before any time is stepped: the balloon must be gone at once, so the words heard
    // next come from the new tap and not from the old one.
    ASSERT_FALSE(Ui().floatingBalloon->IsShowing());
    EXPECT_EQ(TapCupAtOnce(), "Second.");
}

// The suite has no prefix, and the lambda turns each screen into a readable ending. The endings
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, QuickTapTest, testing::Values(kLandscape, kPortrait),
                         [](const auto& info) { return info.param == kLandscape ? "Landscape" : "Portrait"; });

}  // namespace game
