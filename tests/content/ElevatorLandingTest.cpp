/*
 * Checks when a landing plays its arrival routine. A probe tile forwards its arrival and departure
 * hooks to an ElevatorLanding, and a world of three tiles lets the player come to it by fade or on
 * foot. The routine must run after a ride from the lift and stay silent after a fade from the hall
 * or after an earlier walk.
 */
#include "ContentTest.h"
#include "content/props/ElevatorLanding.h"

namespace game {
namespace {

/// A landing and nothing else, so that what it does is the routine's alone.
class LandingProbe : public Tile {
public:
    static void Describe(Type<LandingProbe>& type) { type.Base<Tile>().Field("LiftTileId", &LandingProbe::LiftTileId); }

    void ReadyBeforeArrival() override {
        Tile::ReadyBeforeArrival();
        landing.BeforeArrival(*this, LiftTileId);
    }
    void ReadyBetweenArrival() override { landing.BetweenArrival(*this, nullptr, kEnterOrientation, ""); }
    void ReadyAfterDeparture() override {
        Tile::ReadyAfterDeparture();
        landing.Departed();
    }

    // Differs from the orientation 1 that the tests set before a ride, so a turn can be told from
    // none.
    static constexpr int kEnterOrientation = 3;
    int LiftTileId = 0;
    ElevatorLanding landing;
};

REGISTER_COMPONENT(LandingProbe);

/// The landing 901 beside the lift 902, and a hall 903 beside that.
class ElevatorLandingTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        DefineWorld("Annexe", "entrances: [901]\ngrid: 901 902 903",
                    {{901, "LandingProbe: {tileId: 901, LiftTileId: 902}"},
                     {902, "Tile: {tileId: 902}"},
                     {903, "Tile: {tileId: 903}"}});
        StartIn("Annexe");
    }

    // The cutscene is already on when the fade begins, so a test can tell whether the landing
    // ended it.
    static void Ride(int to) {
        Ui().StartCutscene();
        Spawner().StartTransition({DataManager::Instance()->GetTileDataFromId(to), TransitionType::FADEOUTIN, 0});
        Settle();
    }

    static void Walk(int to, int direction) {
        Spawner().StartTransition(
            {DataManager::Instance()->GetTileDataFromId(to), TransitionType::DIRECTION, direction});
        Settle();
    }

    static LandingProbe& Landing() { return The<LandingProbe>(); }
};

TEST_F(ElevatorLandingTest, ARideTurnsTheViewToTheDoorsAndEndsWhenTheyHaveOpened) {
    Go(902);
    Mover().SetOrientationInstant(1);
    Ride(901);
    EXPECT_EQ(Orientation(), LandingProbe::kEnterOrientation);
    StepSeconds(ElevatorLanding::kDoorDelay + ElevatorLanding::kDoorTime);
    EXPECT_FALSE(Landing().landing.IsPlaying());
    EXPECT_FALSE(Ui().cutsceneIsPlaying);
}

TEST_F(ElevatorLandingTest, AFadeFromAnywhereButTheLiftPlaysNothing) {
    Go(903);
    Mover().SetOrientationInstant(1);
    Ride(901);
    // One second more than the doors need, so that a late start would show too.
    StepSeconds(ElevatorLanding::kDoorDelay + ElevatorLanding::kDoorTime + 1);
    EXPECT_EQ(Orientation(), 1);
    EXPECT_TRUE(Ui().cutsceneIsPlaying);
}

TEST_F(ElevatorLandingTest, WalkingOutOfTheLiftLeavesNoDoorsForALaterFade) {
    Go(902);
    Walk(901, 3);
    EXPECT_EQ(TileOnShow(), 901);
    // Leaving for 903 makes the hall the last tile before the fade, so anything the landing kept
    // from the walk out of 902 would show as a turn to 3 or an ended cutscene.
    Go(903);
    Mover().SetOrientationInstant(1);
    Ride(901);
    StepSeconds(ElevatorLanding::kDoorDelay + ElevatorLanding::kDoorTime + 1);
    EXPECT_EQ(Orientation(), 1);
    EXPECT_TRUE(Ui().cutsceneIsPlaying);
}

}  // namespace
}  // namespace game
