/*
 * Checks the tutorial from two ends. One test feeds snapshots of the game to the pure function
 * that picks the next phase and looks at where it settles, so it needs no engine. The other sets
 * the phase of a manager by hand and asks its gates what the player may press, turn, enter, open
 * or touch. The phases' numeric values tie the tests to the enum: they bound the stepping and
 * index the table of gates.
 */
#include "engine/base/Strings.h"
#include "items/Item.h"
#include "support/EngineTest.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/TutorialRules.h"

namespace game {

namespace {

using enum TutorialPhase;

/// The phase at which the rules come to rest.
TutorialPhase Settled(TutorialPhase phase, const TutorialView& view) {
    // The number of steps is fixed, so rules that circle for some view fail on the phase they end
    // in rather than hang the test.
    for (int step = 0; step <= static_cast<int>(MOVE_TILE); ++step) phase = NextTutorialPhase(phase, view);
    return phase;
}

TEST(TutorialRulesTest, EachSituationLeadsToThePhaseThatCanGoOnFromIt) {
    // Fields a row leaves out keep the defaults of TutorialView. A row may pass through phases it
    // doesn't name, and may also rest where it began: DRAG_KEY_ON_BOX stays while the drag lasts
    // and falls back to OPEN_INVENTORY once it is over.
    const struct {
        TutorialPhase from;
        TutorialView view;
        TutorialPhase to;
    } cases[] = {
        {ZOOM_ON_BOX_BEGIN, {.boxCloseUpBuilt = true}, ROTATE_TILE_TO_KEY},
        {ZOOM_ON_BOX_BEGIN, {.portrait = true, .menuOpen = true, .boxCloseUpBuilt = true}, CLOSE_ZOOM},
        {ROTATE_TILE_TO_KEY, {.keyCloseUpBuilt = true, .facesKey = true, .keyPlaceClicked = true}, TAKE_KEY},
        {TAKE_KEY, {.portrait = true, .keyCloseUpBuilt = true, .keyPlaceClicked = true}, ZOOM_ON_KEY},
        {TAKE_KEY, {.viewerShowing = true, .holdsKey = true}, CLOSE_KEY_OBJECT_VIEWER},
        {CLOSE_KEY_OBJECT_VIEWER, {.holdsKey = true}, OPEN_INVENTORY},
        {CLOSE_KEY_OBJECT_VIEWER, {.portrait = true, .holdsKey = true}, ZOOM_ON_BOX_WITH_KEY},
        {CLOSE_KEY_OBJECT_VIEWER, {}, TAKE_EYE_PIECE},
        {DRAG_KEY_ON_BOX, {.dragging = true, .holdsKey = true}, DRAG_KEY_ON_BOX},
        {DRAG_KEY_ON_BOX, {.holdsKey = true}, OPEN_INVENTORY},
        {DRAG_KEY_ON_BOX, {.viewerShowing = true, .holdsKey = true}, ACCIDENTALLY_OPENED_OBJECT_VIEWER_AGAIN},
        {CLOSE_EYE_PIECE_OBJECT_VIEWER, {}, TAKE_EYE_PIECE},
        {CLOSE_EYE_PIECE_OBJECT_VIEWER, {.holdsEyepiece = true}, MOVE_TILE},
        {MOVE_TILE, {.viewerShowing = true, .holdsEyepiece = true}, CLOSE_EYE_PIECE_OBJECT_VIEWER},
        {CLOSE_ZOOM_AGAIN, {.holdsEyepiece = true, .onBedTile = false}, NONE},
    };
    for (const auto& each : cases)
        EXPECT_EQ(EnumName(Settled(each.from, each.view)), EnumName(each.to)) << "from " << EnumName(each.from);
}

using TutorialGatesTest = EngineTest;

TEST_F(TutorialGatesTest, EveryPhaseOpensOnlyWhatItAsksFor) {
    // The row number is the phase's numeric value, so a phase added or moved in the enum moves the
    // rows too. Words stand in the order in which the loop below asks, ids ascending.
    const char* const expected[] = {
        "close turn walk bag 25101 25126 25127 25128 25129 25130 25132",
        "25128",
        "close",
        "turn",
        "25130",
        "25130",
        "25132",
        "close",
        "25128",
        "bag 25101",
        "25101",
        "close",
        "25101 25126 25127 25128",
        "close",
        "close",
        "walk",
    };
    TutorialManager tutorial;
    Item item;
    for (int phase = 0; phase < std::ssize(expected); ++phase) {
        tutorial.phase = static_cast<TutorialPhase>(phase);
        std::string open;
        if (tutorial.CanPressCloseButton()) open += " close";
        if (tutorial.CanRotateTo(0)) open += " turn";
        if (tutorial.CanMoveTransitionInDirection(2)) open += " walk";
        if (tutorial.CanOpenInventory()) open += " bag";
        for (const int id : {25101, 25126, 25127, 25128, 25129, 25130, 25132}) {
            item.itemId = id;
            if (tutorial.CanInteractWithItem(item)) open += " " + std::to_string(id);
        }
        EXPECT_EQ(Trim(open), expected[phase]);
        // The opposite check: another turn and another direction are open in phase 0 alone. In
        // later phases both must be refused, while in phase 0 one of them is enough.
        EXPECT_EQ(tutorial.CanRotateTo(1) || tutorial.CanMoveTransitionInDirection(0), phase == 0);
    }
}

}  // namespace

}  // namespace game
