/*
 * Plays changes of tile through the spawner and checks the order of the hooks, the queue, the
 * loaded worlds and the orientation at the end. RecordingTile's notes show which hooks ran. Go
 * plays a change to its end, while a bare StartTransition leaves it running or queued, so that a
 * test can look at it midway or put another behind it. Worlds are prepared on a worker, so tests
 * that need a neighbour wait for it in real time.
 */
#include <thread>

#include "WorldTest.h"
#include "engine/scene/ScenePreparation.h"
#include "world/WorldsManager.h"

namespace game {
namespace {

using enum TransitionType;
using testing::HasSubstr;

struct TransitionsTest : WorldTest {
    /// A neighbour is loaded once a worker has prepared it, so only a bound on the time can tell a fault from a slow
    /// machine.
    static bool AwaitWorld(const std::string& world) {
        return StepUntil(
            [&] {
                // The steps alone could race ahead of the worker, so each look gives it a
                // millisecond of real time.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return Scenes::Find(world) != nullptr;
            },
            /*seconds=*/60);
    }
};

TEST_F(TransitionsTest, EveryKindRunsTheHooksInOrderAndEndsAtRest) {
    Start();
    int from = 901;
    for (const TransitionType type :
         {ASCEND, DESCEND, DIRECTION, CROSSUP, CROSSDOWN, FADEOUTIN, FADEOUTINFAST, SHIFTEDTRANSITION, WATERVIGNETTE}) {
        SCOPED_TRACE(EnumName(type));
        const int to = from == 901 ? 902 : 901;
        // The 1 is the direction that DIRECTION needs. It is the same on the way there and back,
        // so it need not agree with the grid.
        Go(to, type, 1);
        const std::string between = type == FADEOUTIN || type == FADEOUTINFAST ? fmt::format("{} appears, ", to) : "";
        // From 901 to 902 by FADEOUTIN this reads "901 leaves, 902 comes, 901 left, 902 appears,
        // 902 came". The other kinds lack the "appears" hook.
        EXPECT_EQ(TakeNotes(), fmt::format("{0} leaves, {1} comes, {0} left, {2}{1} came", from, to, between));
        EXPECT_EQ(TileOnShow(), to);
        EXPECT_EQ(Save().location.coord, Place(to)->coordinate());
        // At rest the tile that came stands at the origin in the current slot, and the other slot
        // is hidden.
        EXPECT_LT(glm::length(Mover().CurrentTileHandler->tile->Object().Position()), 0.001f);
        EXPECT_FALSE(Mover().OtherTileHandler->Object().IsActive());
        EXPECT_EQ(Orientation(), 0);
        EXPECT_TRUE(Rules().CanUserInteractWithItems.Check());
        from = to;
    }
}

TEST_F(TransitionsTest, AnEpigraphWaitsForATap) {
    Start();
    Spawner().StartTransition(
        {Place(902), FADEOUTEPIGRAPH, 0, Color::Black(), DataManager::Instance()->StartingEpigraphID});
    // Far longer than a fade takes, so what is still missing from the notes is held back by the
    // epigraph. Taking the notes empties them, and the second look shows just what the tap
    // released.
    StepSeconds(20);
    EXPECT_EQ(TakeNotes(), "901 leaves, 902 comes, 901 left");
    Tap(Screen::Size() / 2.0f);
    Settle();
    EXPECT_EQ(TakeNotes(), "902 appears, 902 came");
}

TEST_F(TransitionsTest, WhatCannotBePlayedIsDroppedBeforeAnyHook) {
    Start();
    // This place exists in the data but has tile id -1, so there is nothing to show when the
    // player gets there.
    const auto nowhere = std::make_shared<TileData>(TileData{"Flat", std::make_shared<CoordinateObject>()});
    nowhere->coordinateObject->tileId = -1;
    const std::pair<TransitionObject, const char*> cases[] = {
        {{Place(902)}, "InteractionType not supported."},
        {{Place(902), TransitionType(12)}, "InteractionType not supported."},
        {{nullptr, FADEOUTIN}, "no destination"},
        {{nowhere, ASCEND}, "No tile attached"},
        {{Place(902), DIRECTION, 7}, "needs a direction"},
    };
    for (const auto& [transition, error] : cases) {
        // Raised by hand, as a caller may do before it asks for the change. A refusal has to lower
        // it again, or the player would stay locked.
        Mover().SetIsMoving(true);
        Spawner().StartTransition(transition);
        EXPECT_THAT(TakeErrors(), HasSubstr(error));
        EXPECT_FALSE(Mover().isMoving());
    }
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_EQ(Save().location.coord, Coordinate(0, 0));

    // The bad request waits between two good ones. Dropping it must not stall the queue, so 903 is
    // still reached.
    Spawner().StartTransition({Place(902), ASCEND});
    Spawner().StartTransition({Place(901)});
    Go(903);
    EXPECT_THAT(TakeErrors(), HasSubstr("not supported"));
    EXPECT_EQ(TileOnShow(), 903);
}

TEST_F(TransitionsTest, OnlyAWorldAndItsNeighboursStayLoadedButAnyCanBeEntered) {
    Start();
    EXPECT_TRUE(Scenes::Find("Loft"));
    EXPECT_FALSE(Scenes::Find("Barn"));

    // Barn is no neighbour of Flat, so it is entered without having been loaded ahead. It names no
    // neighbours itself, and therefore both other worlds go.
    Go(921, ASCEND);
    EXPECT_EQ(TileOnShow(), 921);
    EXPECT_FALSE(Scenes::Find("Flat") || Scenes::Find("Loft"));

    // The old 901 is still in a slot, and must not end up beside the new one. The neighbour comes once a worker has
    // prepared it again.
    Go(901, DESCEND);
    ASSERT_TRUE(AwaitWorld("Loft"));
    // Flat has three tiles and Loft two, so just one tile from elsewhere may remain, inactive ones
    // counted.
    EXPECT_EQ(Scenes::FindComponents<Tile>(Inactive::Include).size(), 6u);
    // The start was the first visit and this is the second, so the count outlives the unloading of
    // the world.
    EXPECT_EQ(UtilityManager::Instance()->GetCurrentTile()->GetVisitCount(), 2);
}

TEST_F(TransitionsTest, AWorldTwoMovesAwayIsPreparedOnlyOnceTheNextMoveCanReachIt) {
    // Here the worlds form a chain, Flat to Loft to Barn, so from Flat it takes two moves to reach
    // Barn.
    DefineWorld("Flat", "grid: 901 902\nentrances: [901]\nNeighbouringWorlds: [Loft]",
                {{901, tiles[901]}, {902, tiles[902]}});
    DefineWorld("Loft", "grid: 911\nentrances: [911]\nNeighbouringWorlds: [Flat, Barn]", {{911, tiles[911]}});
    DefineWorld("Barn", "grid: 921\nentrances: [921]\nNeighbouringWorlds: [Loft]", {{921, tiles[921]}});
    StartIn("Flat");
    ASSERT_TRUE(AwaitWorld("Loft"));
    // The wait is expected to run out: it ends early only if Barn gets prepared or loaded while
    // the player is still in Flat.
    EXPECT_FALSE(StepUntil(
        [] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return ScenePreparation::IsReady("Barn") || Scenes::Find("Barn");
        },
        /*seconds=*/2));

    Go(911);
    ASSERT_TRUE(AwaitWorld("Barn"));
    EXPECT_TRUE(Scenes::Find("Flat"));
    // From Barn it is Flat that lies two moves away, so it is dropped.
    Go(921);
    EXPECT_EQ(TileOnShow(), 921);
    EXPECT_FALSE(Scenes::Find("Flat"));
}

TEST_F(TransitionsTest, AChangeToTheTileOnShowDoesNotLoseIt) {
    Start();
    Go(901);
    // Nothing settles after this start, so the check sees 901 while it is still the tile being
    // left. The change from 901 to itself must not have hidden it.
    Spawner().StartTransition({Place(902), DIRECTION, 1});
    EXPECT_TRUE(WorldsManager::Instance()->GetTileById(901)->Object().IsActive());
}

TEST_F(TransitionsTest, OnlyThePortalsOwnFadeForcesItsOrientation) {
    tiles[901] += Portal(90101, "interactionString: Loft, transitionType: FADEOUTINFAST, forceOrientation: 2");
    tiles[912] += Portal(91201, "interactionString: Back, transitionType: FADEOUTINFAST");
    Start();
    TapMiddle();
    Settle();
    EXPECT_EQ(TileOnShow(), 911);
    EXPECT_EQ(Orientation(), 2);

    // Five quarter turns are a full turn and one more, so the orientation reads back as 1. Were
    // the first portal's 2 still in force, the second fade would end at 2.
    Mover().SetOrientationInstant(5);
    Go(912, DIRECTION, 1);
    TapMiddle();
    Settle();
    EXPECT_EQ(TileOnShow(), 901);
    EXPECT_EQ(Orientation(), 1);
}

TEST_F(TransitionsTest, APortalToAQueuedWorldIsDropped) {
    Start();
    InteractionObject portal;
    portal.interactionString = "Loft";
    portal.transitionType = ASCEND;
    Spawner().StartTransition(portal);
    // Loft is already waiting in the queue, so the same portal adds nothing.
    Spawner().StartTransition(portal);
    EXPECT_EQ(Spawner().GetQueuedTransitionsCount(), 1);
}

TEST_F(TransitionsTest, AChangeQueuedDuringAnotherHoldsThePlayerThroughout) {
    // Arriving on 902 sets off a portal to 903, which queues a second change while the first is
    // still running.
    tiles[902] +=
        "ModuleInteraction: {interactionObject: {interactionType: PORTAL, interactionInt: 903, "
        "transitionType: FADEOUTINFAST}}";
    Start();
    for (const TransitionType type : {DRAGDIRECTION, FADEOUTINFAST, DIRECTION}) {
        SCOPED_TRACE(EnumName(type));
        Spawner().StartTransition({Place(902), type, 1}, nullptr, std::make_shared<DragTileData>(1, false, true));
        // Stops at the first step on which the player is free. If the flag dropped between the two
        // changes, this would end on 902 with one still queued.
        StepUntil([] { return !Mover().isMoving(); });
        EXPECT_EQ(Spawner().GetQueuedTransitionsCount(), 0);
        EXPECT_EQ(TileOnShow(), 903);
    }
}

TEST_F(TransitionsTest, ATurnsCallbackMayStartAnotherAndEachTakesTheShortestArc) {
    Start();
    Mover().SetOrientationInstant(3);
    InteractionManager& interaction = *InteractionManager::Instance();
    bool done = false;
    interaction.HandlePreferedOrientation(
        0,
        [&] {
            // Started from inside the first turn's callback, so ending that turn must not clear
            // what the callback has just set up.
            interaction.HandlePreferedOrientation(
                1, [&] { done = true; }, 1, true);
        },
        1, false);

    StepSeconds(1.5f);
    // Orientation 3 is 270 degrees and 0 is reached as 360, so 315 is halfway along the short arc.
    // The long way round would pass 135 instead.
    EXPECT_NEAR(Mover().rotator->RotatedAngle(), 315, 2);
    EXPECT_FALSE(Rules().CanUserDragRotateTile.Check());
    ASSERT_TRUE(StepUntil([&] { return done; }, 3));
    EXPECT_EQ(Orientation(), 1);

    interaction.TurnClick(1);
    Settle();
    EXPECT_EQ(Orientation(), 2);
}

}  // namespace
}  // namespace game
