/*
 * Tests the hospital's set pieces: the organ whose levers shoot a capsule to some tile, the
 * waiting room with its power and fire, the slide projector, the catacomb water, and the tiles
 * that show the landed capsule or the shot planks. The set pieces share their state through
 * Save().hospital, which outlasts a visit. Tests therefore write to it, send the player to 902 and
 * back, and check what the tile made of it on arrival. Timed sequences are stepped by hand, so a
 * check can fall in the middle of one.
 */
#include <fmt/format.h>

#include "ContentTest.h"
#include "content/hospital/BeamerItem.h"
#include "content/hospital/CapsuleTile.h"
#include "content/hospital/Catacombs.h"
#include "content/hospital/ElectricWaitingRoomTile.h"
#include "content/hospital/LooneyTunesFader.h"
#include "content/hospital/OrganCutsceneManager.h"
#include "content/hospital/OrganLauncherItem.h"
#include "content/hospital/ReceptionElectricityToggleItem.h"
#include "core/UtilityManager.h"
#include "engine/audio/Audio.h"

namespace game {
namespace {

/// An item that may rest in any of the states the set pieces put it in.
std::string Stateful(int id, const std::string& name) {
    // Doubled braces come out as single ones, and the two plain pairs take the name and the id.
    // The result is one inline mapping, so it can be put straight after a list dash.
    return fmt::format(
        "{{name: {}, Item: {{itemId: {}}}, modules: [{{ModuleInteraction: {{interactionObject: NONE, condition: "
        "[DEFAULT, SUCCESS, FAILURE, FOLLOWUP]}}}}]}}",
        name, id);
}

/// A cutscene of that class whose clip ends at once, after any trigger, unless `ends` is false.
std::string Cutscene(const std::string& name, const std::string& cls, const std::string& fields, bool ends = true) {
    // A bare length lets the clip run out without a callback, which is the case the warning test
    // needs.
    const std::string end = ends ? "events: {0.1: AnimationEndCallback}" : "length: 0.1";
    // The name serves as the object's name, as the reference to its own animator and as the stem
    // of its parts: "Wing" gets a WingModel with children WingA to WingD, which the extra fields
    // can then point to. The listed triggers all lead to the one Run state, so a test here can't
    // tell which of them was sent.
    return fmt::format(R"(
      - name: {0}
        {1}: {{CutsceneManager: Manager, CutsceneAnimator: {0}, {2}}}
        Animator:
          any: {{Play: Run, ShootFilled: Run, ShootEmpty: Run, AlreadyShotFilled: Run, AlreadyShotEmpty: Run, MissFilled: Run,
                MissEmpty: Run, PlayFilled: Run, PlayEmpty: Run, Play0Filled: Run, Play0Empty: Run, Play1Filled: Run,
                Play1Empty: Run, PlayBothEmpty: Run, PlayFilledEmpty: Run, PlayEmptyFilled: Run}}
          states: {{Idle: {{}}, Run: {{{3}}}}}
        children:
          - name: {0}Model
            children: [{{name: {0}A}}, {{name: {0}B}}, {{name: {0}C}}, {{name: {0}D}}]
)",
                       name, cls, fields, end);
}

class HospitalTest : public ContentTest {
protected:
    // The pieces are spliced into one text, so their indents must agree: the cutscenes and
    // PlasmaBag become children of Manager, while Holder and Launcher hang from the tile itself.
    // Each name given to Manager, such as Wing or Scanner, has to match the first argument of a
    // Cutscene call.
    static void StartOrgan(bool clipsEnd = true, IVec2 screen = kLandscape) {
        Start(R"(
Tile: {tileId: 901}
children:
  - name: Manager
    OrganCutsceneManager:
      {CutsceneCamera: Camera, LooneyTunes: Iris, PatientWingCutscene: Wing, FemStatueCutscene: Lady, TreeFailCutscene: Fail,
       TreePlasmaCutscene: Plasma, MRICutscene: Scanner, MaleStatueCutscene: Gentleman}
    children:
      - {name: Camera, active: false, at: [0, -40, 0], Camera: {order: 5}}
      - {name: Iris, LooneyTunesFader: {normalScale: 4, smallScale: 0.02}}
)" + Cutscene("Wing", "OrganCutscene_PatientWingEntrance", "ShootablePlanks: WingA, BrokenPlanks: WingB", clipsEnd) +
                  Cutscene("Lady", "OrganCutscene_FemaleStatue", "FuseStuck: LadyA", clipsEnd) +
                  Cutscene("Fail", "OrganCutscene_TreeFail", "MoveableTubePiece: FailA", clipsEnd) +
                  Cutscene("Plasma", "OrganCutscene_TreePlasma", "IVBag: PlasmaBag, FallenIVBag: PlasmaA", clipsEnd) +
                  Cutscene("Scanner", "OrganCutscene_MRI", "TileStartScale: 1", clipsEnd) +
                  Cutscene("Gentleman", "OrganCutscene_MaleStatue",
                           "IntactStatue: GentlemanA, ShootableStatue: GentlemanB, BrokenStatue: GentlemanC, "
                           "BrokenStatueDia: GentlemanD",
                           clipsEnd) +
                  R"(
      - {name: PlasmaBag, model: {box: 0.2}}
  - )" + Stateful(90110, "Holder") +
                  R"(
  - name: Launcher
    OrganLauncherItem: {itemId: 90101, LeverIdx: 0, CapsuleHolder: Holder, CapsuleHolderToggleId: 9011001, Capsule: Capsule,
                        CutsceneManager: Manager}
    modules: [{ModuleInteraction: {interactionObject: NONE, condition: [DEFAULT, SUCCESS]}}]
    children: [{name: Capsule, model: {box: 0.2}}]
)",
              "901 902", screen);
    }
    static OrganCutsceneManager& Organ() { return The<OrganCutsceneManager>(); }
    /// Plays a lever and waits until the capsule has landed and the player is free again.
    static void Shoot(int lever) {
        // A failed ASSERT leaves only this helper, and the calling test goes on with its own
        // checks.
        ASSERT_TRUE(Organ().PlayCutscene(lever));
        EXPECT_TRUE(Ui().cutsceneIsPlaying);
        EXPECT_TRUE(UtilityManager::Instance()->HasActiveAnimations()) << "no save while the capsule flies";
        ASSERT_TRUE(StepUntil([] { return !Ui().cutsceneIsPlaying; }, 40));
        EXPECT_FALSE(UtilityManager::Instance()->HasActiveAnimations());
    }
};

// One row of the lever table. The first four values are what the test sets up, the rest what it
// expects afterwards. The rows are filled by position, so a new field must go into the same place
// in each of them.
struct Shot {
    int lever;
    bool tube2E, tube2F, headRaised;
    int landsOn;
    bool planks, plasma, head;
};

class OrganLeverTest : public HospitalTest, public testing::WithParamInterface<Shot> {};

TEST_P(OrganLeverTest, SendsTheCapsuleWhereTheValvesSay) {
    const Shot shot = GetParam();
    StartOrgan();
    // Written after the tile has been entered, so the organ has to read the valves when the lever
    // is played and not on arrival.
    Save().hospital.toggledTube2E = shot.tube2E;
    Save().hospital.toggledTube2F = shot.tube2F;
    Save().hospital.raisedStatueHead = shot.headRaised;
    Shoot(shot.lever);
    EXPECT_EQ(Save().hospital.capsuleLocationTileId, shot.landsOn);
    EXPECT_EQ(Save().hospital.shotPlanks, shot.planks);
    EXPECT_EQ(Save().hospital.shotPlasma, shot.plasma);
    EXPECT_EQ(Save().hospital.shotStatueHead, shot.head);
}

// Lever 2 shows how the valves combine. With 2E off the capsule lands on 705 and a raised head is
// left alone. With 2E on and 2F off it lands on 706, and the head is shot only if it was raised.
// With both on it goes on to 708 and misses the head again. Lever 3 ends on 708 either way, and 2F
// decides whether the plasma is hit.
INSTANTIATE_TEST_SUITE_P(Levers, OrganLeverTest,
                         testing::Values(Shot{0, false, false, false, 720, true, false, false},
                                         Shot{1, true, true, false, 712, false, false, false},
                                         Shot{2, false, false, true, 705, false, false, false},
                                         Shot{2, true, false, false, 706, false, false, false},
                                         Shot{2, true, false, true, 706, false, false, true},
                                         Shot{2, true, true, true, 708, false, false, false},
                                         Shot{3, false, false, false, 708, false, false, false},
                                         Shot{3, false, true, false, 708, false, true, false}));

TEST_F(HospitalTest, TheLadySwapsTheFuseUntilTheCapsuleHasBeenOpened) {
    StartOrgan();
    Shoot(1);
    EXPECT_TRUE(Save().hospital.currentCapsuleFilled);
    Shoot(1);
    EXPECT_FALSE(Save().hospital.currentCapsuleFilled);
    // The first two shots went from filled to empty. A third swap would give filled again, so
    // finding it empty shows that opening the capsule has stopped the swapping.
    Save().hospital.openedCapsule = true;
    Shoot(1);
    EXPECT_FALSE(Save().hospital.currentCapsuleFilled);
}

TEST_F(HospitalTest, ALeverTheOrganLacksMovesNothing) {
    StartOrgan();
    // SUCCESS stands for a loaded holder. It is set by hand so that a refused launch which emptied
    // the holder would show.
    ItemById(90110).SetState(Condition::SUCCESS);
    auto& launcher = dynamic_cast<OrganLauncherItem&>(ItemById(90101));
    // The lever table runs from 0 to 3, so 4 is the first index past it.
    launcher.LeverIdx = 4;
    launcher.LaunchCapsule();
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("lever index of 4 is not supported."));
    EXPECT_EQ(ItemById(90110).State(), Condition::SUCCESS) << "the holder keeps its capsule";
    EXPECT_TRUE(launcher.Capsule->IsActive());
    EXPECT_EQ(launcher.State(), Condition::DEFAULT);
    EXPECT_FALSE(UtilityManager::Instance()->HasActiveAnimations());
    EXPECT_FALSE(Ui().cutsceneIsPlaying);

    // The same launcher must still work once its lever is valid, so the refusal may leave nothing
    // behind that blocks it.
    launcher.LeverIdx = 0;
    launcher.LaunchCapsule();
    EXPECT_FALSE(launcher.Capsule->IsActive());
    EXPECT_EQ(launcher.State(), Condition::SUCCESS);
}

TEST_F(HospitalTest, AClipThatNeverEndsIsGivenUpWithAWarning) {
    StartOrgan(/*clipsEnd=*/false);
    // No callback comes from these clips, so Shoot can finish only because the wait for one is
    // given up. The capsule must land all the same, on the 720 that lever 0 gives in the table.
    Shoot(0);
    EXPECT_THAT(TakeWarnings(), testing::HasSubstr("gave no end of its clip"));
    EXPECT_EQ(Save().hospital.capsuleLocationTileId, 720);
}

class OrganScreenTest : public HospitalTest, public testing::WithParamInterface<IVec2> {};

TEST_P(OrganScreenTest, TheCameraSeesTheWholeSetAndTheIrisCoversTheCameraOnAnyScreen) {
    StartOrgan(/*clipsEnd=*/true, GetParam());
    auto& camera = *Organ().CutsceneCamera;
    camera.orthographicSize = 2.3f;
    Organ().LooneyTunes->normalScale = 5.5f;
    // The second shot starts from the sizes the first one left, so any widening must not pile up.
    // In landscape the size still has to be 2.3 after both.
    for (int shot = 0; shot < 2; ++shot) {
        ASSERT_TRUE(Organ().PlayCutscene(0));
        // Half the visible area: the orthographic size is the half height, and the aspect turns it
        // into the half width. At an aspect of 0.5, for example, 2.3 would show only 1.15 to each
        // side, so the size has to grow to 5.2 to reach 2.6. The corner then lies about 5.81 from
        // the middle, and an iris of 5.5 has to grow as well.
        const Vec2 half = Vec2(camera.Aspect(), 1) * camera.orthographicSize;
        EXPECT_GE(half.x, 2.6f) << "the tube and the landing are at the set's ends";
        EXPECT_GE(half.y, 2.3f) << "never closer than the set was framed for";
        EXPECT_GE(Organ().LooneyTunes->normalScale, glm::length(half)) << "the open iris leaves no corner dark";
        ASSERT_TRUE(StepUntil([] { return !Ui().cutsceneIsPlaying; }, 40));
    }
    if (GetParam() == kLandscape) {
        EXPECT_FLOAT_EQ(camera.orthographicSize, 2.3f) << "as it was framed";
    }
}

// The empty first argument leaves the suite without a prefix, and the lambda names the two cases
// in place of the index gtest would use.
INSTANTIATE_TEST_SUITE_P(, OrganScreenTest, testing::Values(kLandscape, kPortrait),
                         [](const auto& info) { return info.param == kLandscape ? "Landscape" : "Portrait"; });

class ElectricTest : public HospitalTest {
protected:
    // The player starts on the grid's first tile, so "901 902" begins inside the room and "902
    // 901" outside it. Hum, sprinklers and burning are defined as loops so that Looping can report
    // them, while the splash plays once. The tween id 9010301 stands both in the room's field and
    // in the doors' module, and the two must stay equal.
    static void StartWaitingRoom(const std::string& grid = "902 901") {
        for (const char* path : {"event:/hum", "event:/sprinklers", "event:/burning"}) {
            Audio::Define(path, 1, /*loops=*/true);
        }
        Audio::Define("event:/splash", 1, /*loops=*/false);
        Start(R"(
ElectricWaitingRoomTile:
  {tileId: 901, ItemsToToggle: [Screen], ItemsToToggleOff: [Dark], SFXToToggle: "event:/hum", Sprinklers: Sprinklers,
   SprinklersSFX: "event:/sprinklers", ElectricityBox: Box, SafetyDoors: Doors, BurningTvSFX: "event:/burning",
   WaterOnBoxSFX: "event:/splash", SprinklersTextRef: Clues.test, _safetyDoorsTweenId: 9010301}
children:
  - {name: Screen}
  - {name: Dark}
  - {name: Sprinklers, active: false}
  - )" + Stateful(90102, "Box") +
                  R"(
  - name: Doors
    Item: {itemId: 90103}
    GenericTween: {move: [0, 0, 1], defaultTime: 0.3}
    modules:
      - ModuleInteraction: {interactionObject: NONE}
      - ModuleInteraction: {condition: SUCCESS, interactionObject: TWEENANIMATION}
      - ModuleTween: {condition: SUCCESS, tweensPlay: self, moduleId: 9010301}
  - name: Switch
    ReceptionElectricityToggleItem: {itemId: 90104, Tweens: Switch, ToggleSFX: "event:/splash"}
    GenericTween: {turn: [0, 0, 40], defaultTime: 0.2}
    modules: [{ModuleInteraction: {interactionObject: NONE}}]
)",
              grid);
    }
    static ElectricWaitingRoomTile& Room() { return The<ElectricWaitingRoomTile>(); }
    static bool Shown(const char* name) { return Room().Object().FindBelow(name)->IsActive(); }
};

TEST_F(ElectricTest, TheRoomFollowsTheSwitchOnArrival) {
    StartWaitingRoom("901 902");
    EXPECT_FALSE(Shown("Screen"));
    EXPECT_TRUE(Shown("Dark"));
    EXPECT_THAT(Looping(), testing::IsEmpty());
    EXPECT_EQ(ItemById(90102).State(), Condition::FOLLOWUP) << "a dead box takes no water";

    // The room is set up from the save on arrival, so the player has to leave and come back for
    // the new value to show.
    Save().hospital.toggledElectricity = true;
    Go(902);
    Go(901);
    EXPECT_TRUE(Shown("Screen"));
    EXPECT_FALSE(Shown("Dark"));
    EXPECT_THAT(Looping(), testing::Contains("event:/hum"));
    EXPECT_EQ(ItemById(90102).State(), Condition::DEFAULT);
}

TEST_F(ElectricTest, TheHumStopsWithTheVisitWhateverTheSwitchDidMeanwhile) {
    StartWaitingRoom("901 902");
    Save().hospital.toggledElectricity = true;
    Go(902);
    Go(901);
    ASSERT_THAT(Looping(), testing::Contains("event:/hum"));
    // Turns the power off while the hum still plays. A departure that asked the switch whether
    // there was a hum to stop would now leave the loop running.
    dynamic_cast<ReceptionElectricityToggleItem&>(ItemById(90104)).ToggleElectricity();
    EXPECT_FALSE(Save().hospital.toggledElectricity);
    Go(902);
    StepSeconds(1.5f);
    EXPECT_THAT(Looping(), testing::IsEmpty());
}

TEST_F(ElectricTest, WaterOnThePoweredBoxBurnsTheTelevisionOnceAndOpensTheDoors) {
    StartWaitingRoom("901 902");
    Save().hospital.toggledElectricity = true;
    Go(902);
    Go(901);
    // SUCCESS on the box stands for the water having reached it. Arrival with the power on left it
    // in DEFAULT, so the test has to set this itself before the fire.
    ItemById(90102).SetState(Condition::SUCCESS);
    Room().StartFire();
    EXPECT_TRUE(Save().hospital.hasTvBurned);
    EXPECT_TRUE(Ui().cutsceneIsPlaying) << "held at once, so that nobody leaves before the doors open";
    EXPECT_FALSE(Shown("Screen"));
    EXPECT_THAT(Looping(), testing::Not(testing::Contains("event:/hum")));

    // The doors open late in the sequence. By then the sprinklers must be running, the burning
    // sound must have stopped and the box must be used up, while the player stays held until the
    // text is closed.
    ASSERT_TRUE(StepUntil([] { return ItemById(90103).State() == Condition::SUCCESS; }, 10));
    EXPECT_TRUE(Shown("Sprinklers"));
    EXPECT_THAT(Looping(), testing::Contains("event:/sprinklers"));
    EXPECT_THAT(Looping(), testing::Not(testing::Contains("event:/burning")));
    EXPECT_EQ(ItemById(90102).State(), Condition::FOLLOWUP);
    StepSeconds(2);
    EXPECT_TRUE(Ui().cutsceneIsPlaying) << "until the text has been read";
    Ui().TileMonologue()->Hide();
    EXPECT_TRUE(StepUntil([] { return !Ui().cutsceneIsPlaying; }, 3));
    EXPECT_TRUE(StepUntil([] { return !UtilityManager::Instance()->HasActiveAnimations(); }, 3));

    // The box is put back to SUCCESS, so that only the record in hasTvBurned is left to keep a
    // second fire from holding the player.
    ItemById(90102).SetState(Condition::SUCCESS);
    Room().StartFire();
    EXPECT_FALSE(Ui().cutsceneIsPlaying) << "a television burns once";
}

TEST_F(ElectricTest, DoorsThatAFireLeftShutOpenOnTheNextArrival) {
    StartWaitingRoom("902 901");
    Save().hospital.toggledElectricity = true;
    // Burned, but with the doors not yet in SUCCESS, as after a fire that was broken off. The
    // power is on as well, so the dark screen shows that the burnt television outweighs the
    // switch.
    Save().hospital.hasTvBurned = true;
    Go(901);
    EXPECT_TRUE(StepUntil([] { return ItemById(90103).State() == Condition::SUCCESS; }, 3));
    EXPECT_TRUE(Shown("Sprinklers"));
    EXPECT_FALSE(Shown("Screen"));
    EXPECT_TRUE(Shown("Dark"));
    EXPECT_EQ(ItemById(90102).State(), Condition::FOLLOWUP);
}

class SlideTest : public HospitalTest {
protected:
    // Five projections stand for zero to four slides, so P0 is the empty projector. The pictures
    // have a fixed order of their own, in which slide 71921 belongs to Flats and 74310 to Tree.
    static void StartCrypt() {
        Audio::Define("event:/buzz", 1, /*loops=*/true);
        Start(R"(
CryptTile: {tileId: 901, ProjectorBuzz: "event:/buzz"}
children:
  - name: Projector
    BeamerItem: {itemId: 90101, Projections: [P0, P1, P2, P3, P4], Pictures: [River, Street, Flats, Tree]}
    modules: [{ModuleInteraction: {interactionObject: NONE, condition: [DEFAULT, SUCCESS, FOLLOWUP]}}]
    children: [{name: P0}, {name: P1}, {name: P2}, {name: P3}, {name: P4}, {name: Slide, InteractableItem: {}},
               {name: River}, {name: Street}, {name: Flats}, {name: Tree}]
)");
    }
    static BeamerItem& Projector() { return dynamic_cast<BeamerItem&>(ItemById(90101)); }
    // One object plays every slide by taking a new refId before each drop. UpdateProjection is
    // called right after, so the checks can follow without stepping time.
    static void Drop(int slideId) {
        LayoutItemStandIn().refId = slideId;
        Projector().DraggedOn(/*success=*/true, &LayoutItemStandIn(), /*fromTile=*/false);
        Projector().UpdateProjection();
    }
    static InteractableItem& LayoutItemStandIn() {
        return *Projector().Object().FindBelow("Slide")->Get<InteractableItem>();
    }
    // Goes through the names in a fixed order, whichever slide went in first, so the tests can
    // compare the list exactly.
    static std::vector<std::string> PicturesShown() {
        std::vector<std::string> shown;
        for (const char* name : {"River", "Street", "Flats", "Tree"}) {
            if (Projector().Object().FindBelow(name)->IsActive()) shown.emplace_back(name);
        }
        return shown;
    }
    // Gives the lowest projection that is showing, or -1 if none is.
    static int Projection() {
        for (int i = 0; i < 5; ++i) {
            if (Projector().Object().FindBelow("P" + std::to_string(i))->IsActive()) return i;
        }
        return -1;
    }
};

TEST_F(SlideTest, TheProjectorCountsTheSlidesWhicheverComeFirstAndFallsQuietWithAll) {
    StartCrypt();
    EXPECT_EQ(Projection(), 0);
    EXPECT_THAT(PicturesShown(), testing::IsEmpty());
    EXPECT_THAT(Looping(), testing::Contains("event:/buzz"));
    Drop(71921);
    EXPECT_TRUE(Save().hospital.enteredThirdDia);
    EXPECT_EQ(Projection(), 1);
    EXPECT_THAT(PicturesShown(), testing::ElementsAre("Flats")) << "the wall shows the slide that went in";
    Drop(25109);
    EXPECT_EQ(BeamerItem::EnteredDiasCount(), 1) << "only the four slides count";
    Drop(74310);
    EXPECT_THAT(PicturesShown(), testing::ElementsAre("Flats", "Tree"));
    // Over the five drops the count runs 1, 1, 2, 3, 4, because 25109 adds nothing, and P4 is the
    // projection for a full set.
    for (const int slide : {71507, 70610}) Drop(slide);
    EXPECT_EQ(Projection(), 4);
    EXPECT_THAT(PicturesShown(), testing::ElementsAre("River", "Street", "Flats", "Tree"));
    // The last state comes with a delay: not yet there right after the fourth slide, but reached
    // within 1.2 seconds.
    EXPECT_NE(Projector().State(), Condition::FOLLOWUP);
    StepSeconds(1.2f);
    EXPECT_EQ(Projector().State(), Condition::FOLLOWUP);
    Go(902);
    Go(901);
    EXPECT_THAT(Looping(), testing::Not(testing::Contains("event:/buzz")));
}

TEST_F(HospitalTest, TheCatacombDoorOpensOnlyWithTheWaterDown) {
    Start(R"(
CatacombsTile: {tileId: 901, WaterTransform: Water, WaterUpHeight: 0.6, WaterDownHeight: -0.4}
children:
  - {name: Water}
  - name: Door
    CatacombsDoorItem: {itemId: 90101, PortalState: SUCCESS, FailedState: FAILURE}
    modules: [{ModuleInteraction: {interactionObject: NONE, condition: [DEFAULT, SUCCESS, FAILURE]}}]
)");
    auto& door = dynamic_cast<CatacombsDoorItem&>(ItemById(90101));
    EXPECT_FLOAT_EQ(The<CatacombsTile>().WaterTransform->LocalPosition().y, 0.6f);
    door.OpenDoor();
    EXPECT_EQ(door.State(), Condition::FAILURE);
    // Static, so it needs no tile at hand. The door has to follow the new level at once, even from
    // the FAILURE of the refused attempt, while the water's height is checked after a return
    // visit.
    CatacombsTile::ToggleWater();
    door.OpenDoor();
    EXPECT_EQ(door.State(), Condition::SUCCESS);
    Go(902);
    Go(901);
    EXPECT_FLOAT_EQ(The<CatacombsTile>().WaterTransform->LocalPosition().y, -0.4f);
}

TEST_F(HospitalTest, TheCapsuleShowsOnlyOnTheTileWhereItLanded) {
    Start(R"(
CapsuleTile: {tileId: 901, CapsuleRetriever: Capsule, CapsuleZoom: Spot}
children:
  - {name: Spot, Item: {itemId: 90101}, modules: [{ModuleInteraction: {interactionObject: NONE}}]}
  - {name: Capsule, CapsuleRetrieverItem: {itemId: 90102}, modules: [{ModuleInteraction: {interactionObject: NONE}}]}
)");
    // Asks for both objects at once. The checks before the landing look at each by itself, since a
    // negated shown() would also pass with one of them still visible.
    const auto shown = [] {
        return ItemById(90101).Object().IsActiveSelf() && ItemById(90102).Object().IsActiveSelf();
    };
    EXPECT_FALSE(ItemById(90101).Object().IsActiveSelf());
    EXPECT_FALSE(ItemById(90102).Object().IsActiveSelf());
    Save().hospital.capsuleLocationTileId = 901;
    Go(902);
    Go(901);
    EXPECT_TRUE(shown());
    Save().hospital.capsuleLocationTileId = 705;
    Go(902);
    Go(901);
    EXPECT_FALSE(ItemById(90101).Object().IsActiveSelf()) << "it lies on another tile now";
}

TEST_F(HospitalTest, TheSpotsCloseUpClosesWithTheCapsuleGoneAndOpensAgainForTheNextOne) {
    Start(R"(
CapsuleTile: {tileId: 901, CapsuleRetriever: Capsule, CapsuleZoom: Spot}
children:
  - {name: Spot, Item: {itemId: 90101}, model: {box: 1}, modules: [{ModuleInteraction: ZOOM}, {ModuleZoom: {}}]}
  - {name: Capsule, CapsuleRetrieverItem: {itemId: 90102}, modules: [{ModuleInteraction: {interactionObject: NONE}}]}
)");
    Item& spot = ItemById(90101);
    // An open close-up leaves two traces, the item's active container and a record in the save.
    // Both have to go, or the record would outlast the capsule.
    const auto recorded = [] {
        return std::ranges::any_of(Save().containers, [](const auto& record) { return record->itemId == 90101; });
    };
    // Lands the capsule here in the save, makes a fresh visit so that the tile shows it, then uses
    // the spot and tells whether its close-up opened.
    const auto landAndLook = [&spot] {
        Save().hospital.capsuleLocationTileId = 901;
        Go(902);
        Go(901);
        Use(90101);
        return spot.HasActiveLayoutContainer();
    };
    // Required rather than expected, because the checks on closing prove nothing if the close-up
    // never opened.
    ASSERT_TRUE(landAndLook());
    ASSERT_TRUE(recorded());

    The<CapsuleTile>().FlagCapsuleAsTaken();
    EXPECT_FALSE(spot.HasActiveLayoutContainer()) << "it would show a bare floor and say the capsule lies there";
    EXPECT_FALSE(recorded());
    // A second arrival must not bring the close-up back.
    Go(902);
    Go(901);
    EXPECT_FALSE(spot.HasActiveLayoutContainer());

    EXPECT_TRUE(landAndLook()) << "the next capsule's spot opens again";
    // Sent on from here while the close-up stays open, the capsule lies elsewhere on the next visit.
    Save().hospital.capsuleLocationTileId = 705;
    // This time nobody took the capsule, so the arrival itself has to notice that it lies on 705
    // and close what was left open.
    Go(902);
    Go(901);
    EXPECT_FALSE(spot.HasActiveLayoutContainer());
    EXPECT_FALSE(recorded());
}

TEST_F(HospitalTest, TheWingsDoorOpensOnceThePlanksAreShot) {
    Start(R"(
HospMainPatientWingEntranceTile: {tileId: 901, PlanksIntact: Planks, PlanksBroken: Splinters, PlanksInteraction: Door}
modules:
  - ModuleMonologue: {id: WingDoor.arrival, checks: {state: DEFAULT, of: 90101}}
  - ModuleMonologue: {id: WingDoor.arrivalOpen, checks: {state: SUCCESS, of: 90101}}
children:
  - {name: Planks}
  - {name: Splinters}
  - {name: Door, Item: {itemId: 90101}, modules: [{ModuleInteraction: {interactionObject: NONE, condition: [DEFAULT, SUCCESS]}}]}
)");
    // The reference is kept through the trip to 902 and back, so it relies on the tile object
    // outliving the visit elsewhere.
    const SceneObject& tile = The<HospMainPatientWingEntranceTile>().Object();
    EXPECT_TRUE(tile.FindBelow("Planks")->IsActiveSelf());
    EXPECT_FALSE(tile.FindBelow("Splinters")->IsActiveSelf());
    EXPECT_EQ(ItemById(90101).State(), Condition::DEFAULT);
    Save().hospital.shotPlanks = true;
    Go(902);
    Go(901);
    EXPECT_FALSE(tile.FindBelow("Planks")->IsActiveSelf());
    EXPECT_TRUE(tile.FindBelow("Splinters")->IsActiveSelf());
    EXPECT_EQ(ItemById(90101).State(), Condition::SUCCESS);
    // Index 1 is the second monologue, the one that asks for SUCCESS on 90101. The door's state
    // must therefore be set before the greeting is chosen, or the first would still match.
    EXPECT_EQ(The<HospMainPatientWingEntranceTile>().tileMonologueIndex, 1)
        << "shot down before the first visit, the planks are greeted as down";
}

}  // namespace
}  // namespace game
