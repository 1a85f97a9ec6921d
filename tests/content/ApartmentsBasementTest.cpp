/*
 * Runs the basement, its laundry, the bathroom's darkening and the bath taps in small worlds
 * written as text inside the tests. StartUpstairs defines two basement worlds but starts on a
 * plain tile, so a test enters the basement with Go and sees the arrival itself. Light is judged
 * by identity: Shown() returns the profile in force, and when it equals a tile's profile it is
 * that very object, while a fade in progress shows a different one. The waits are tied to
 * durations in the text, such as lightOffDuration 2, so the two must be changed together.
 */
#include "ContentTest.h"
#include "content/apartments/BasementElevatorAnimationHelper.h"
#include "content/apartments/BasementElevatorTile.h"
#include "content/apartments/BathTubAnimationObject.h"
#include "content/apartments/BathroomAnimationObject.h"
#include "content/apartments/LightsOnMachineAnimation.h"
#include "content/apartments/ShiftedLaundryTile.h"
#include "core/environment/EnvironmentManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/PostProfile.h"
#include "items/inventory/BarInventory.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/InventoryItem.h"
#include "items/inventory/InventorySlot.h"
#include "items/viewer/ObjectViewer.h"
#include "ui/overlays/BathroomDoorStainFader.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What every basement tile of these tests shares: a dark profile full of grain, a lit one without.
constexpr const char* kLight = R"(LightsOnProfile: {grain: 0}, LightsOffProfile: {grain: 0.9, vignette: 0.5},
  LightsOnUIColor: cream, LightsOnTextColor: ink, LightsOffUIColor: ink, LightsOffTextColor: cream, timeToTurnOnLight: 2)";

// Keeps no state of its own: each helper looks up the save, tile or item when it is called, so it
// can be used again after a Restart.
class ApartmentsBasementTest : public ContentTest {
protected:
    /// The player stands upstairs on 901; the basement's lift is 923, its boiler room 924, and the laundry 926. The
    /// light recolours the game's own basement worlds, whatever these are called.
    static void StartUpstairs(const std::string& boilerRoomItems = "[]") {
        // Looping() reports the sounds by these paths, so the tiles and the expectations must
        // spell them alike.
        Audio::Define("event:/hum", 1, /*loops=*/true);
        Audio::Define("event:/washing", 1, /*loops=*/true);
        // The start world names Cellar as its neighbour and Cellar names Washhouse, so the laundry
        // lies two worlds away from 901.
        const std::string basement = "environmentType: ApartmentsBasement\nNeighbouringWorlds: [Annexe, Washhouse]\n";
        DefineWorld("Cellar", basement + "entrances: [923]\ngrid: 923 924",
                    {{923, std::string("BasementElevatorTile: {tileId: 923, ElevatorAnimator: Lift, bigSparks: Big, "
                                       "continuousSparks: Sparks, lightOffDuration: 2, ") +
                               kLight + R"(}
children:
  - {name: Lift, Animator: {states: {Still: {}}}, BasementElevatorAnimationHelper: {tile: ..}}
  - {name: Big, ParticleSystem: {playOnEnable: false}}
  - {name: Sparks, ParticleSystem: {playOnEnable: false}}
)"},
                     {924, std::string("BasementTile: {tileId: 924, MachineAudioPath: \"event:/hum\", ") + kLight +
                               "}\nchildren: " + boilerRoomItems}});
        // Unlike the two Cellar tiles, the laundry has its profiles written out without the four
        // UI colours and without timeToTurnOnLight.
        DefineWorld("Washhouse", basement + "entrances: [926]\ngrid: '926'",
                    {{926, R"(ShiftedLaundryTile: {tileId: 926, WashingMachineNoise: "event:/washing", )"
                           R"(LightsOnProfile: {grain: 0}, LightsOffProfile: {grain: 0.9, vignette: 0.5}})"}});
        // What follows the line break in the grid is a key of its own, which ties the start world
        // to Cellar.
        Start("Tile: {tileId: 901}", "901 902\nNeighbouringWorlds: [Cellar]");
    }

    static SaveDataApartments& Flags() { return Save().apartments; }
    static std::shared_ptr<PostProfile> Shown() {
        return EnvironmentManager::Instance()->PostProcessingBehaviour->profile;
    }
    // The id must belong to a loaded tile of type T, because the result of the cast is
    // dereferenced without a test.
    template <class T>
    static T& TileOf(int id) {
        return *WorldsManager::Instance()->GetTileById(id).As<T>();
    }

    /// Drops a held id on an item as the pointer does: a drop that misses leaves what has uses left in the hand.
    static void Drop(int heldId, int targetId) {
        // The item must be in the inventory bar already, as the slot found for it is used straight
        // away.
        const Ref<InventoryItem> dragged = Ui().inventory->BarInv->GetInventorySlotByItemId(heldId)->CurrentItem;
        Item& target = ItemById(targetId);
        // The taker need not be the item under the pointer. When there is none, the target itself
        // still gets DraggedOn, with false, so that its reaction to a wrong drop runs too.
        const auto taker = target.CorrectTarget(dragged, /*fromTile=*/true);
        // The drag ends before the target reacts, and both calls are given the same verdict.
        dragged->StopDrag(bool(taker), /*immediately=*/true);
        (taker ? *taker : target).DraggedOn(bool(taker), dragged, /*fromTile=*/true);
        StepSeconds(1);
    }
};

// The Lift animator has a single empty state with no events, so the test itself calls the helper
// methods for the sparks and the light, in the order of the ride.
TEST_F(ApartmentsBasementTest, TheLiftGoesUpOnceAndTakesTheLightWithIt) {
    StartUpstairs();
    Go(923);
    auto& tile = TileOf<BasementElevatorTile>(923);
    EXPECT_EQ(Shown(), tile.LightsOnProfile) << "the first arrival is lit";
    EXPECT_TRUE(Ui().cutsceneIsPlaying);
    EXPECT_TRUE(Flags().IsBasementElevatorUp);
    EXPECT_FALSE(Flags().IsBasementLightOn);

    The<BasementElevatorAnimationHelper>().PlaySparks();
    EXPECT_TRUE(tile.bigSparks->IsPlaying());
    The<BasementElevatorAnimationHelper>().TurnLightOff();
    // One second is halfway through the lightOffDuration of 2, so the grain must have left the lit
    // 0 without reaching the end of its way.
    StepSeconds(1);
    EXPECT_NE(Shown(), tile.LightsOffProfile) << "the fade runs on a copy";
    EXPECT_GT(Shown()->grain.intensity, 0);
    EXPECT_LT(Shown()->grain.intensity, 1);
    // In all 2.2 seconds have passed, 0.2 more than the fade needs: the dark profile is in force,
    // but the player is still held. The next half second, up to 2.7, must cover the rest of that
    // pause.
    StepSeconds(1.2f);
    EXPECT_EQ(Shown(), tile.LightsOffProfile);
    EXPECT_EQ(Ui().accentColor, tile.LightsOffUIColor);
    EXPECT_TRUE(Ui().cutsceneIsPlaying) << "the dark settles first";
    EXPECT_FALSE(tile.continuousSparks->IsPlaying());
    StepSeconds(0.5f);
    EXPECT_FALSE(Ui().cutsceneIsPlaying);
    EXPECT_TRUE(tile.continuousSparks->IsPlaying());
    // Grain still has the 0.9 of the text, so the fade wrote nothing back into the tile's own
    // profile. Saturation is not in the text and must read 1.
    EXPECT_FLOAT_EQ(tile.LightsOffProfile->grain.intensity, 0.9f);
    EXPECT_FLOAT_EQ(tile.LightsOffProfile->colorGrading.saturation, 1);

    // The second arrival finds IsBasementElevatorUp set. It must skip the ride, hide the lift's
    // animator and go straight to the dark profile and the lasting sparks.
    Go(901);
    Go(923);
    EXPECT_FALSE(Ui().cutsceneIsPlaying);
    EXPECT_FALSE(tile.ElevatorAnimator->Object().IsActiveSelf());
    EXPECT_TRUE(tile.continuousSparks->IsPlaying());
    EXPECT_EQ(Shown(), tile.LightsOffProfile);
}

// Makes the same drop twice, with the oil as the one difference. The boiler passes the outcome to
// item 92404, whose SUCCESS state calls AddFireToMachine on "..", the tile that holds it.
TEST_F(ApartmentsBasementTest, TheLighterWaitsInTheHandUntilTheOilIsInAndThenTheLightComesBack) {
    Assets::Define("inventory/basement-test", "- {id: 92620, model: {box: 0.2}, text: Clues.test}");
    StartUpstairs(R"(
  - name: Boiler
    BasementBoilerItem: {itemId: 92401, LighterRefId: 92620, LighterReceiverActions: item 92404}
    model: {box: 1}
    modules:
      - ModuleInteraction: {interactionObject: MONOLOGUE}
      - ModuleInventoryReceiver: {inventoryRefId: 92620}
  - name: Flame
    Item: {itemId: 92404}
    modules:
      - ModuleInteraction: {condition: [DEFAULT, SUCCESS, FAILURE], interactionObject: NONE}
      - ModuleGeneral: {condition: SUCCESS, startCutscene: false, triggeredEvent: {call: AddFireToMachine, on: ..}}
  - {name: Pump, Animator: {states: {Still: {}}}, LightsOnMachineAnimation: {}}
)");
    Go(923);
    StepSeconds(5);
    Go(924);
    auto& room = TileOf<BasementTile>(924);
    // Set by hand, since the text of tile 924 names no animations for the light.
    room.AnimationsToPlayOnLightOn = {&The<LightsOnMachineAnimation>()};
    Ui().inventory->Add(92620, -1, true);
    Step();

    Drop(92620, 92401);
    EXPECT_EQ(ItemById(92404).State(), Condition::FAILURE) << "the failure plays";
    // A failed attempt must not use the lighter up, or the puzzle could not be finished once the
    // oil is in.
    EXPECT_THAT(Ui().inventory->ItemIds, ElementsAre(92620));
    EXPECT_FALSE(Flags().IsBasementLightOn);

    room.AddOilToMachine();
    Drop(92620, 92401);
    EXPECT_EQ(ItemById(92404).State(), Condition::SUCCESS);
    EXPECT_THAT(Ui().inventory->ItemIds, IsEmpty());
    EXPECT_TRUE(Flags().IsBasementLightOn);
    // The machine's hum, the tile's MachineAudioPath, starts with the fire and must be the one
    // loop running.
    EXPECT_THAT(Looping(), ElementsAre("event:/hum"));
    // Drop has already stepped one second, so 2.5 seconds have passed since the fire, beyond the
    // timeToTurnOnLight of 2.
    StepSeconds(1.5f);
    EXPECT_EQ(Shown(), room.LightsOnProfile);
    EXPECT_EQ(Ui().accentColor, room.LightsOnUIColor);
    EXPECT_FLOAT_EQ(room.LightsOffProfile->grain.intensity, 0.9f) << "the dark profile is left as it was";
    for (const char* world : {"App-basement-base", "App-basement-laundry"}) {
        EXPECT_EQ(DataManager::Instance()->GetUIAccentColor(world), room.LightsOnUIColor) << world;
        EXPECT_EQ(DataManager::Instance()->GetUITextButtonColor(world), room.LightsOnTextColor) << world;
    }
}

// Calls the tween's own update with a chosen value, so the result does not depend on how far the
// tween has run.
TEST_F(ApartmentsBasementTest, ALightTweenWritesSaturationLookupAndGrain) {
    StartUpstairs();
    // The test goes to the boiler room without passing the lift, so it sets the flag that the
    // first arrival at 923 would have set.
    Flags().IsBasementElevatorUp = true;
    Go(924);
    auto& room = TileOf<BasementTile>(924);
    room.TurnLightOn();
    Step();
    // The three values are written directly and not blended between the two profiles: a blend of
    // grain 0.9 and 0 would give 0.45 at the halfway point, not 0.5.
    room.UpdateLight(0.5f);
    EXPECT_FLOAT_EQ(Shown()->colorGrading.saturation, 0.5f);
    EXPECT_FLOAT_EQ(Shown()->colorLookup.contribution, 0.5f);
    EXPECT_FLOAT_EQ(Shown()->grain.intensity, 0.5f);
    EXPECT_FLOAT_EQ(Shown()->vignette.opacity, 0.5f) << "the rest stays as the dark profile has it";
}

// Tells two kinds of silence apart: leaving the tile stops the loop until the next visit, while
// TurnOffWashingSound stops it for later visits too.
TEST_F(ApartmentsBasementTest, TheWashingMachineRunsUntilItIsSwitchedOffForGood) {
    StartUpstairs();
    Go(926);
    EXPECT_THAT(Looping(), ElementsAre("event:/washing"));
    Go(901);
    EXPECT_THAT(Looping(), IsEmpty());
    Go(926);
    TileOf<ShiftedLaundryTile>(926).TurnOffWashingSound();
    StepSeconds(1.5f);
    EXPECT_THAT(Looping(), IsEmpty());
    // Silence after a restart shows that the switch is kept in the save and not just in the tile.
    Restart();
    Go(926);
    EXPECT_THAT(Looping(), IsEmpty());
}

// Enters the laundry without having seen the lift or the boiler room in this run, so the save flag
// alone has to decide between grain 0 and 0.9.
TEST_F(ApartmentsBasementTest, AGameLoadedInTheLaundryFindsTheBasementAsTheSaveHasIt) {
    StartUpstairs();
    for (const bool lit : {false, true}) {
        Flags().IsBasementLightOn = lit;
        Restart();
        Go(926);
        // The next line dereferences the profile, so a missing one has to end the test here.
        ASSERT_TRUE(Shown());
        EXPECT_FLOAT_EQ(Shown()->grain.intensity, lit ? 0 : 0.9f) << (lit ? "lit" : "dark");
    }
}

TEST_F(ApartmentsBasementTest, TheLighterIsPocketedOnceWhenTheViewerFirstClosesAndLeavesTheDryerForGood) {
    Assets::Define("inventory/lighter-test", "- {id: 90120, model: {box: 0.2}, text: Clues.test}");
    // StartUpstairs is not called here: 901 is itself the laundry tile, and its loop must be
    // defined before it starts.
    Audio::Define("event:/washing", 1, /*loops=*/true);
    Start(R"(
ShiftedLaundryTile: {tileId: 901, WashingMachineNoise: "event:/washing", Lighter: Lighter}
children:
  - use: items/view
    with: {id: 90126, text: Clues.test}
    model: {box: 1}
    inventory: {class: LighterAndCigarettesLayout, fields: {Lighter: Wheel, LighterInventoryID: 90120}, parts: [{name: Wheel}]}
  - {name: Lighter, at: [1, 0, 0], model: {box: 0.2}}
)");
    // Finds the object anew at each call, so that it can also be asked after the Restart below.
    const auto lying = [] {
        return WorldsManager::Instance()->GetTileById(901)->Object().FindBelow("Lighter")->IsActiveSelf();
    };
    EXPECT_TRUE(lying());
    // Opens and closes the viewer twice. ElementsAre(90120) then allows exactly one lighter, so a
    // second one handed over on the second closing would fail.
    for (int look = 0; look < 2; ++look) {
        Use(90126);
        Ui().CloseCurrentOverlay();
        StepSeconds(2);
    }
    EXPECT_THAT(Ui().inventory->ItemIds, ElementsAre(90120));
    EXPECT_TRUE(Save().apartments.HasTakenLighter);
    EXPECT_FALSE(lying()) << "it is in the inventory, and no longer on the dryer";
    Use(90126);
    EXPECT_FALSE(Ui().objectViewer->GetCurrent()->Object().FindBelow("Wheel")->IsActiveSelf());
    Restart();
    EXPECT_FALSE(lying());
}

/// The bathroom darkens wherever it stands, and gives back the light that was there.
TEST_F(ApartmentsBasementTest, TheDarkeningReturnsToTheLightInForceWhenItBegan) {
    Start("Tile: {tileId: 901}\nchildren: [{name: Dark, BathroomAnimationObject: {vignetteSize: 0.6}}]");
    EnvironmentManager& environment = *EnvironmentManager::Instance();
    environment.Change(EnvironmentType::Apartments);
    // Kept to compare identity later: the darkening has to put back this very environment, not
    // merely one of the same type.
    const auto before = environment.currentEnvironment;
    auto& dark = The<BathroomAnimationObject>();

    dark.AnimationStart();
    EXPECT_TRUE(Ui().cutsceneIsPlaying);
    // Sets by hand the value that the animation would drive. At 1 the vignette must reach the full
    // vignetteSize of 0.6.
    dark.darknessFader = 1;
    Step();
    EXPECT_FLOAT_EQ(Ui().StainVignette->Current(), 0.6f);

    // Switching the object off in mid-animation has to count as its end. Light and vignette return
    // at once, but the player is released a little later, within the 1.2 seconds stepped below.
    dark.Object().SetActive(false);
    EXPECT_EQ(environment.currentEnvironment, before);
    EXPECT_EQ(environment.environmentType, EnvironmentType::Apartments);
    EXPECT_EQ(Ui().StainVignette->Current(), 0);
    EXPECT_TRUE(Ui().cutsceneIsPlaying);
    StepSeconds(1.2f);
    EXPECT_FALSE(Ui().cutsceneIsPlaying);

    // The place changes after the darkening is over. If AnimationEnd restored its remembered light
    // again, it would bring Apartments back here.
    environment.Change(EnvironmentType::Suburbs);
    dark.AnimationEnd();
    EXPECT_EQ(environment.environmentType, EnvironmentType::Suburbs) << "a second end does nothing";
}

/// The parameter says whether the tap is the hot one.
class BathTubTest : public ContentTest, public testing::WithParamInterface<bool> {};

// Goes through the same steps for both taps. Before the boiler burns, the hot tap gives nothing
// and the cold one water; afterwards both give water, and the hot one steam as well.
TEST_P(BathTubTest, AHotTapSteamsOnlyOnceTheBoilerBurnsAndTheWaterStopsWithIt) {
    const bool hot = GetParam();
    for (const char* path : {"event:/Apartments/Bathroom/Water Running Loop"}) Audio::Define(path, 1, /*loops=*/true);
    // Doubled braces come out of fmt as single ones. The one plain pair takes the parameter,
    // printed as true or false for IsHot.
    Start(fmt::format(R"(
Tile: {{tileId: 901}}
children:
  - use: items/says
    with: {{id: 90101, text: Clues.test}}
    model: {{box: 0.5}}
    modules: [{{ModuleInteraction: {{condition: SUCCESS, interactionObject: MONOLOGUE}}}}]
  - name: Taps
    BathTubAnimationObject: {{SteamParticles: Steam, BoilerItem: item 90101, BoilerCompletedState: SUCCESS, IsHot: {}}}
    children: [{{name: Steam, ParticleSystem: {{playOnEnable: false}}}}]
)",
                      hot));
    auto& tub = The<BathTubAnimationObject>();
    const auto steaming = [&] { return tub.SteamParticles->IsPlaying(); };
    tub.StartSteam();
    StepSeconds(1);
    EXPECT_FALSE(steaming());
    EXPECT_EQ(Looping().size(), hot ? 0u : 1u) << "a cold tap runs at once; a hot one waits for the boiler";
    tub.StopSteam();
    StepSeconds(1);
    EXPECT_THAT(Looping(), IsEmpty());

    // Stands for the burning boiler: 90101 is the tub's BoilerItem, and SUCCESS its
    // BoilerCompletedState.
    ItemById(90101).SetState(Condition::SUCCESS);
    tub.StartSteam();
    StepSeconds(1);
    EXPECT_EQ(steaming(), hot);
    EXPECT_THAT(Looping(), ElementsAre("event:/Apartments/Bathroom/Water Running Loop"));
    tub.StopSteam();
    StepSeconds(1);
    EXPECT_FALSE(steaming());
    EXPECT_THAT(Looping(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Taps, BathTubTest, testing::Bool());

}  // namespace
}  // namespace game
