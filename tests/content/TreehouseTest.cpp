/*
 * Walks the player between two neighbouring tiles, 902 and 901, and watches what the content of
 * 901 does to facing, music, the stain overlay and the move on to tile 903. Each test hands its
 * own definition of 901 to StartBeside, moves with Go and steps time for the effects to run.
 * Results come from the running scene and the save data, so a test has to step far enough before
 * it checks.
 */
#include "ContentTest.h"
#include "content/treehouse/River.h"
#include "content/treehouse/TreehouseMusic.h"
#include "items/balloons/PortraitTileMonologue.h"
#include "ui/overlays/BathroomDoorStainFader.h"

namespace game {
namespace {

class TreehouseTest : public ContentTest {
protected:
    /// The player starts on the bare tile, one fade away from `tile`. The world Downstream is tile 903.
    static void StartBeside(const std::string& tile) {
        DefineWorld("Downstream", "entrances: [903]\ngrid: 903", {{903, "Tile: {tileId: 903}"}});
        Start(tile, "902 901\nNeighbouringWorlds: [Downstream]");
    }

    static void CloseText() {
        Ui().TileMonologue()->Hide();
        StepSeconds(1);
        Settle();
    }

    static float SavedProgress() {
        // A track without a record gives 0, so 0 can mean either not saved yet or saved as 0.
        for (const SaveDataMusic& music : Save().saveDataMusic) {
            if (music.MusicName == kTreehouseMusic) return music.Parameters.at(0).Value;
        }
        return 0;
    }

    static int VisitsDownstream() { return WorldsManager::Instance()->GetTileById(903)->GetVisitCount(); }
    static float Stain() { return Ui().StainVignette->Current(); }
};

TEST_F(TreehouseTest, ARiverTileFacesFrontAndDriftsOnOnlyWhenItsTextCloses) {
    StartBeside("RiverTile: {tileId: 901, NextWorlRef: Downstream, UpdateMusicParameters: true}");
    Mover().SetOrientationInstant(3);
    Go(901);
    StepSeconds(5);
    EXPECT_EQ(Orientation(), 0);
    EXPECT_EQ(TileOnShow(), 901);
    EXPECT_EQ(SavedProgress(), 0);

    CloseText();
    EXPECT_EQ(TileOnShow(), 903);
    EXPECT_FLOAT_EQ(SavedProgress(), 0.2f);
}

TEST_F(TreehouseTest, TheBoatSetsOffOnceHoweverOftenItIsTapped) {
    StartBeside("Tile: {tileId: 901}\nchildren: [{RiverActStartItem: {itemId: 90101, NextWorlRef: Downstream}}]");
    Go(901);
    The<RiverActStartItem>().StartRiverAnimation();
    The<RiverActStartItem>().StartRiverAnimation();
    StepSeconds(2);
    CloseText();
    EXPECT_EQ(TileOnShow(), 903);
    EXPECT_EQ(VisitsDownstream(), 1);
    EXPECT_EQ(SavedProgress(), 0);
}

TEST_F(TreehouseTest, TheStainComesSlowlyFromNothingAndFasterFromElsewhere) {
    StartBeside("TreehouseTile: {tileId: 901, InheritStainVignette: true}");
    Go(901);
    StepSeconds(2.1f);
    // After 2.1 seconds a spread from nothing must still be short of 0.75, while the same wait
    // from 0.5 further down must have finished. That difference tells the two speeds apart.
    EXPECT_THAT(Stain(), testing::AllOf(testing::Gt(0.4f), testing::Lt(0.74f)));
    StepSeconds(1);
    EXPECT_EQ(Stain(), 0.75f);

    Go(902);
    Ui().StainVignette->SetCurrent(0.5f);
    Go(901);
    StepSeconds(2.1f);
    EXPECT_EQ(Stain(), 0.75f);
}

TEST_F(TreehouseTest, AStainStillSpreadingDoesNotFollowThePlayerOut) {
    StartBeside("TreehouseTile: {tileId: 901}");
    Go(901);
    Go(902);
    StepSeconds(3);
    EXPECT_EQ(Stain(), 0);
}

TEST_F(TreehouseTest, TheEntranceTurnsThePlayerOnTheFirstVisitOnly) {
    StartBeside("TreehouseEntranceTile: {tileId: 901}");
    Go(901);
    EXPECT_EQ(Orientation(), 2);
    Go(902);
    // Orientation 1 differs from the 2 that the first visit sets, so a second turn would show.
    Mover().SetOrientationInstant(1);
    Go(901);
    EXPECT_EQ(Orientation(), 1);
}

}  // namespace
}  // namespace game
