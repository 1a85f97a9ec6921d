/*
 * Starts the named worlds in landscape and in portrait, projects points of a room onto the screen
 * and asks the current input which item a tap there would reach. StartOn picks the world for a
 * tile, travels there and turns the room; ItemAt and Answers then move the pointer and query the
 * input held by InteractionManager. Two tables drive the broad checks: items that must answer from
 * some side of their room, and buttons that must show from given sides only. A test that visits
 * several rooms or sides calls Frame::Shutdown before it starts the next run.
 */
#include "ContentTest.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Frame.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "items/MeshObject.h"
#include "items/authoring/ModelBounds.h"
#include "items/balloons/Balloon.h"
#include "items/balloons/FloatingBalloons.h"
#include "world/input/InputGeneral.h"

namespace game {
namespace {

/// The house itself, tapped where things are drawn.
class HousePickingTest : public ContentTest, public testing::WithParamInterface<IVec2> {
protected:
    // Leaves the game on the tile, turned to the orientation, with the turn button allowed. It
    // polls the button's own visibility rule and, after each wait that fails, closes the monologue
    // that may be holding the room. The fatal assertions return from this helper alone, so a
    // caller still runs on after one fails, with the failure recorded.
    void StartOn(int tileId, int orientation) {
        StartIn(WorldOf(tileId), GetParam());
        Go(tileId);
        const auto mayTurn = [] { return Rules().IsTurnButtonVisible.Check(); };
        // The basement's first arrival plays its cutscene before the room may be turned.
        for (int second = 0; second < 10 && !StepUntil(mayTurn, 1); ++second) CloseMonologue();
        // The loop above also ends when its ten tries are used up, so this last wait turns a room
        // that stays locked into a failure before any turning is tried.
        ASSERT_TRUE(StepUntil(mayTurn, 2));
        // Each pass taps once and reads the orientation again, so it does not matter which way the
        // button turns the room. With four orientations, four taps are enough to come full circle,
        // and the cap ends the loop if the wanted one is not reached.
        for (int turn = 0; turn < 4 && Orientation() != orientation; ++turn) TurnOnce();
        ASSERT_EQ(Orientation(), orientation) << GetParam().x;
        StepSeconds(1);
    }

    // Maps a tile to the world that has to be started before Go can reach it. Tiles without a
    // case, such as 250, 252 and 262 to 266, fall through to the downstairs world, so a new tile
    // from any other world needs a case of its own here.
    static std::string WorldOf(int tileId) {
        switch (tileId) {
            case 251:
            case 253:
            case 257:
            case 259: return "HouseNew-1-room";
            case 254:
            case 256:
            case 258:
            case 260:
            case 261: return "HouseNew-2-upstairs";
            case 507:
            case 510:
            case 528:
            case 511:
            case 503:
            case 512: return "App-main-entrance";
            case 520:
            case 521:
            case 530: return "App-building-entrance";
            case 523:
            case 524: return "App-basement-base";
            case 526: return "App-basement-laundry";
            case 605:
            case 607:
            case 608: return "Treehouse-in";
            case 601: return "Treehouse-out-bridge";
            case 301:
            case 302:
            case 303:
            case 304: return "Suburbs-garden";
            case 310:
            case 313:
            case 316:
            case 317: return "Suburbs-street";
            case 320: return "Suburbs-school";
            case 701:
            case 703:
            case 705:
            case 706:
            case 708:
            case 711:
            case 712:
            case 713:
            case 719: return "Hosp-main";
            case 525: return "App-elevator";
            case 731: return "Hosp-crypt";
            case 743: return "Hosp-patientroom-mother";
            case 704:
            case 707:
            case 709:
            case 715: return "Hosp-main";
            case 730: return "Hosp-crypt";
            default: return "HouseNew-3-downstairs";
        }
    }

    /// Turned as a player turns it, so that the buttons follow.
    static void TurnOnce() {
        SceneObject* button = Scenes::FindObject("TurnLeft");
        ASSERT_TRUE(button);
        // The tap goes to the middle of the button's rectangle on screen rather than to a method
        // of the room, so a button that is covered or misplaced shows up as a wrong orientation in
        // StartOn.
        Tap(RectTransform::Of(*button).ScreenRect().Center());
        Settle();
    }

    static void CloseMonologue() {
        // Hiding takes effect through the running game, so a second is stepped before the caller
        // looks at the room again.
        Ui().TileMonologue()->ForceHide(false, 0);
        StepSeconds(1);
    }

    /// Whether a tap somewhere inside what the item covers reaches it; notes down what the middle reached if not.
    static bool Answers(int id, std::string& reached) {
        // Samples the collider's world box at 27 points, three fractions along each axis, and
        // stops at the first one whose tap yields this id. The fractions keep clear of the box's
        // faces: on an axis from 0 to 2 they give 1, 0.6 and 1.4. An item without a mesh object or
        // collider counts as not answering and leaves the note untouched.
        const Item& item = ItemById(id);
        const Collider* collider = item.meshObject ? item.meshObject->coll.Get() : nullptr;
        if (!collider) return false;
        const Bounds bounds = collider->WorldBounds();
        InputFeed::MovePointer(OnScreen(bounds.Center()));
        Step();
        for (const float x : {0.5f, 0.3f, 0.7f}) {
            for (const float y : {0.5f, 0.3f, 0.7f}) {
                for (const float z : {0.5f, 0.3f, 0.7f}) {
                    // The multiplication works axis by axis, so each fraction scales its own side
                    // of the box. The first point tried is the exact middle, as 0.5 leads each
                    // list.
                    const Vec3 at = bounds.min + (bounds.max - bounds.min) * Vec3(x, y, z);
                    InputGeneral& input = *InteractionManager::Instance()->currentInput;
                    bool ignored = false, blocker = false;
                    InputFeed::MovePointer(OnScreen(at));
                    const Ref<InteractableItem> hit = input.GetInteractableItem(ignored, blocker, OnScreen(at));
                    // What the input returns need not be an Item, so the cast has to succeed
                    // before the ids are compared.
                    const Item* asItem = hit.As<Item>().Get();
                    if (asItem && asItem->itemId == id) return true;
                }
            }
        }
        // Appended rather than assigned, so an item tried from several sides collects one id per
        // failed side. The probe is made at the item's focus, and adds 0 where no item was hit.
        reached += " " + std::to_string(ItemAtWorld(item.Focus().Position()));
        return false;
    }

    /// What a tap at that point of the tile would reach; 0 for nothing.
    static int ItemAt(Vec3 onTile) {
        // The point is given in the tile's own space and moved into the world here, so the same
        // numbers name the same spot of the room wherever the tile lies.
        return ItemAtWorld(UtilityManager::Instance()->GetCurrentTile()->Object().TransformPoint(onTile));
    }

    // Moves the pointer to the projected point and steps the game before asking, so that the input
    // is queried with the pointer already in place. A hit on something that is not an Item gives
    // 0, just like no hit, so a result of 0 cannot tell the two apart.
    static int ItemAtWorld(Vec3 world) {
        InputGeneral& input = *InteractionManager::Instance()->currentInput;
        bool ignored = false, blocker = false;
        InputFeed::MovePointer(OnScreen(world));
        Step();
        const Ref<InteractableItem> item = input.GetInteractableItem(ignored, blocker, OnScreen(world));
        const Item* asItem = item.As<Item>().Get();
        return asItem ? asItem->itemId : 0;
    }
};

TEST_P(HousePickingTest, TheFloorBesideTheGlobeIsTheFloorAndItsBallIsTheGlobe) {
    StartOn(257, 0);
    // The points lie just above the floor, at a height of 0.02. Any other item, or none, is
    // accepted there; only the globe's own id fails, which would mean that its collider reaches
    // beyond what is drawn.
    for (const Vec3& floor : {Vec3(1, 0.02f, -0.1f), Vec3(0, 0.02f, 0.8f), Vec3(0.6f, 0.02f, -0.75f)}) {
        EXPECT_NE(ItemAt(floor), 25716) << floor.x << ", " << floor.z;
    }
    EXPECT_EQ(ItemAt({0, 1.9f, -0.1f}), 25716);
    EXPECT_EQ(ItemAt({-0.5f, 2.2f, -0.1f}), 25716);
}

TEST_P(HousePickingTest, TheTelescopeAnswersWhereItStandsAndLeavesTheCushionBehindItFree) {
    StartOn(253, 0);
    EXPECT_EQ(ItemAt({1.4f, 0.3f, 1.6f}), 25316);
    // The floor that the tube is not drawn over, all round it.
    for (const Vec3& floor :
         {Vec3(0.5f, 0.02f, -0.5f), Vec3(1.5f, 0.02f, -0.5f), Vec3(2, 0.02f, 0), Vec3(0, 0.02f, 1.5f)}) {
        EXPECT_NE(ItemAt(floor), 25301) << floor.x << ", " << floor.z;
    }
    // Three heights on one upright line through the telescope, so that a collider covering only
    // its foot or only its tube does not pass.
    for (const float height : {1.2f, 1.9f, 2.4f}) EXPECT_EQ(ItemAt({-1.15f, height, -1.15f}), 25301) << height;
}

// Two of Dad's figures stand out in the street, to be found by eye: from every side they are tall enough to see on a
// phone, and answer a tap.
TEST_P(HousePickingTest, TheStreetsFiguresOutOfDoorsCanBeSeenAndTapped) {
    // Spelling out the first pair fixes the element type of the list, which lets the second be
    // written with bare braces.
    for (const auto& [tile, figure] : {std::pair{310, 31005}, {313, 31305}}) {
        for (int side = 0; side < 4; ++side) {
            StartOn(tile, side);
            // What is drawn, not its collider, which is padded for small things.
            const SceneObject& drawn = ItemById(figure).Object();
            const Bounds bounds = ModelBounds(drawn, drawn.LocalToWorld());
            const Vec3 middle = bounds.Center();
            // Projects the top and the bottom of the drawn box at its middle and takes the
            // difference, so the figure is measured in screen units, with y growing upwards. A top
            // at 220 and a bottom at 200 give 20, which is enough for portrait's 16 but not for
            // landscape's 24.
            const float tall =
                OnScreen({middle.x, bounds.max.y, middle.z}).y - OnScreen({middle.x, bounds.min.y, middle.z}).y;
            EXPECT_GE(tall, GetParam() == kPortrait ? 16 : 24) << figure << " from " << side;
            std::string reached;
            // The height is checked from four sides, the tap from side 0 alone.
            if (side == 0) {
                EXPECT_TRUE(Answers(figure, reached)) << figure << " gave way to" << reached;
            }
            Frame::Shutdown();
        }
    }
}

TEST_P(HousePickingTest, TheOpenCupboardUnderTheStairsIsStillTheCupboard) {
    StartOn(264, 0);
    EXPECT_EQ(ItemAt({2.9f, 1.5f, 2.12f}), 26404);
    Use(26404);
    // Using the cupboard can leave a balloon up, so it is hidden and given a second to go before
    // the open cupboard is probed.
    Ui().floatingBalloon->ForceHide();
    StepSeconds(1);
    // Both points lie inside the opened cupboard and must still give its id, while the point after
    // them, out in the room, belongs to its neighbour 26401.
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
            // The interface is asked first: an element of it over the clock would take the tap
            // before the room did. The item is then checked at the same point, so a failure tells
            // whether the button or another item is in the way.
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
        // A button that does not exist counts as hidden, so side 1 passes with or without the
        // object. On side 2 it has to exist and be active, which makes the dereference below
        // valid.
        ASSERT_EQ(button && button->IsActive(), orientation == 2) << orientation;
        if (orientation == 2) {
            Tap(RectTransform::Of(*button).ScreenRect().Center());
            Settle();
            EXPECT_EQ(TileOnShow(), 259);
        }
        Frame::Shutdown();
    }
}

/// Things a player would try in each room of the house, and of later rooms furnished like it, with the puzzle pieces
/// that stand among them.
struct Answering {
    int tile;
    // Ids as ItemById takes them. In this table each is the tile's number followed by two digits,
    // so 25115 stands on tile 251.
    std::vector<int> items;
};
const Answering kAnswering[] = {
    {251, {25115, 25116, 25117, 25118, 25119, 25112, 25113, 25128, 25130, 25103}},
    {253, {25312, 25313, 25314, 25311, 25315, 25310, 25303, 25302, 25316, 25301}},
    {257, {25707, 25708, 25709, 25710, 25716, 25705, 25706}},
    {259, {25915, 25911, 25912, 25913, 25914, 25901, 25902, 25903, 25906}},
    {261, {26124, 26117, 26118, 26119, 26121, 26122, 26123, 26101, 26102, 26103}},
    {258, {25811, 25812, 25813, 25814, 25808, 25801}},
    {260, {26011, 26012, 26013, 26014, 26010, 26002, 26007}},
    {264, {26409, 26410, 26411, 26412, 26413, 26402, 26403, 26405, 26406}},
    {265, {26507, 26508, 26509, 26510, 26501, 26505}},
    {250, {25012, 25008, 25009, 25010, 25011, 25001, 25002, 25007}},
    {252, {25214, 25212, 25213, 25215, 25201, 25202, 25203, 25207}},
    {262, {26213, 26214, 26215, 26201, 26205, 26206}},
    {266, {26613, 26614, 26609, 26610, 26611, 26612, 26601, 26603, 26607}},
    {263, {26322, 26318, 26319, 26320, 26321, 26301, 26304, 26311}},
    // Later rooms furnished like the house.
    {507, {50714, 50710, 50711, 50712, 50713, 50701, 50704, 50706, 50702}},
    {301, {30115, 30116, 30117, 30118, 30119, 30106, 30107, 30112, 30113, 30114, 30101, 30111}},
    {302,
     {30220, 30221, 30222, 30223, 30224, 30226, 30227, 30228, 30229, 30230, 30209, 30204, 30216, 30201, 30207, 30208}},
    {303, {30306, 30307, 30308, 30309, 30310, 30311, 30312, 30313, 30314, 30301, 30304, 30302, 30303}},
    {304, {30406, 30407, 30408, 30409, 30403, 30404, 30405}},
    {316, {31606, 31607, 31608, 31609, 31610, 31601, 31602, 31603, 31604}},
    {510, {51007, 51005, 51006, 51002, 51003, 51004}},
    {528, {52812, 52813, 52814, 52815, 52816, 52801, 52802, 52803, 52804, 52805, 52809}},
    {530, {53008, 53009, 53004, 53006, 53007}},
    {520, {52007, 52001, 52003, 52004, 52005}},
    {511, {51104, 51109, 51105, 51103, 51107}},
    {503, {50314, 50315, 50301, 50302, 50304}},
    {512, {51206, 51201, 51203, 51204}},
    {521, {52106, 52107, 52108, 52101, 52102, 52103, 52104, 52105}},
    {523, {52306, 52307, 52308, 52309, 52310, 52301, 52302, 52303, 52304, 52305}},
    {525, {52508, 52509, 52505, 52506}},
    {524, {52411, 52412, 52413, 52414, 52415, 52401, 52403, 52405, 52406, 52410}},
    {526, {52609, 52610, 52611, 52612, 52613, 52614, 52615, 52602, 52603, 52605, 52606, 52607, 52608}},
    {601, {60109, 60102, 60103, 60104, 60105, 60106, 60107, 60108}},
    {607, {60710, 60711, 60712, 60713, 60703, 60704, 60705, 60706, 60707, 60708, 60709}},
    {605, {60509, 60510, 60511, 60512, 60513, 60501, 60503, 60505, 60506}},
    {608, {60809, 60810, 60801, 60803, 60804, 60806, 60807, 60808, 60816}},
    {526, {52605, 52606, 52602, 52603, 52608}},
    {701, {70105, 70106, 70107, 70108, 70109, 70110, 70111, 70102, 70103, 70104}},
    {703, {70305, 70306, 70307, 70308, 70309, 70310, 70301, 70302, 70303, 70304}},
    {704, {70406, 70407, 70408, 70409, 70401, 70402, 70403, 70404, 70405}},
    {705, {70507, 70508, 70509, 70501, 70504, 70505, 70506}},
    {706, {70611, 70612, 70613, 70614, 70615, 70616, 70602, 70603, 70606, 70607}},
    {707, {70707, 70708, 70701, 70702, 70703, 70704, 70705, 70706}},
    {708, {70812, 70813, 70814, 70815, 70816, 70802, 70809, 70810, 70811}},
    {709, {70907, 70908, 70901, 70903, 70904, 70905, 70906}},
    {711, {71107, 71108, 71101, 71102, 71103, 71104, 71105, 71106}},
    {712, {71207, 71208, 71209, 71210, 71211, 71201, 71205, 71206}},
    {713, {71304, 71301, 71302, 71303}},
    {715, {71508, 71509, 71510, 71501, 71502, 71503, 71504}},
    {719, {71922, 71923, 71924, 71925, 71926, 71927, 71928, 71901, 71902, 71915, 71916}},
    {731, {73105, 73101, 73102, 73103, 73104}},
    {743, {74312, 74313, 74311, 74308, 74309, 74302, 74303, 74304, 74305, 74306, 74307}},
};

// Each answers a tap somewhere within it from some side of the room, so that nothing drawn in front of it or around
// it takes all its taps, and no piece of a puzzle is buried under a prop.
TEST_P(HousePickingTest, WhatAPlayerWouldTryAnswersWhereItIsDrawn) {
    for (const auto& [tile, items] : kAnswering) {
        StartIn(WorldOf(tile), GetParam());
        Go(tile);
        CloseMonologue();
        // Those that the room draws by lot may be away.
        std::map<int, std::string> unanswered;
        for (const int id : items) {
            // Only items active on arrival are put to the test. The string beside each id starts
            // empty and gathers what its failed taps reached.
            if (ItemById(id).Object().IsActive()) unanswered[id] = "";
        }
        // Items drop out as soon as they answer, so later sides test only what is left, and the
        // turning stops once nothing is. One side out of four is enough for an item to pass.
        for (int side = 0; side < 4 && !unanswered.empty(); ++side) {
            // Set directly instead of through TurnOnce, so this test does not depend on the turn
            // button being shown.
            Mover().SetOrientationInstant(side);
            StepSeconds(0.5f);
            for (auto entry = unanswered.begin(); entry != unanswered.end();) {
                // Erasing from a map invalidates the erased iterator, so the loop goes on from the
                // one that erase returns, and steps by hand otherwise.
                entry = Answers(entry->first, entry->second) ? unanswered.erase(entry) : std::next(entry);
            }
        }
        // An item that reached nothing from two sides and 25101 from two others would read "25115
        // on 251 gave way to 0 0 25101 25101".
        for (const auto& [id, reached] : unanswered) ADD_FAILURE() << id << " on " << tile << " gave way to" << reached;
        Frame::Shutdown();
    }
}

/// A way out of the building's lower floors, the sides from which its wall stands, and where it leads; a way that
/// speaks first leads on only once its line is read.
struct WayOut {
    int tile;
    const char* button;
    std::vector<int> shownFrom;
    // The tile expected after the tap, or 0 to check only whether the button shows, without
    // tapping it.
    int leadsTo;
};
// The entry for 524 reads: from sides 0 and 1 the Doorway button must be active and lead to 526,
// and from sides 2 and 3 it must be absent or inactive.
const WayOut kWaysOut[] = {
    {521, "Doorway", {0, 1}, 0},       {523, "StairsUp", {0, 3}, 0},         {524, "Doorway", {0, 1}, 526},
    {526, "Doorway", {1, 2}, 524},     {704, "Doorway", {0, 3}, 0},          {709, "Doorway", {1, 2}, 704},
    {715, "Doorway", {2, 3}, 0},       {707, "StairsDown", {0, 1, 2, 3}, 0}, {730, "StairsUp", {0, 1, 2, 3}, 0},
    {302, "Doorway", {0, 1, 2, 3}, 0}, {310, "Doorway", {0, 1, 2, 3}, 0},    {317, "Doorway", {0, 1, 2, 3}, 0},
    {320, "Doorway", {0, 1, 2, 3}, 0},
};

// Each shows as a way out from the sides where its wall stands, and nowhere else, and its button takes the player
// through.
TEST_P(HousePickingTest, TheBuildingsWaysOutShowAsWaysOutWhereTheirWallsStand) {
    for (const WayOut& way : kWaysOut) {
        for (int side = 0; side < 4; ++side) {
            // The game starts afresh for each side, as a tap that leads on leaves the player on
            // another tile.
            StartOn(way.tile, side);
            StepSeconds(1);
            // Among the interface's buttons: the boiler room has a lamp of that name too.
            SceneObject* button = nullptr;
            for (SceneObject* child : Scenes::FindObject("ExtraButtons")->Children()) {
                if (child->Name() == way.button) button = child;
            }
            const bool shown = std::ranges::find(way.shownFrom, side) != way.shownFrom.end();
            // A missing button passes on the sides where none is expected. The check does not end
            // the test, so the tap below guards against null by itself.
            EXPECT_EQ(button && button->IsActive(), shown) << way.tile << " from " << side;
            if (shown && button && way.leadsTo) {
                Tap(RectTransform::Of(*button).ScreenRect().Center());
                Settle();
                EXPECT_EQ(TileOnShow(), way.leadsTo) << way.tile << " from " << side;
            }
            Frame::Shutdown();
        }
    }
}

// The prefix is left empty, so the names read HousePickingTest.<test>/Landscape and /Portrait. The
// name generator must give each value a different name, so a third screen size would need its own
// branch.
INSTANTIATE_TEST_SUITE_P(, HousePickingTest, testing::Values(kLandscape, kPortrait),
                         [](const auto& info) { return info.param == kLandscape ? "Landscape" : "Portrait"; });

}  // namespace
}  // namespace game
