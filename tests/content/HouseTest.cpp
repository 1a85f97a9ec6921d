/*
 * Checks the kitchen's sound loops and its shaking fridge, the radio's notes, and the eyepiece
 * that can be gained in two ways. Each test builds a small world from inline scene text, plays it
 * through Go, Use, Press and Slide, and then reads the result from the loops playing, animator
 * flags, scene objects or the inventory. Restart is used where a result has to survive in the
 * save.
 */
#include "ContentTest.h"
#include "content/house/SnowstormTile.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "items/inventory/Inventory.h"
#include "items/viewer/ObjectViewer.h"
#include "ui/tutorial/TutorialManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HouseTest : public ContentTest {
protected:
    // The first tile of the grid is where the game begins: "901 902" starts in the kitchen, "902
    // 901" next door, which makes the first arrival a step of the test.
    static void StartKitchen(const std::string& grid = "901 902") {
        for (const char* path : {"event:/hum", "event:/storm"}) Audio::Define(path, 1, /*loops=*/true);
        Start(R"(
SnowstormTile: {tileId: 901, Type: Fridge, StormAudio: "event:/storm", DefaultAudio: "event:/hum"}
children:
  - {name: Fridge, KitchenFridge: {itemId: 90101, fridgeShake: self}, Animator: {states: {Still: {}}}}
)",
              grid);
    }
    static bool Fridge(const char* flag) { return ItemById(90101).Object().Require<Animator>().GetBool(flag); }
};

TEST_F(HouseTest, TheStormTakesOverForGoodAndStaysOnItsTile) {
    StartKitchen();
    EXPECT_THAT(Looping(), ElementsAre("event:/hum"));
    The<SnowstormTile>().StartPlaying();
    EXPECT_THAT(Looping(), ElementsAre("event:/storm"));
    Go(902);
    EXPECT_THAT(Looping(), IsEmpty());
    Go(901);
    EXPECT_THAT(Looping(), ElementsAre("event:/storm"));
    EXPECT_TRUE(Fridge("AnimationCompleted"));
}

TEST_F(HouseTest, LeavingStopsTheLoopThatPlaysWhateverTheFlagSaysByThen) {
    StartKitchen();
    Press(OnScreen({0, 1, 0}));
    Slide(OnScreen({-1.2f, 1, 0}));
    // The drag alone already silences the tile, before it is known whether the player will really
    // leave.
    EXPECT_THAT(Looping(), IsEmpty());
    Release();
    Settle();
    EXPECT_THAT(Looping(), ElementsAre("event:/hum")) << "the drag ran back";

    // The save's flag is set while the hum is still the loop in play, so leaving has to stop what
    // is playing and not what the flag would choose. The five seconds afterwards would reveal a
    // storm that starts late.
    Save().house.snowStormFridge = true;
    The<SnowstormTile>().StartPlaying(5);
    Go(902);
    StepSeconds(5);
    EXPECT_THAT(Looping(), IsEmpty());
}

TEST_F(HouseTest, TheFridgeKeepsStillAtFirstButNotOnALaterVisit) {
    StartKitchen("902 901");
    Go(901);
    // The first visit begins still and shakes within four seconds; on the second the flag is
    // already set on arrival.
    EXPECT_FALSE(Fridge("Shaking"));
    EXPECT_TRUE(StepUntil([] { return Fridge("Shaking"); }, 4));
    Go(902);
    Go(901);
    EXPECT_TRUE(Fridge("Shaking"));
}

TEST_F(HouseTest, TakingTheBatteryPutsOutTheRadiosNotes) {
    Start(R"(
Tile: {tileId: 901}
children:
  - {use: items/pick-up, with: {id: 90101, class: RadioBatteryItem, text: Clues.test}, model: {box: 1}}
  - {name: Notes, RadioParticles: {}}
)");
    EXPECT_TRUE(Scenes::FindObject("Notes"));
    Use(90101);
    EXPECT_FALSE(Scenes::FindObject("Notes"));
}

/// The parameter is the order in which the note (90126) and the eyepiece are tapped.
class DadsNoteTest : public ContentTest, public testing::WithParamInterface<std::vector<int>> {};

TEST_P(DadsNoteTest, GivesTheEyepieceExactlyOnce) {
    Start(R"(
Tile: {tileId: 901}
children:
  - use: items/view
    with: {id: 90126, text: Clues.test}
    model: {box: 1}
    inventory: {class: DadsNoteLayout, fields: {Eyepiece: Lens, EyepieceInventoryID: 90109}, parts: [{name: Lens}]}
  - {use: items/pick-up, with: {id: 25127, as: 90109, class: EyepieceItem, text: Clues.test}, model: {box: 1}}
)");
    for (const int id : GetParam()) {
        Use(id);
        Ui().CloseCurrentOverlay();
        StepSeconds(4);
    }
    // The list must hold exactly one entry, so a second eyepiece from a repeated tap fails as
    // surely as none. The pick-up is tapped as 25127 but is kept as 90109, the same id that the
    // note gives.
    EXPECT_THAT(Ui().inventory->ItemIds, ElementsAre(90109));
    Restart();
    EXPECT_FALSE(ItemById(TutorialManager::EYEPIECE_ITEM_ID).Object().IsActive());
}

INSTANTIATE_TEST_SUITE_P(Orders, DadsNoteTest, testing::Values(std::vector{90126, 90126}, std::vector{25127, 90126}));

}  // namespace
}  // namespace game
