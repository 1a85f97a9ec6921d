/*
 * Plays the game through taps, swipes, drags and one key, then reads the outcome from the tile on
 * show, the save, the minimap, the sounds and the notes on tiles coming and going. A test first
 * extends the descriptions in tiles if it needs to, then calls Start, and only then touches
 * anything. World points are projected to the screen before they are pressed, so the same steps
 * work for both screen shapes. Settle lets the movement a gesture set off come to its end before
 * the result is read.
 */
#include "WorldTest.h"
#include "core/audio/AudioManager.h"
#include "engine/audio/Audio.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "items/inventory/BarInventory.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/InventorySlot.h"
#include "ui/UIManager.h"
#include "ui/menu/GameMenu.h"
#include "ui/tutorial/TutorialManager.h"
#include "world/input/InputGeneral.h"
#include "world/navigation/NavigationMinimap.h"
#include "world/navigation/NavigationMinimapTile.h"

#include <numbers>

namespace game {
namespace {

/// Everything here is done with the pointer, in both layouts.
class PlayerControlTest : public WorldTest, public testing::WithParamInterface<IVec2> {
protected:
    // Hides the base's Start, so that a test can't forget the screen size it is run with.
    void Start() { WorldTest::Start(GetParam()); }

    static void TapButton(const char* name) {
        SceneObject* button = Scenes::FindObject(name);
        // Leaves only this helper; the calling test goes on and may report further failures that
        // follow from this one.
        ASSERT_TRUE(button) << name << " is not shown";
        Tap(RectTransform::Of(*button).ScreenRect().Center());
        Settle();
    }

    /// Pulls the room that far along the ground, and keeps hold of it.
    static void Pull(Vec3 travel) {
        // The drag is measured at height 1, from the middle of the room. Release is left to the
        // caller, so a test can look at the tiles, or interfere, in mid-drag.
        Press(OnScreen({0, 1, 0}));
        Slide(OnScreen(Vec3(0, 1, 0) + travel));
    }

    static void SwipePlinth(float pixels) {
        // The front corner of the plinth, about halfway down its side: the two faces towards the
        // player meet there.
        const Vec2 plinth = OnScreen({-4.15f, -0.4f, -4.15f});
        Press(plinth);
        Slide(plinth + Vec2(pixels, 0));
        Release();
        Settle();
    }

    static std::set<Coordinate> SidesOnMinimap() {
        std::set<Coordinate> sides;
        for (const auto square : UIManager::Instance()->navigationMinimap->tiles) {
            // Dividing by the spacing turns a place on the map into whole squares counted from the
            // middle. A visibility of 1 marks a neighbour; the player's own square has 2 and is
            // left out.
            const Vec3 at = square->Object().LocalPosition() / square->distanceInBetween;
            if (RoundToInt(square->Visibility()) == 1) sides.insert({RoundToInt(at.x), RoundToInt(at.y)});
        }
        return sides;
    }

    /// The map's arrows point where the room's buttons to other rooms do, and its dot stands on the player's square.
    static void ExpectTheMapToMatchTheButtons() {
        const auto angleOf = [](Vec2 from, SceneObject& to) {
            const Vec2 way = RectTransform::Of(to).ScreenRect().Center() - from;
            // Numbers the quadrant rather than the angle, so the map and the room may slant
            // differently: 45 degrees gives 0.5 - 0.5 = 0, 135 gives 1, -45 gives -1 and -135
            // gives -2.
            return RoundToInt(std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float> / 90 - 0.5f);
        };
        const NavigationMinimap& map = *UIManager::Instance()->navigationMinimap;
        const Vec2 mapMiddle = RectTransform::Of(map.Object()).ScreenRect().Center();
        // Multisets, because two arrows into the same quadrant must not pass for one.
        std::multiset<int> arrows, buttons;
        int dots = 0;
        for (const auto& square : map.tiles) {
            if (!square->Object().IsActive()) continue;
            if (square->wayMark->Alpha() > 0.5f) arrows.insert(angleOf(mapMiddle, square->wayMark->Object()));
            if (square->hereMark->Alpha() > 0.5f) {
                ++dots;
                EXPECT_EQ(RoundToInt(square->Visibility()), 2);
            }
        }
        SceneObject& ring = *Scenes::FindObject("NavigationButtons");
        const Vec2 roomMiddle = RectTransform::Of(ring).ScreenRect().Center();
        for (const char* name : {"GoUpLeft", "GoUpRight", "GoDownRight", "GoDownLeft"}) {
            if (SceneObject* button = Scenes::FindObject(name)) buttons.insert(angleOf(roomMiddle, *button));
        }
        EXPECT_EQ(dots, 1);
        // Without this, a map with no arrows would match a room with no buttons.
        EXPECT_FALSE(arrows.empty());
        EXPECT_EQ(arrows, buttons);
    }
};

TEST_P(PlayerControlTest, ButtonsTurnAndWalkAndARestartKeepsBoth) {
    Start();
    // Sides are counted from the tile on show: 902 lies at {1, 0} seen from 901, and further down
    // 901 lies at {-1, 0} seen from 902. A turn leaves them alone and changes only which buttons
    // lead there.
    EXPECT_EQ(SidesOnMinimap(), (std::set<Coordinate>{{1, 0}, {0, -1}}));
    EXPECT_FALSE(Scenes::FindObject("GoUpLeft") || Scenes::FindObject("GoDownLeft"));

    ExpectTheMapToMatchTheButtons();

    TapButton("TurnLeft");
    EXPECT_EQ(Orientation(), 1);
    EXPECT_FALSE(Scenes::FindObject("GoUpRight"));
    ExpectTheMapToMatchTheButtons();
    TapButton("GoDownRight");
    EXPECT_EQ(TileOnShow(), 902);
    EXPECT_EQ(SidesOnMinimap(), (std::set<Coordinate>{{-1, 0}}));
    ExpectTheMapToMatchTheButtons();

    Restart();
    EXPECT_EQ(TileOnShow(), 902);
    // Orientation 1 is a quarter turn. It has to survive the restart along with the tile, or
    // GoUpLeft would no longer be the way back to 901.
    EXPECT_EQ(Mover().rotator->RotatedAngle(), 90);
    EXPECT_EQ(SidesOnMinimap(), (std::set<Coordinate>{{-1, 0}}));
    TapButton("GoUpLeft");
    EXPECT_EQ(TileOnShow(), 901);
}

TEST_P(PlayerControlTest, SwipingThePlinthTurnsTheTileUnlessTheSwipeIsShort) {
    Start();
    // The rows build on each other: a swipe to the left adds one, 30 pixels are too few to turn,
    // and the last swipe wraps from 0 to 3.
    for (const auto& [pixels, orientation] : {std::pair(-100.0f, 1), {30.0f, 1}, {100.0f, 0}, {100.0f, 3}}) {
        SwipePlinth(pixels);
        EXPECT_EQ(Orientation(), orientation) << pixels;
        // Compares around the circle, as the rotator may reach orientation 3 by turning back from
        // 0 and so hold -90 instead of 270.
        EXPECT_NEAR(DeltaAngle(Mover().rotator->EffectiveAngle(), orientation * kQuarterTurn), 0, 0.01f);
    }
}

TEST_P(PlayerControlTest, TheTutorialAllowsTheTurnFromThreeToZero) {
    Start();
    // From 3, a swipe to the right would lead to 2, which this phase refuses, and one to the left
    // leads to 0, which it allows. The wrap must count as one step to 0, not as a turn to 4.
    Mover().SetOrientationInstant(3);
    TutorialManager::Instance()->phase = TutorialPhase::ROTATE_TILE_TO_KEY;
    SwipePlinth(100);
    EXPECT_EQ(Orientation(), 3);
    SwipePlinth(-100);
    EXPECT_EQ(Orientation(), 0);
}

TEST_P(PlayerControlTest, TheNeighbourComesFromItsOwnSideAndFollowsTheDrag) {
    Start();
    Pull({-3, 0, 0});
    // The room is pulled towards negative x, so the neighbour has to be on the positive side while
    // the current tile gives way on the other.
    EXPECT_GT(Mover().OtherTileHandler->Object().Position().x, 1);
    EXPECT_LT(Mover().CurrentTileHandler->Object().Position().x, 0);
    Release();
    Settle();
    // Taking the notes also empties them, so the empty string below speaks for the second pull
    // alone.
    EXPECT_EQ(TakeNotes(), "901 leaves, 902 comes, 901 left, 902 came");

    Pull({-3, 0, 0});
    Release();
    Settle();
    EXPECT_EQ(TakeNotes(), "") << "nothing lies further that way";
}

TEST_P(PlayerControlTest, ADragThatRunsBackLeavesExactlyTheShownTilesLoops) {
    const auto loop = [](const std::string& path) {
        Audio::Define(path, 1, /*loops=*/true);
        return fmt::format("  - ModuleSoundEffect: {{Event: '{}', audioEventType: Play}}\n", path);
    };
    // Both tiles share the rain. It must be playing before, during and after the drag, and be
    // listed once, while the clock and the fridge replace each other.
    tiles[901] += "modules:\n" + loop("event:/clock") + loop("event:/rain");
    tiles[902] += "modules:\n" + loop("event:/fridge") + loop("event:/rain");
    Start();
    // Far enough to bring in the neighbour and its sounds, but too short to walk there, so letting
    // go runs the drag back.
    Pull({-1.2f, 0, 0});
    EXPECT_THAT(AudioManager::Instance()->LoopingPaths(), testing::ElementsAre("event:/fridge", "event:/rain"));
    Release();
    Settle();
    EXPECT_EQ(TakeNotes(), "901 leaves, 902 comes, 902 stays away, 902 left");
    EXPECT_THAT(AudioManager::Instance()->LoopingPaths(), testing::ElementsAre("event:/clock", "event:/rain"));
    // A drag that ran back must leave no trace: the save still names the first tile, and the next
    // drag is allowed.
    EXPECT_EQ(Save().location.coord, Coordinate(0, 0));
    EXPECT_TRUE(Rules().CanUserDragTransitionTile.Check());
}

TEST_P(PlayerControlTest, ADragStopsWhenSomethingForbidsIt) {
    Start();
    Pull({-3, 0, 0});
    // The same pull ends in 902 when nothing interferes. Here the cutscene starts while the
    // pointer is still down, and the later release must not finish the walk.
    UIManager::Instance()->StartCutscene();
    Settle();
    Release();
    EXPECT_EQ(TileOnShow(), 901);
}

TEST_P(PlayerControlTest, AnItemLetGoWhileInteractionIsForbiddenDoesNotStickToThePointer) {
    tiles[901] += "children: [{use: items/pick-up, model: {box: 1}, with: {id: 90101, text: Places.WrensRoom}}]";
    Start();
    Inventory& inventory = *UIManager::Instance()->inventory;
    inventory.Add(90101, -1, /*doSave=*/true);
    inventory.Show();
    StepSeconds(1);
    const Vec3 icon = inventory.BarInv->GetInventorySlotByItemId(90101)->Object().Position();
    // The icon is drawn by the interface's own camera, so it has to be projected with that one and
    // not with the camera of the room.
    Press(UtilityManager::Instance()->UI3DCamera->WorldToScreenPoint(icon));
    Slide(Screen::Size() / 2.0f);
    const InputGeneral& input = *InteractionManager::Instance()->currentInput;
    // Were nothing being dragged at this point, the last check would pass without having tested
    // anything.
    ASSERT_TRUE(input.IsDraggingItem());

    UIManager::Instance()->StartCutscene();
    // The release comes when interaction is already forbidden, so it can't be handled as a normal
    // drop, and the drag still has to end.
    Release();
    EXPECT_TRUE(StepUntil([&] { return !input.IsDraggingItem(); }, 2));
}

TEST_P(PlayerControlTest, AUsedDoorGetsAButton) {
    tiles[901] += Portal(90101, "interactionString: Loft, transitionType: DIRECTION, transitionInt: 0");
    Start();
    // The portal names a direction, but its button appears only after the player has gone through
    // once. After the return to 901 the button leads to 911, as the door did.
    EXPECT_FALSE(Scenes::FindObject("GoUpLeft"));
    TapMiddle();
    Settle();
    EXPECT_EQ(Save().location.world, "Loft");
    Go(901);
    TapButton("GoUpLeft");
    EXPECT_EQ(TileOnShow(), 911);
}

TEST_P(PlayerControlTest, ThePauseMenuOpensOnEscapeAndHoldsThePlayer) {
    Start();
    InputFeed::SetKey(Key::Escape, true);
    // The key stays down for many frames, and the menu has to be open at the end of them, not
    // toggled by each.
    StepSeconds(1);
    InputFeed::SetKey(Key::Escape, false);
    EXPECT_TRUE(UIManager::Instance()->gameMenu->IsOpen);
    EXPECT_FALSE(Rules().CanUserInteractWithItems.Check() || Rules().IsTurnClickAllowed.Check());
}

TEST_P(PlayerControlTest, AFingertipOnOrAroundThePlinthTurnsTheTile) {
    Start();
    const InputGeneral& input = *InteractionManager::Instance()->currentInput;
    const Vec2 screen = Screen::Size();
    // A twelfth of the shorter side, so the tolerance grows with the screen in both layouts.
    const float fingertip = std::min(screen.x, screen.y) / 12;
    constexpr float kEdge = 4.15f, kDepth = 0.78f;
    // Along both faces in front, from one side corner to the other, below them, and beyond the side corners.
    for (const float along : {-kEdge, -2.0f, 0.0f, 2.0f, kEdge}) {
        // The two points coincide at the front corner for -kEdge and are the two side corners for
        // +kEdge. That is why only +kEdge gets the extra point, half a fingertip further out to
        // its own side.
        for (const Vec3& top : {Vec3(-kEdge, 0, along), Vec3(along, 0, -kEdge)}) {
            const Vec2 middle = Lerp(OnScreen(top), OnScreen(top - Vec3(0, kDepth, 0)), 0.5f);
            std::vector<Vec2> points{middle, OnScreen(top - Vec3(0, kDepth, 0)) - Vec2(0, fingertip)};
            if (along == kEdge)
                points.push_back(middle + Vec2(middle.x < screen.x / 2 ? -fingertip : fingertip, 0) / 2.0f);
            for (const Vec2& point : points) {
                // An interface element under the point would take the press before the plinth
                // could, so the area alone doesn't prove that the tile turns.
                EXPECT_FALSE(EventSystem::Raycast(point)) << point.x << ", " << point.y;
                EXPECT_EQ(input.GetScreenArea(point), InputGeneral::ScreenArea::ROTATE) << point.x << ", " << point.y;
            }
        }
    }
}

// Each test runs once per layout, and the layout's name ends the test's name. A third size would
// need a name of its own here, as names must be unique.
INSTANTIATE_TEST_SUITE_P(, PlayerControlTest, testing::Values(kLandscape, kPortrait),
                         [](const auto& run) { return run.param == kPortrait ? "Portrait" : "Landscape"; });

}  // namespace
}  // namespace game
