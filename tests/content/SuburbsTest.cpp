/*
 * Checks the gardens of the suburbs: the dog and its bones, the treasure map, the buried bone, the
 * kennel with its storm, and a few props and tiles. Each test starts a small world from inline
 * asset text, calls the content's methods directly or through clicks, and lets game time pass
 * where something has to play out. Results are read from item states, visible objects, the
 * inventory and the save. For the kennel the order is fixed: set SUCCESS, start the custom action,
 * wait for the blast, and find FOLLOWUP once the storm has ended.
 */
#include "ContentTest.h"
#include "content/suburbs/DogBoneReceiverItem.h"
#include "content/suburbs/DogTreasureMap.h"
#include "content/suburbs/Doghouse.h"
#include "content/suburbs/GardenHome0CTile.h"
#include "content/suburbs/GardenProps.h"
#include "content/suburbs/SuburbsMusic.h"
#include "engine/audio/Audio.h"
#include "engine/render/Material.h"
#include "items/inventory/Inventory.h"
#include "world/transitions/TileMover.h"

#include <string>

namespace game {
namespace {

// The fixture starts no world of its own, so a test must call StartGarden, StartKennel or Start
// before it looks up an item. The numbers here must match those written out in the asset text.
class SuburbsTest : public ContentTest {
protected:
    static constexpr int kDog = 90101;
    static constexpr int kMapCloseUp = 90102;
    static constexpr int kSpot = 90103;
    static constexpr int kKennel = 90104;

    /// A dog that can show `models` bones, the kennel's close-up that the map belongs to, and a buried bone.
    static void StartGarden(int models = 2) {
        // For two models this gives "Bone0, Bone1" for the dog's list and two hidden children with
        // the same names, so that each reference finds its object. One model is fewer than the two
        // bones the dog accepts.
        std::string bones;
        for (int i = 0; i < models; ++i) bones += (i ? ", " : "") + std::string("Bone") + std::to_string(i);
        std::string children;
        for (int i = 0; i < models; ++i) children += "      - {name: Bone" + std::to_string(i) + ", active: false}\n";
        Start(R"(
Tile: {tileId: 901}
children:
  - model: {box: 1}
    DogBoneReceiverItem: {itemId: 90101, Dogbones: [)" +
              bones + R"(]}
    modules:
      - ModuleInteraction: MONOLOGUE
      - ModuleInteraction: {condition: SUCCESS, interactionObject: MONOLOGUE}
    children:
)" + children +
              R"(
  - {use: items/says, with: {id: 90102}, at: [2, 0, 0], model: {box: 0.5}}
  - model: {box: 0.5}
    at: [-2, 0, 0]
    BurriedBoneZoomItem: {itemId: 90103}
    modules:
      - ModuleInteraction: MONOLOGUE
      - ModuleInteraction: {condition: FOLLOWUP, interactionObject: MONOLOGUE}
      - ModuleInteraction: {condition: FAILURE, interactionObject: MONOLOGUE}
)");
    }

    // The cast is unchecked, so it holds only in a world where 90101 is the dog, as in
    // StartGarden. The item is looked up on every call, which keeps it valid after a restart.
    static DogBoneReceiverItem& Dog() { return static_cast<DogBoneReceiverItem&>(ItemById(kDog)); }
    // Counts visible models, not bones given: with one model the result stays 1 after the second
    // bone.
    static int BonesShown() {
        int shown = 0;
        for (const auto& bone : Dog().Dogbones) shown += bone->IsActiveSelf() ? 1 : 0;
        return shown;
    }

    // The map is built inactive so that its remaining fields, and in some tests the save, can be
    // set before SetActive(true) brings it to life. Each call builds another map.
    static DogTreasureMapLayout& Map(bool multiple = false) {
        SceneObject& part = Build(R"(
active: false
Animator: {states: {Lying: {}}}
DogTreasureMapLayout: {ZoomItemId: 90102, Animator: self, DisableColliderAfterPlay: true}
children: [{name: Blink}]
)");
        auto& map = part.Require<DogTreasureMapLayout>();
        map.BlinkingParticle = part.FindBelow("Blink");
        map.HasMultipleAnimations = multiple;
        return map;
    }
    // Counts every copy, so a map handed over twice shows up as 2.
    static int MapsHeld() {
        const auto& held = Ui().inventory->ItemIds;
        return static_cast<int>(std::count(held.begin(), held.end(), DogTreasureMapLayout::kTreasureMapId));
    }

    /// A kennel that talks, blasts and storms, with the storm beside it; the crack follows in each test.
    static std::string Kennel(int itemId) {
        // SUCCESS is the state whose interaction carries the custom action, and FOLLOWUP is where
        // the storm ends. The text stops without a line break, so whatever is appended must begin
        // with one.
        return R"(
  - name: Kennel
    DoghouseItem: {itemId: )" +
               std::to_string(itemId) + R"(, crack: Crack, storm: Storm}
    BoxCollider: {size: [1, 1, 1]}
    modules:
      - ModuleInteraction: MONOLOGUE
      - ModuleInteraction: {condition: SUCCESS, interactionObject: MONOLOGUE, hasCustomAction: true}
      - ModuleInteraction: {condition: FOLLOWUP, interactionObject: MONOLOGUE}
  - {name: Storm, active: false})";
    }

    /// The kennel, its blast and its storm, on a tile that the test turns.
    static DoghouseItem& StartKennel() {
        // The crack swaps Whole for Broken, whose two shards have bodies of their own. Its
        // fadeTime of 1 second is what the shard test measures against.
        Start(R"(
Tile: {tileId: 901}
children:)" + Kennel(90104) +
              R"(
  - name: Crack
    DoghouseCrack: {me: Whole, cracked: Broken, origin: Blast, fadeTime: 1}
    children:
      - {name: Whole, model: {box: 1}}
      - {name: Blast}
      - name: Broken
        active: false
        children:
          - {name: ShardA, at: [0.5, 0.5, 0], model: {box: 0.2}, RigidBody: {}}
          - {name: ShardB, at: [-0.5, 0.5, 0], model: {box: 0.2}, RigidBody: {}}
)");
        return static_cast<DoghouseItem&>(ItemById(kKennel));
    }
    static bool Stormy() { return The<DoghouseItem>().storm->IsActiveSelf(); }
};

// The first bone leaves the dog in DEFAULT; the second completes the pair and brings SUCCESS.
TEST_F(SuburbsTest, TheDogCountsItsBonesShowsThemAndComesOutForTheSecond) {
    StartGarden();
    Dog().AddBone();
    EXPECT_EQ(Save().suburbs.dogBonesAdded, 1);
    EXPECT_EQ(BonesShown(), 1);
    EXPECT_EQ(Dog().State(), Condition::DEFAULT);
    EXPECT_TRUE(Dog().CustomCheck(1, 1));
    Dog().AddBone();
    EXPECT_EQ(BonesShown(), 2);
    EXPECT_EQ(Dog().State(), Condition::SUCCESS);
    EXPECT_FALSE(Dog().CustomCheck(0, 1));
}

TEST_F(SuburbsTest, AThirdBoneOrTooFewModelsAreWarnedOfAndNeverReadPastTheEnd) {
    StartGarden(/*models=*/1);
    Dog().AddBone();
    Dog().AddBone();
    // The saved count goes on to 2 although just one model can be shown; the shortage costs a
    // warning and nothing else.
    EXPECT_EQ(BonesShown(), 1);
    EXPECT_THAT(TakeWarnings(), testing::HasSubstr("models for 1"));
    Dog().AddBone();
    EXPECT_EQ(Save().suburbs.dogBonesAdded, 2) << "a third bone is not counted";
    EXPECT_THAT(TakeWarnings(), testing::HasSubstr("had its 2 bones"));
}

TEST_F(SuburbsTest, BonesGivenBeforeAReloadShowAgain) {
    StartGarden();
    Dog().AddBone();
    // The visible bone must be restored from the saved count, and a count of 1 must not bring the
    // dog out.
    Restart();
    EXPECT_EQ(BonesShown(), 1);
    EXPECT_EQ(Dog().State(), Condition::DEFAULT);
}

TEST_F(SuburbsTest, TheMapIsHandedOverOnceHoweverOftenItIsClicked) {
    StartGarden();
    for (const bool multiple : {false, true}) {
        // The first pass leaves the flag set and a map in the inventory. Without this reset the
        // second map would count as taken already, and an old copy would be counted with the new
        // one.
        Save().suburbs.receivedDogTreasureMap = false;
        Ui().inventory->Remove(DogTreasureMapLayout::kTreasureMapId);
        DogTreasureMapLayout& map = Map(multiple);
        map.Object().SetActive(true);
        map.HandleClick();
        // No time passes between the clicks, so the first must mark the map as taken at once and
        // not when its animation ends.
        map.HandleClick();
        EXPECT_EQ(MapsHeld(), 1) << "with several clips: " << multiple;
        EXPECT_TRUE(Save().suburbs.receivedDogTreasureMap);
        EXPECT_EQ(ItemById(kMapCloseUp).State(), Condition::SUCCESS);
        EXPECT_FALSE(map.BlinkingParticle->IsActiveSelf());
    }
}

TEST_F(SuburbsTest, AMapTakenEarlierShowsItsPlayedStateAndAddsNothing) {
    StartGarden();
    // The flag has to be set before the map is activated, because the map must come up already
    // triggered without any click.
    Save().suburbs.receivedDogTreasureMap = true;
    DogTreasureMapLayout& map = Map();
    map.Object().SetActive(true);
    EXPECT_TRUE(map.isTriggered());
    EXPECT_FALSE(map.BlinkingParticle->IsActiveSelf());
    map.HandleClick();
    EXPECT_EQ(MapsHeld(), 0);
}

TEST_F(SuburbsTest, AMapWhoseCloseUpIsInNoLoadedWorldIsStillTakenAndWarnedOf) {
    StartGarden();
    DogTreasureMapLayout& map = Map();
    // No item has this number. The missing close-up may cost a warning that names it, but the
    // player must still receive the map.
    map.ZoomItemId = 99999;
    map.Object().SetActive(true);
    map.HandleClick();
    EXPECT_EQ(MapsHeld(), 1);
    EXPECT_THAT(TakeWarnings(), testing::HasSubstr("99999"));
}

TEST_F(SuburbsTest, TheBuriedBoneWaitsForTheMapAndIsDoneWithInFailure) {
    StartGarden();
    auto& spot = static_cast<BurriedBoneZoomItem&>(ItemById(kSpot));
    EXPECT_FALSE(spot.IsInspectPossible());
    // Without the map the check changes nothing; once the map is received, the same call moves the
    // spot to FOLLOWUP.
    spot.CheckBurriedZoom();
    EXPECT_EQ(spot.State(), Condition::DEFAULT);

    Save().suburbs.receivedDogTreasureMap = true;
    EXPECT_TRUE(spot.IsInspectPossible());
    spot.CheckBurriedZoom();
    EXPECT_EQ(spot.State(), Condition::FOLLOWUP);
    // The map is still held here, so FAILURE alone must be enough to end the inspection.
    spot.SetState(Condition::FAILURE);
    EXPECT_FALSE(spot.IsInspectPossible());
}

TEST_F(SuburbsTest, ATurnedRoundaboutStaysClearOfItsBranchAndLogAfterAReload) {
    Start("Tile: 901\nchildren: [{use: items/garden/merry-go-round, with: {id: 90101}}]");
    // True when both obstacles are hidden. The roundabout is looked up inside the lambda, so the
    // same check works on the world after the restart.
    const auto clear = [] {
        const SceneObject& roundabout = ItemById(90101).Object();
        return !roundabout.FindBelow("Branch")->IsActiveSelf() && !roundabout.FindBelow("Log")->IsActiveSelf();
    };
    EXPECT_FALSE(clear());
    Use(90101);
    ASSERT_TRUE(StepUntil([] { return ItemById(90101).State() == Condition::SUCCESS; }, 5));
    // SUCCESS is not yet the end of the movement: two more seconds are allowed before the branch
    // and the log must be gone.
    StepSeconds(2);
    EXPECT_TRUE(clear());
    // This time nothing is clicked or waited for, so the cleared roundabout has to come from the
    // saved state.
    Restart();
    EXPECT_TRUE(clear());
}

TEST_F(SuburbsTest, TheStormBlastsOnceTheKennelFacesThePlayerAndThePortalFollows) {
    // Seconds from the custom action to the blast; from the last side the turn is one quarter, the short way.
    const std::pair<int, float> cases[] = {{0, 1}, {1, 3}, {2, 5}, {3, 3}};
    for (const auto& [side, blast] : cases) {
        // A new world for each side, since the storm before it has left its kennel in FOLLOWUP and
        // the player facing side 0.
        DoghouseItem& kennel = StartKennel();
        Mover().SetOrientationInstant(side);
        kennel.SetState(Condition::SUCCESS);
        kennel.CustomAction();
        EXPECT_TRUE(Ui().cutsceneIsPlaying);
        // The blast must fall within a window of 0.3 seconds: from side 1 it is still calm at 2.85
        // and stormy at 3.15.
        StepSeconds(blast - 0.15f);
        EXPECT_FALSE(Stormy()) << "from side " << side;
        StepSeconds(0.3f);
        EXPECT_TRUE(Stormy()) << "from side " << side;
        EXPECT_EQ(Orientation(), 0) << "the blast waits for the turn, from side " << side;
        StepSeconds(5);
        EXPECT_EQ(kennel.State(), Condition::FOLLOWUP);
        EXPECT_FALSE(Ui().cutsceneIsPlaying);
    }
}

TEST_F(SuburbsTest, TheStormStaysOnTheKennelsTile) {
    Audio::Define("event:/storm", 1, /*loops=*/true);
    DefineWorld("Annexe", "entrances: [901]\ngrid: 901 902",
                {{901, R"(
GardenHome1BTile: {tileId: 901, Doghouse: item 90101}
children:
  - name: Kennel
    DoghouseItem: {itemId: 90101, crack: Crack, storm: Storm, stormAudioEvent: "event:/storm"}
    BoxCollider: {size: [1, 1, 1]}
    modules:
      - ModuleInteraction: MONOLOGUE
      - ModuleInteraction: {condition: SUCCESS, interactionObject: MONOLOGUE, hasCustomAction: true}
      - ModuleInteraction: {condition: FOLLOWUP, interactionObject: MONOLOGUE}
  - {name: Storm, active: false}
  - {name: Crack, DoghouseCrack: {me: Whole, cracked: Whole, origin: Crack}, children: [{name: Whole, model: {box: 1}}]}
)"},
                 {902, "Tile: {tileId: 902}"}});
    StartIn("Annexe");
    ItemById(90101).SetState(Condition::SUCCESS);
    The<DoghouseItem>().CustomAction();
    // The player already faces the kennel, so the blast comes after one second and the loop is
    // running by now.
    StepSeconds(2);
    EXPECT_THAT(Looping(), testing::ElementsAre("event:/storm"));
    // The storm is left in the middle, and its sound must not follow the player to the next tile.
    Go(902);
    StepSeconds(2);
    EXPECT_THAT(Looping(), testing::IsEmpty());
}

TEST_F(SuburbsTest, AStormCutShortLetsThePlayerGo) {
    DoghouseItem& kennel = StartKennel();
    kennel.SetState(Condition::SUCCESS);
    kennel.CustomAction();
    // Two seconds in, the blast is past but the cutscene still holds the player, which is the
    // moment to interrupt.
    StepSeconds(2);
    ASSERT_TRUE(Ui().cutsceneIsPlaying);
    kennel.Object().SetActive(false);
    EXPECT_FALSE(Ui().cutsceneIsPlaying);
    kennel.Object().SetActive(true);
    // Six more seconds are enough for an uninterrupted storm to reach FOLLOWUP, so SUCCESS here
    // shows that it did not resume.
    StepSeconds(6);
    EXPECT_EQ(kennel.State(), Condition::SUCCESS) << "the storm that was cut short does not go on by itself";
}

TEST_F(SuburbsTest, TheShardsFadeOnMaterialsOfTheirOwnAndAreRemoved) {
    StartKennel();
    DoghouseCrack& crack = The<DoghouseCrack>();
    // Taken before the crack starts; the shared pointer keeps the material readable even if the
    // shards are removed.
    const std::shared_ptr<Material> shared = crack.shardMesh.at(0)->SharedMaterial();
    ASSERT_EQ(crack.shards.size(), 2u);
    // Sets off the crack by itself, without the kennel's turn and storm.
    crack.testy = true;
    // Half of the fade time has passed, so the shards should be fading while the shared material
    // still reads 1. After the next second, 1.5 in all, they must be gone.
    StepSeconds(0.5f);
    EXPECT_FALSE(crack.me->IsEnabled());
    EXPECT_TRUE(crack.cracked->IsActiveSelf());
    EXPECT_FLOAT_EQ(shared->GetFloat("_Opacity"), 1) << "what the shards share does not fade";
    StepSeconds(1);
    EXPECT_FALSE(crack.Object().FindBelow("ShardA"));
    EXPECT_FALSE(crack.Object().FindBelow("ShardB"));
}

TEST_F(SuburbsTest, AStormThatIsDuePlaysOnArrivalByWalkingAsWellAsByAFade) {
    for (const bool byFade : {true, false}) {
        DefineWorld("Annexe", "entrances: [901]\ngrid: 901 902", {{901, "Tile: {tileId: 901}"}, {902, R"(
GardenHome1BTile: {tileId: 902, Doghouse: item 90201}
children:)" + Kennel(90201) + R"(
  - {name: Crack, DoghouseCrack: {me: Whole, cracked: Whole, origin: Crack}, children: [{name: Whole, model: {box: 1}}]}
)"}});
        StartIn("Annexe");
        // The storm becomes due while the player is still on 901. The test never calls the custom
        // action, so the arrival on 902 has to start it.
        ItemById(90201).SetState(Condition::SUCCESS);
        if (byFade) {
            Go(902);
        } else {
            InteractionManager::Instance()->DirectionClick(1);
            Settle();
        }
        // Makes sure that the walk really led to the kennel's tile before the storm is judged.
        ASSERT_EQ(TileOnShow(), 902);
        StepSeconds(1.5f);
        EXPECT_TRUE(The<DoghouseItem>().storm->IsActiveSelf()) << "arriving by a fade: " << byFade;
    }
}

TEST_F(SuburbsTest, TheActsCardRaisesTheStreetsMusicByItsOwnParameter) {
    Start("GardenHome0CTile: {tileId: 901, ActTitleScreenTextId: Acts.suburbs}");
    The<GardenHome0CTile>().ActScreenCallback();
    StepSeconds(1.5f);
    // No parameter found leaves -1, which cannot be mistaken for the expected 0.4.
    float saved = -1;
    for (const SaveDataMusic& piece : Save().saveDataMusic) {
        if (piece.MusicName != kSuburbsMusic) continue;
        for (const ParameterData& parameter : piece.Parameters) {
            if (parameter.Name == kSuburbsProgress) saved = parameter.Value;
        }
    }
    EXPECT_FLOAT_EQ(saved, 0.4f) << "the score names the parameter with its blank";
}

TEST_F(SuburbsTest, TheHoseTurnsTheTileWithoutHoldingThePlayerAfterwards) {
    Start(R"(
Tile: {tileId: 901}
children:
  - {use: items/says, with: {id: 90101}, model: {box: 0.5}}
  - {use: items/says, with: {id: 90102}, at: [1, 0, 0], model: {box: 0.5}}
  - {Animator: {states: {Still: {}}}, GardenHoseAnimationObject: {hose: item 90101, birdseedbox: item 90102}}
)");
    // The first call has to turn the tile by half a turn, from 2 to 0; the second finds it already
    // facing 0. Both must release the player within three seconds.
    Mover().SetOrientationInstant(2);
    for (auto zoom : {&GardenHoseAnimationObject::ZoomOnHose, &GardenHoseAnimationObject::ZoomOnBirdSeeds}) {
        (The<GardenHoseAnimationObject>().*zoom)();
        StepSeconds(3);
        EXPECT_EQ(Orientation(), 0);
        EXPECT_FALSE(Ui().cutsceneIsPlaying);
    }
    // The loop leaves both close-ups visited: the hose is 90101 and the box of birdseed 90102.
    EXPECT_EQ(ItemById(90101).State(), Condition::SUCCESS);
    EXPECT_EQ(ItemById(90102).State(), Condition::SUCCESS);
}

}  // namespace
}  // namespace game
