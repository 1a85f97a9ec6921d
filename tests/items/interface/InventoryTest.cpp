/*
 * Checks what the inventory holds and saves, and how its bar and icons answer to touch. Tests
 * start the shared scene and add entries with Give; Open brings up the bar by its button, and Drop
 * drags an icon from there onto an item in the world. Results are read from the inventory, from
 * the save and from the icons' places. Icons move over time, so steps are left out on purpose
 * where a test wants to catch one on its way.
 */
#include "ItemInterfaceTest.h"
#include "engine/ui/Image.h"
#include "items/inventory/BarInventory.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/InventoryButton.h"
#include "items/inventory/InventoryItem.h"
#include "items/inventory/InventorySlot.h"
#include "items/viewer/ObjectViewer.h"

namespace game {
namespace {

using testing::ElementsAre;

class InventoryTest : public ItemInterfaceTest {
protected:
    static Inventory& Bag() { return *Hub().inventory; }
    static BarInventory& Bar() { return *Bag().BarInv; }
    // Needs an id that has a slot in the bar, since the result is dereferenced at once.
    static InventorySlot& Slot(int id) { return *Bar().GetInventorySlotByItemId(id); }

    static void Give(std::initializer_list<int> ids) {
        // The zoom id is the negated id, so a look at the save shows whether its two lists still
        // run in step.
        for (const int id : ids) Bag().Add(id, /*itemToZoomOnDragId=*/-id, /*doSave=*/true);
        Step();
    }

    // A failed ASSERT leaves only this function, and the calling test goes on. googletest also
    // requires the function to return void for it.
    static void Open() {
        Tap(Hub().InventoryButton->bg->GetRect().ScreenRect().Center());
        StepSeconds(0.5f);
        ASSERT_TRUE(Bag().IsOpen);
    }

    static void Drop(int id, int target) {
        Open();
        Press(PointOf(Slot(id)));
        Slide(PointOf(target));
        Release();
        StepSeconds(1);
    }
};

// The inventory lists the newest entry first, while the save and the bar run from the oldest.
// Removing 8, which was never added, must change nothing. The second round checks the same after a
// restart, and pastIds still has 7 although it was removed.
TEST_F(InventoryTest, KeepsItsThreeOrdersThroughRemovalAndRestart) {
    Start();
    Give({5, 7, 9});
    Bag().Remove(7);
    Bag().Remove(8);
    Give({11});
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_THAT(Bag().ItemIds, ElementsAre(11, 9, 5));
        EXPECT_THAT(Save().inventory.ids, ElementsAre(5, 9, 11));
        EXPECT_THAT(Save().inventory.itemsToZoom, ElementsAre(-5, -9, -11));
        // In units of one slot's distance, three icons centred on the bar stand at -1, 0 and 1.
        const auto x = [](int id) { return Slot(id).Object().LocalPosition().x / Bar().ItemOffset; };
        EXPECT_THAT((std::array{x(5), x(9), x(11)}), ElementsAre(-1, 0, 1));
        Restart();
    }
    Bag().Clear();
    EXPECT_TRUE(Save().inventory.ids.empty() && Save().inventory.itemsToZoom.empty());
    EXPECT_THAT(Save().inventory.pastIds, ElementsAre(5, 7, 9, 11));
}

TEST_F(InventoryTest, ReportsWhatWasHeldBefore) {
    Start();
    const auto add = [](int id) {
        bool wasInBefore = false;
        const int entry = Bag().Add(id, wasInBefore, -1, true);
        return std::pair(entry, wasInBefore);
    };
    EXPECT_EQ(add(5), std::pair(5, false));
    EXPECT_EQ(add(7), std::pair(7, false));
    // A new entry returns its own id, but one already held returns 1, which is where 5 stands in
    // the newest-first order 7, 5. After its removal 5 counts as new again, yet is still reported
    // as held before.
    EXPECT_EQ(add(5), std::pair(1, true));
    Bag().Remove(5);
    EXPECT_EQ(add(5), std::pair(5, true));
    EXPECT_THAT(Save().inventory.pastIds, ElementsAre(5, 7));
}

TEST_F(InventoryTest, AnIdWithoutAnIconTakesNoSlot) {
    Start();
    Give({77, 5});
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("Id (77) not found"));
    // Removing an entry that never got a slot must work and leave the slot of 5 alone.
    Bag().Remove(77);
    EXPECT_EQ(Slot(5).CurrentItem->refId, 5);
}

TEST_F(InventoryTest, AnIconIsUsedUpByItsLastSuccessfulDrop) {
    Start();
    Give({1, 2, 3});
    // This item does not take the entry, so the icon returns to its slot and the drop uses nothing
    // up: 1 still has its single use in the loop below.
    Drop(1, kLeft);
    EXPECT_EQ(Slot(1).CurrentItem->Object().Parent(), Slot(1).slotItem.Get());
    for (const auto& [id, stays] : {std::pair{1, false}, {2, true}, {2, false}, {3, true}, {3, true}}) {
        // Puts the target back, so that the SUCCESS checked below comes from this drop and not
        // from the one before.
        TheItem(kSlot)->SetState(Condition::DEFAULT);
        Drop(id, kSlot);
        EXPECT_EQ(TheItem(kSlot)->State(), Condition::SUCCESS);
        EXPECT_EQ(Bag().IsInInventory(id), stays) << id;
    }
}

// As when a tap on the tile gives something while the icon of a failed drop is still on its way back.
TEST_F(InventoryTest, AnIconShrinkingBackFromAFailedDropCanStillFlyIn) {
    Start();
    Give({1});
    Open();
    const Ref<InventoryItem> icon = Slot(1).CurrentItem;
    Press(PointOf(Slot(1)));
    Slide(PointOf(kLeft));
    Release();
    // Nothing is stepped after the release, which is what makes the icon still be on its way here.
    ASSERT_TRUE(icon->IsShrinking());
    Bar().Peak();
    StepSeconds(4);
    EXPECT_FALSE(icon->IsShrinking());
    EXPECT_EQ(icon->Object().Parent(), Slot(1).slotItem.Get());
    EXPECT_FALSE(PossibleInteractionManager::Check(RuleCondition::IS_DRAGGING_ITEM));
}

TEST_F(InventoryTest, AnIconLeavesTheBarPastEightyPixelsAndATapShowsIt) {
    Start();
    Give({1});
    Open();
    // Whole pixels make the two distances below exactly 80 and 81, on either side of the limit.
    const Vec2 start = glm::round(PointOf(Slot(1)));
    Press(start);
    Slide(start + Vec2(0, 80));
    EXPECT_TRUE(Bag().IsOpen);
    Slide(start + Vec2(0, 81));
    EXPECT_FALSE(Bag().IsOpen);
    Release();
    StepSeconds(1);

    Open();
    Tap(start);
    EXPECT_TRUE(Hub().objectViewer->isShowing);
    EXPECT_FALSE(Bag().IsOpen);
}

TEST_F(InventoryTest, APeekClosesByItselfUnlessAnIconIsTouched) {
    Start();
    Give({1});
    InteractionManager::Instance()->positionOfLastClick = {900, 500, 0};
    Bag().Peak();
    StepSeconds(Bar().ShowHideTime);
    const SceneObject& icon = Slot(1).CurrentItem->Object();
    // At the end of the bar's own opening the icon is still level with the last click, at 500,
    // from where it flies in.
    EXPECT_NEAR(UtilityManager::Instance()->UICamera->WorldToScreenPoint(icon.Position() + kUp).y, 500, 1);
    ASSERT_TRUE(StepUntil([] { return !Bag().IsVisible; }, 3));
    EXPECT_EQ(icon.LocalPosition(), Vec3(0));

    Bag().Peak();
    StepSeconds(1.2f);
    Press(PointOf(Slot(1)));
    // 30 pixels stay below the 80 that would take the icon out of the bar, so this is only a
    // touch, and it is enough to keep the bar open.
    Slide(PointOf(Slot(1)) + Vec2(0, 30));
    Release();
    StepSeconds(3);
    EXPECT_TRUE(Bag().IsOpen);
    Tap({640, 500});
    EXPECT_FALSE(Bag().IsOpen);
}

TEST_F(InventoryTest, AFullBarFollowsTheFingerRunsOnAndStopsAtItsEnd) {
    Start(kPortrait);
    Give({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    Open();
    // Between two icons, so that the press takes hold of the bar and not of an icon.
    const Vec2 gap = (PointOf(Slot(7)) + PointOf(Slot(8))) / 2.0f;
    Press(gap);
    Slide(gap - Vec2(150, 0));
    Release();
    const float released = Bar().SlideOffset();
    // A slide of 150 pixels moves the bar by about 300 of its own units.
    EXPECT_NEAR(released, -300, 35);
    StepSeconds(2);
    EXPECT_LT(Bar().SlideOffset(), released - 50);

    Press(PointOf(Slot(7)));
    Slide(PointOf(Slot(7)) + Vec2(2000, 0));
    Release();
    // However far the finger goes, the bar stops with its oldest icon about 20 pixels from the
    // left edge.
    EXPECT_NEAR(Slot(1).RectTransform()->ScreenRect().x, 20, 5);
}

}  // namespace
}  // namespace game
