#include "ContentTest.h"
#include "engine/scene/Frame.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "items/balloons/Balloon.h"
#include "items/balloons/FloatingBalloons.h"
#include "world/input/InputGeneral.h"

namespace game {
namespace {

/// The house itself, tapped where things are drawn.
class HousePickingTest : public ContentTest, public testing::WithParamInterface<IVec2> {
protected:
    void StartOn(int tileId, int orientation) {
        StartIn(tileId == 257   ? "HouseNew-1-room"
                : tileId == 254 ? "HouseNew-2-upstairs"
                                : "HouseNew-3-downstairs",
                GetParam());
        Go(tileId);
        const auto mayTurn = [] { return Rules().IsTurnButtonVisible.Check(); };
        if (!StepUntil(mayTurn, 1)) CloseMonologue();
        ASSERT_TRUE(StepUntil(mayTurn, 2));
        // Turned as a player turns it, so that the buttons follow.
        for (int turn = 0; turn < 4 && Orientation() != orientation; ++turn) {
            SceneObject* button = Scenes::FindObject("TurnLeft");
            ASSERT_TRUE(button);
            Tap(RectTransform::Of(*button).ScreenRect().Center());
            Settle();
        }
        ASSERT_EQ(Orientation(), orientation) << GetParam().x;
        StepSeconds(1);
    }

    static void CloseMonologue() {
        Ui().TileMonologue()->ForceHide(false, 0);
        StepSeconds(1);
    }

    /// What a tap at that point of the tile would reach; 0 for nothing.
    static int ItemAt(Vec3 onTile) {
        InputGeneral& input = *InteractionManager::Instance()->currentInput;
        bool ignored = false, blocker = false;
        const Vec3 world = UtilityManager::Instance()->GetCurrentTile()->Object().TransformPoint(onTile);
        InputFeed::MovePointer(OnScreen(world));
        Step();
        const Ref<InteractableItem> item = input.GetInteractableItem(ignored, blocker, OnScreen(world));
        const Item* asItem = item.As<Item>().Get();
        return asItem ? asItem->itemId : 0;
    }
};

TEST_P(HousePickingTest, TheFloorBesideTheGlobeIsTheFloorAndItsBallIsTheGlobe) {
    StartOn(257, 0);
    for (const Vec3& floor : {Vec3(1, 0.02f, -0.1f), Vec3(0, 0.02f, 0.8f), Vec3(0.6f, 0.02f, -0.75f)}) {
        EXPECT_NE(ItemAt(floor), 25716) << floor.x << ", " << floor.z;
    }
    EXPECT_EQ(ItemAt({0, 1.9f, -0.1f}), 25716);
    EXPECT_EQ(ItemAt({-0.5f, 2.2f, -0.1f}), 25716);
}

TEST_P(HousePickingTest, TheOpenCupboardUnderTheStairsIsStillTheCupboard) {
    StartOn(264, 0);
    EXPECT_EQ(ItemAt({2.9f, 1.5f, 2.12f}), 26404);
    Use(26404);
    Ui().floatingBalloon->ForceHide();
    StepSeconds(1);
    for (const Vec3& inside : {Vec3(2.9f, 1, 2.3f), Vec3(3.3f, 1.9f, 2.2f)}) EXPECT_EQ(ItemAt(inside), 26404);
    EXPECT_EQ(ItemAt({1, 1.6f, 2.95f}), 26401);
}

TEST_P(HousePickingTest, TheStairsButtonLeavesTheClockFree) {
    for (int orientation = 0; orientation < 4; ++orientation) {
        StartOn(264, orientation);
        StepSeconds(2);
        SceneObject* button = Scenes::FindObject("StairsUp");
        ASSERT_TRUE(button && button->IsActive()) << orientation;
        for (const float height : {3.45f, 3.2f, 2.9f}) {
            const Vec3 clock =
                UtilityManager::Instance()->GetCurrentTile()->Object().TransformPoint({3.4f, height, 0.25f});
            EXPECT_FALSE(EventSystem::Raycast(OnScreen(clock))) << orientation << " at " << height;
            EXPECT_EQ(ItemAt({3.4f, height, 0.25f}), 26402) << orientation << " at " << height;
        }
        Frame::Shutdown();
    }
}

TEST_P(HousePickingTest, WrensDoorOnTheLandingShowsAsAWayOut) {
    for (const int orientation : {1, 2}) {
        StartOn(254, orientation);
        StepSeconds(2);
        SceneObject* button = Scenes::FindObject("Doorway");
        ASSERT_EQ(button && button->IsActive(), orientation == 2) << orientation;
        if (orientation == 2) {
            Tap(RectTransform::Of(*button).ScreenRect().Center());
            Settle();
            EXPECT_EQ(TileOnShow(), 259);
        }
        Frame::Shutdown();
    }
}

INSTANTIATE_TEST_SUITE_P(, HousePickingTest, testing::Values(kLandscape, kPortrait),
                         [](const auto& info) { return info.param == kLandscape ? "Landscape" : "Portrait"; });

}  // namespace
}  // namespace game
