/*
 * Plays through the suburbs street in small worlds written as inline asset text, and checks what
 * the tiles show and what they leave in the save. The laser tests set three save flags, move from
 * tile to tile and compare the beams and landing states with the path those flags imply. The
 * mailbox tests drop figures onto two places and follow the effect into the mailbox record, the
 * colour, the box and an achievement. Test and content meet in the save, so several tests change
 * it and then re-enter a tile or restart to see it read back.
 */
#include "ContentTest.h"
#include "content/suburbs/BurningCarTile.h"
#include "content/suburbs/ConstructionSiteTile.h"
#include "content/suburbs/GarbageBinTile.h"
#include "content/suburbs/LaserPointerButton.h"
#include "content/suburbs/StreetsMailboxPlaceholderItem.h"
#include "content/suburbs/TileWithMailbox.h"
#include "core/localization/LocalizationItem.h"
#include "core/services/ServicesManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/base/AssetChecks.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/Profile.h"
#include "world/InteractionManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A landing place: its close-up is open to the player in every state but SUCCESS.
std::string Landing(int id) {
    // Doubled braces come out as single ones and {id} is filled in, so item 90101 gets the zoom
    // modules 9010101, 9010102 and 9010103, one for each state that can be looked at.
    return fmt::format(R"(
  - name: Landing
    Item: {id}
    model: {{box: 1}}
    at: [2, 0, 2]
    modules:
      - ModuleInteraction: {{condition: [DEFAULT, FOLLOWUP, FAILURE], interactionObject: ZOOM}}
      - ModuleZoom: {{condition: DEFAULT, moduleId: {id}01, InteractionMode: FULL}}
      - ModuleZoom: {{condition: FOLLOWUP, moduleId: {id}02, InteractionMode: FULL}}
      - ModuleZoom: {{condition: FAILURE, moduleId: {id}03, InteractionMode: FULL}}
      - ModuleInteraction: {{condition: SUCCESS, interactionObject: NONE}}
)",
                       fmt::arg("id", id));
}

/// The street in a row: the dumpster (901), the gate (902), the car (903), the building site (904) and a tile that the
/// beam only crosses (905).
class LaserTest : public ContentTest {
protected:
    // The mixer is defined as a loop, so Looping() can tell whether it is still running.
    void SetUp() override {
        Audio::Define("event:/mixer", 1, /*loops=*/true);
        // It begins with a line break because it is appended straight after "children:".
        const std::string beam = "\n  - {name: Beam, model: {box: [4, 0.1, 0.1]}}";
        // Tile 905 is the entrance and has neither a landing nor a mirror, so the tests can start
        // there and can use it as a neutral place to step away to.
        DefineWorld(
            "Street", "entrances: [905]\ngrid: 905 901 902 903 904",
            {{901, R"(
GarbageBinTile: {tileId: 901, laser: Beam, ZoomAreaItem: Landing}
children:)" + beam + Landing(90101) +
                       R"(
  - name: Dumpster
    StreetsDumbsterItem: {itemId: 90102, animator: self, Tile: ":GarbageBinTile"}
    Animator: {states: {Shut: {}}}
    model: {box: 1}
    at: [-2, 0, -2]
    modules: [ModuleInteraction: ACTION])"},
             {902, R"(
GateToSchoolTile: {tileId: 902, laser: Beam, deflectedLasers: [Turned]}
children:)" + beam + R"(
  - {name: Turned, model: {box: [0.1, 0.1, 4]}}
  - name: Mirror
    StreetsMirrorItem: {itemId: 90201, laser: Beam, deflectedLasers: [Turned]}
    model: {box: 1}
    modules: [ModuleInteraction: MONOLOGUE, {ModuleInteraction: {condition: SUCCESS, interactionObject: MONOLOGUE}}])"},
             {903,
              "BurningCarTile: {tileId: 903, laser: Beam, ZoomAreaItem: Landing}\nchildren:" + beam + Landing(90301)},
             {904,
              R"(ConstructionSiteTile: {tileId: 904, laser: Beam, ZoomAreaItem: Landing, CementMixerAudio: "event:/mixer"}
children:)" + beam +
                  Landing(90401)},
             {905, "TileWithLaser: {tileId: 905, laser: Beam}\nchildren:" + beam}});
        StartIn("Street");
    }

    // Moves the player to the tile before looking, so a call also counts as an arrival there. The
    // name must exist on that tile: "Turned" is found on 902 alone.
    static bool BeamOn(int tileId, const char* name = "Beam") {
        Go(tileId);
        return UtilityManager::Instance()->GetCurrentTile()->Object().FindBelow(name)->IsActiveSelf();
    }
    // Landings are numbered from their tile: 903 gives 903 * 100 + 1 = 90301. Unlike BeamOn it
    // does not travel, so the player has to be brought to the tile first if an arrival is to
    // count.
    static Condition LandingState(int tileId) { return ItemById(tileId * 100 + 1).State(); }
    // Writes the save and tells no tile about it. The tests follow it with a Go, since a tile
    // takes up the new flags on arrival.
    static void SetFlags(bool laser, bool dumpster, bool mirror) {
        Save().suburbs.laserIsOn = laser;
        Save().suburbs.dumbsterIsOpen = dumpster;
        Save().suburbs.streetMirrorIsFixed = mirror;
    }
};

TEST_F(LaserTest, EachTileShowsWhereTheBeamRunsAndWhereItLands) {
    using enum Condition;
    // The first three fields are the flags that go in, the next six say which beams must be
    // visible, and the last three are the states expected of the landings on 901, 903 and 904.
    struct Case {
        bool laser, dumpster, mirror;
        bool crossing, atBin, straight, turned, onCar, onSite;
        Condition sewage, car, site;
    };
    // An open dumpster ends the beam at 901, so the mirror makes no difference in the last two
    // rows. With it shut, a fixed mirror turns the beam at 902 onto the car, and an unfixed one
    // lets it run on to the site. A lit site goes to SUCCESS, whereas the sewage and the car go to
    // FOLLOWUP.
    const Case cases[] = {
        {false, false, false, false, false, false, false, false, false, DEFAULT, DEFAULT, DEFAULT},
        {false, true, true, false, false, false, false, false, false, DEFAULT, DEFAULT, DEFAULT},
        {true, false, false, true, true, true, false, false, true, DEFAULT, DEFAULT, SUCCESS},
        {true, false, true, true, true, false, true, true, false, DEFAULT, FOLLOWUP, DEFAULT},
        {true, true, false, true, true, false, false, false, false, FOLLOWUP, DEFAULT, DEFAULT},
        {true, true, true, true, true, false, false, false, false, FOLLOWUP, DEFAULT, DEFAULT},
    };
    // The rows share one world without a restart, so a landing nobody has looked at must also go
    // back: the site is SUCCESS in the third row and DEFAULT again in the fourth.
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("laser {} dumpster {} mirror {}", c.laser, c.dumpster, c.mirror));
        SetFlags(c.laser, c.dumpster, c.mirror);
        EXPECT_EQ(BeamOn(905), c.crossing);
        EXPECT_EQ(BeamOn(901), c.atBin);
        // BeamOn has just brought the player to 901, so this reads the landing as it is under the
        // current row's flags. The same order holds for the car and the site below.
        EXPECT_EQ(LandingState(901), c.sewage);
        EXPECT_EQ(BeamOn(902), c.straight);
        EXPECT_EQ(BeamOn(902, "Turned"), c.turned);
        EXPECT_EQ(BeamOn(903), c.onCar);
        EXPECT_EQ(LandingState(903), c.car);
        EXPECT_EQ(BeamOn(904), c.onSite);
        EXPECT_EQ(LandingState(904), c.site);
    }
}

// Two uses of the dumpster must switch the sewage on and off again while the player stays on the
// tile, and fixing the mirror must redirect the beam without a new arrival.
TEST_F(LaserTest, TheDumpsterTogglesTheSewageAndTheMirrorTurnsTheBeamAtOnce) {
    SetFlags(true, false, false);
    Go(901);
    // This reference serves up to the restart below; after that the animator is looked up again.
    const Animator& lid = ItemById(90102).Object().Require<Animator>();
    Use(90102);
    // The saved flag and the animator have to agree, so both are demanded at once. The counterpart
    // after the second use fails if either of them is still set.
    EXPECT_TRUE(Save().suburbs.dumbsterIsOpen && lid.GetBool("isOn"));
    EXPECT_EQ(LandingState(901), Condition::FOLLOWUP);
    Use(90102);
    EXPECT_FALSE(Save().suburbs.dumbsterIsOpen || lid.GetBool("isOn"));
    EXPECT_EQ(LandingState(901), Condition::DEFAULT);

    // Here the flag is changed without a click, so after the restart the animator can have its
    // value from nowhere but the save.
    Save().suburbs.dumbsterIsOpen = true;
    Restart();
    EXPECT_TRUE(ItemById(90102).Object().Require<Animator>().GetBool("isOn")) << "it shows how it was left";

    // The dumpster has to be shut again, because an open one would stop the beam before it reaches
    // the mirror on 902.
    Save().suburbs.dumbsterIsOpen = false;
    ASSERT_TRUE(BeamOn(902));
    ItemById(90201).SetState(Condition::SUCCESS);
    EXPECT_TRUE(Save().suburbs.streetMirrorIsFixed);
    // The tile is read directly and not through BeamOn, whose Go might refresh the beams and hide
    // a mirror that had failed to do so.
    const SceneObject& tile = UtilityManager::Instance()->GetCurrentTile()->Object();
    EXPECT_FALSE(tile.FindBelow("Beam")->IsActiveSelf());
    EXPECT_TRUE(tile.FindBelow("Turned")->IsActiveSelf());
}

// Looking at a landing in the dark must not freeze it: the sewage and the car still go to FOLLOWUP
// when the beam arrives later.
TEST_F(LaserTest, ALandingLookedAtBeforeTheBeamCameStillTakesIt) {
    for (const int tileId : {901, 903}) {
        SCOPED_TRACE(tileId);
        // Puts out the beam that the previous pass left on, so that the landing is looked at unlit
        // in both passes.
        SetFlags(false, false, false);
        Go(tileId);
        Use(tileId * 100 + 1);
        // Sends the beam to the tile under test: 901 needs the dumpster open, 903 needs it shut
        // and the mirror fixed.
        SetFlags(true, tileId == 901, tileId == 903);
        // The player already stands on the tile, so the detour over 905 is what makes the next
        // line an arrival.
        Go(905);
        Go(tileId);
        EXPECT_EQ(LandingState(tileId), Condition::FOLLOWUP);
    }
}

// The reverse of the test before: a landing seen while lit stays in FOLLOWUP after the beam has
// moved elsewhere.
TEST_F(LaserTest, ALandingLookedAtWithTheBeamOnItKeepsItsState) {
    for (const int tileId : {901, 903}) {
        SCOPED_TRACE(tileId);
        SetFlags(true, tileId == 901, tileId == 903);
        Go(tileId);
        Use(tileId * 100 + 1);
        // Dumpster shut and mirror unfixed send the beam straight on to 904, so neither 901 nor
        // 903 is lit on the return.
        SetFlags(true, false, false);
        Go(905);
        Go(tileId);
        EXPECT_EQ(LandingState(tileId), Condition::FOLLOWUP);
    }
    // A landing in SUCCESS must not be pulled back to FOLLOWUP, even when the beam falls on it
    // again.
    ItemById(90101).SetState(Condition::SUCCESS);
    SetFlags(true, true, false);
    Go(901);
    EXPECT_EQ(LandingState(901), Condition::SUCCESS) << "once it has moved on, its own modules decide";
}

// Covers two things that last on the site: the state of a landing that has moved on, and the
// silence of a mixer that was stopped. Merely leaving the tile also silences the mixer, but that
// does not count as stopping it.
TEST_F(LaserTest, TheBuildingSiteKeepsItsLandingOnceSeenAndItsMixerChurnsUntilStopped) {
    SetFlags(true, false, false);
    Go(904);
    EXPECT_THAT(Looping(), ElementsAre("event:/mixer"));
    // With the laser off, an untouched landing would be DEFAULT on the return. FOLLOWUP is set by
    // hand so that a reset would be noticed.
    ItemById(90401).SetState(Condition::FOLLOWUP);
    SetFlags(false, false, false);
    Go(905);
    EXPECT_THAT(Looping(), IsEmpty());
    Go(904);
    EXPECT_EQ(LandingState(904), Condition::FOLLOWUP);

    The<ConstructionSiteTile>().StopCementAudio();
    StepSeconds(1);
    EXPECT_THAT(Looping(), IsEmpty());
    // The stop has to outlive both a reload and a fresh arrival, which would otherwise start the
    // loop again.
    Restart();
    Go(905);
    Go(904);
    EXPECT_THAT(Looping(), IsEmpty());
}

TEST_F(LaserTest, AGuidedLineRunsThroughItsPointsAndAPointerShowsItsBeamWhileHeld) {
    const auto line = [](const char* name) -> LineRenderer& {
        return Scenes::FindObject(name)->Require<LineRenderer>();
    };
    // Guided begins with a single point and must end with one for each guide. The points are
    // relative to the line's own object: B at (2, 0, 0) stays (2, 0, 0) although Guided stands at
    // x = 1.
    Build(R"({name: Guided, at: [1, 0, 0], LineRenderer: {positions: [[0, 0, 0]]}, LaserPartsGuide: {guides: [A, B]},
              children: [{name: A, at: [0, 1, 0]}, {name: B, at: [2, 0, 0]}]})");
    Build("{name: Unguided, LineRenderer: {positions: [[5, 5, 5]]}, LaserPartsGuide: {}}");
    // A is moved after the build, so the expected height of 2 instead of 1 shows that the guides
    // are read when the step runs. A line without guides keeps the points it was given.
    Scenes::FindObject("A")->SetLocalPosition({0, 2, 0});
    Step();
    EXPECT_THAT(line("Guided").positions, ElementsAre(Vec3(0, 2, 0), Vec3(2, 0, 0)));
    EXPECT_THAT(line("Unguided").positions, ElementsAre(Vec3(5, 5, 5)));

    auto& pointer = Build("{name: Pointer, LineRenderer: {}, LaserPointerButton: {Laser: self, draggable: true}}")
                        .Require<LaserPointerButton>();
    pointer.StartDrag();
    EXPECT_TRUE(line("Pointer").IsEnabled());
    pointer.StopDrag();
    EXPECT_FALSE(line("Pointer").IsEnabled());
}

/// A mailbox with two places that wants the figures 71 and 72; 73 and 74 are another family's, who earn "old-address".
class MailboxTest : public ContentTest {
protected:
    // Must match the number written out for Box in SetUp; the two places receive theirs through
    // Place().
    static constexpr int kBox = 90101;
    static constexpr int kLeft = 90102;
    static constexpr int kRight = 90103;

    // The possibilities stand in the same order as refIds, so figure 72 on Left shows the child
    // Left72. In SUCCESS the place offers its figure back and is then set to DEFAULT, where it can
    // receive another.
    static std::string Place(const char* name, int id, float x) {
        return fmt::format(R"(
  - name: {name}
    StreetsMailboxPlaceholderItem: {{itemId: {id}, tile: ":TileWithMailbox"}}
    model: {{box: 0.5}}
    at: [{x}, 0, -2]
    modules:
      - ModuleInteraction: NONE
      - ModuleInventoryReceiver: {{hasMultiplePossibilities: true, refIds: [71, 72, 73, 74], possibilities: [{name}71, {name}72, {name}73, {name}74], triggerModules: false}}
      - ModuleInteraction: {{condition: SUCCESS, interactionObject: INVENTORY, disableAfterPickUp: false}}
      - ModuleCondition: {{condition: SUCCESS, itemsToChange: self, setToCondition: DEFAULT}}
    children:
      - {{name: {name}71, active: false, model: {{box: 0.2}}}}
      - {{name: {name}72, active: false, model: {{box: 0.2}}}}
      - {{name: {name}73, active: false, model: {{box: 0.2}}}}
      - {{name: {name}74, active: false, model: {{box: 0.2}}}}
)",
                           fmt::arg("name", name), fmt::arg("id", id), fmt::arg("x", x));
    }

    void SetUp() override {
        for (const int id : {71, 72, 73, 74}) {
            Assets::Define(fmt::format("inventory/figure{}", id), fmt::format("- {{id: {}, model: {{box: 1}}}}", id));
        }
        Start(R"(
TileWithMailboxWithAchievement:
  tileId: 901
  MailboxIndex: 2
  figurePlaceholders: [Left, Right]
  correctInventoryIds: [71, 72]
  AchievementInventoryIds: [73, 74]
  Achievement: {AndroidId: old-address}
  mailbox: Box
  RenderersToAffect: [Figures]
children:
  - {name: Figures, model: {box: 1}, at: [0, 0, 2]}
  - name: Box
    Item: 90101
    model: {box: 1}
    modules:
      - ModuleInteraction: MONOLOGUE
      - ModuleInteraction: {condition: SUCCESS, interactionObject: MONOLOGUE, possibleOrientation: Up, preferedOrientation: Up}
      - ModuleSoundEffect: {condition: SUCCESS, Event: "event:/opened"}
)" + Place("Left", kLeft, -1) +
              Place("Right", kRight, 1));
        ServicesManager::Instance()->SignIn();
        Audio::Define("event:/opened", 1);
    }

    // The index must equal the MailboxIndex in SetUp. It refers into the save itself, so a test
    // can also write a record through it.
    static MailboxData& Record() { return Save().suburbs.MailboxData[2]; }
    // Runs from 0, without colour, to 1, in full colour.
    static float Colour() { return The<TileWithMailbox>().FigurineColor(); }

    /// Drops a figure as the inventory does; true when it was taken.
    static bool Drop(int figure, int placeId, float seconds = 1.5f) {
        auto& dragged = SceneObject::Create("Dragged").Add<InteractableItem>();
        dragged.refId = figure;
        // CorrectTarget answers with the item that takes the figure, or with nothing. In the
        // second case the place itself is still told of the drop, with false, so a refusal runs
        // its course too.
        const auto taker = ItemById(placeId).CorrectTarget(&dragged, /*fromTile=*/true);
        (taker ? *taker : ItemById(placeId)).DraggedOn(bool(taker), &dragged, /*fromTile=*/true);
        StepSeconds(seconds);
        return bool(taker);
    }
    // Expects the place to hold a figure. The overlay that the pick-up opens has to be closed, and
    // two seconds pass before the next drop.
    static void TakeBack(int placeId) {
        Use(placeId);
        Ui().CloseCurrentOverlay();
        StepSeconds(2);
    }
};

TEST_F(MailboxTest, OpensOnTheLastRightFigureAndNotWithAWrongOne) {
    // The record has one slot for each place, in the order of figurePlaceholders, and 0 marks an
    // empty one.
    ASSERT_THAT(Record().AddedFigurineIds, ElementsAre(0, 0));
    EXPECT_FLOAT_EQ(Colour(), 0);
    ASSERT_TRUE(Drop(71, kLeft));
    ASSERT_TRUE(Drop(73, kRight));
    // Both places are full, but 73 is not among correctInventoryIds: the figure is recorded and
    // the mailbox stays shut.
    EXPECT_FALSE(Record().IsCompleted);
    EXPECT_THAT(Record().AddedFigurineIds, ElementsAre(71, 73));

    TakeBack(kRight);
    ASSERT_TRUE(Drop(72, kRight));
    EXPECT_TRUE(Record().IsCompleted);
    EXPECT_EQ(ItemById(kBox).State(), Condition::SUCCESS);
    EXPECT_FLOAT_EQ(Colour(), 1);
    // After a reload the full colour must come from the saved completion, with no drop and no fade
    // to produce it.
    Restart();
    EXPECT_FLOAT_EQ(Colour(), 1);
}

TEST_F(MailboxTest, AFigureTakenBackIsForgottenAndCountsNoMoreAfterAReload) {
    ASSERT_TRUE(Drop(71, kLeft));
    TakeBack(kLeft);
    EXPECT_THAT(Record().AddedFigurineIds, ElementsAre(0, 0));
    Restart();
    EXPECT_EQ(Ref(ItemById(kLeft).Object().Get<StreetsMailboxPlaceholderItem>())->inventoryRefId, 0);
    // If 71 were still counted on the left, both places would now hold a wanted figure, and a
    // check that merely counted right ones would reach two and open the mailbox.
    ASSERT_TRUE(Drop(71, kRight));
    EXPECT_FALSE(Record().IsCompleted) << "one figure in two places";
}

TEST_F(MailboxTest, ASaveOfAnotherShapeIsFittedAndKeepsItsCompletion) {
    // Three ids are saved for two places, so the 5 has to go. The other two stay in their saved
    // order, 72 before 71, and the completion is not worked out anew.
    Record() = {.IsCompleted = true, .AddedFigurineIds = {72, 71, 5}};
    Restart();
    EXPECT_THAT(Record().AddedFigurineIds, ElementsAre(72, 71));
    EXPECT_TRUE(Record().IsCompleted);
    EXPECT_FLOAT_EQ(Colour(), 1);

    // With no records at all, the list must be filled up to kMailboxes again, or index 2 would
    // have nothing to refer to.
    Save().suburbs.MailboxData = {};
    Restart();
    EXPECT_THAT(Save().suburbs.MailboxData, testing::SizeIs(TileWithMailbox::kMailboxes));
}

TEST_F(MailboxTest, ACompletedMailboxOnlyRecordsAndIsInColourAfterAFadeCutShort) {
    ASSERT_TRUE(Drop(71, kLeft));
    // With no time stepped after the drop, the fade to colour is still under way when the player
    // leaves.
    Drop(72, kRight, /*seconds=*/0);
    const TileWithMailbox& tile = The<TileWithMailbox>();
    Go(902);
    // Guards the premise: had the fade already ended, the full colour found on the return would
    // prove nothing.
    ASSERT_LT(tile.FigurineColor(), 1) << "the player left before the fade ended";
    Go(901);
    EXPECT_FLOAT_EQ(Colour(), 1);

    const int clicks = ItemById(kBox).clickCount;
    // On a completed mailbox the record still follows the figures, but putting the last right one
    // back must not click the box a second time.
    TakeBack(kLeft);
    Drop(71, kLeft);
    EXPECT_EQ(ItemById(kBox).clickCount, clicks) << "its opening played again";
    EXPECT_THAT(Record().AddedFigurineIds, ElementsAre(71, 72));
}

TEST_F(MailboxTest, ItOpensFromTheSideItAsksForWhateverSideItWasFilledFrom) {
    // Two quarter turns bring the player to orientation 2, opposite the Up that the box's SUCCESS
    // interaction asks for. Each turn is settled before the next click.
    for (int turns = 0; turns < 2; ++turns) {
        InteractionManager::Instance()->TurnClick(1);
        Settle();
    }
    ASSERT_EQ(Orientation(), 2);
    Drop(71, kLeft);
    Drop(72, kRight);
    Settle();
    // Filling the mailbox turns the player from 2 back to 0 before the box is clicked open.
    EXPECT_EQ(Orientation(), 0);
    EXPECT_GT(ItemById(kBox).clickCount, 0) << "it was opened";
}

// One figure of the pair earns nothing. The two are placed as 74 and 73 while the tile lists 73
// and 74, so their order does not matter.
TEST_F(MailboxTest, TheOtherFamilysFiguresEarnTheAchievementWithoutOpeningIt) {
    Drop(74, kLeft);
    EXPECT_EQ(Profile::Progress("old-address"), 0);
    Drop(73, kRight);
    EXPECT_EQ(Profile::Progress("old-address"), Profile::kComplete);
    EXPECT_FALSE(Record().IsCompleted);
}

TEST_F(MailboxTest, AMailboxThatNamesNoMailboxIsReportedAndLeftAlone) {
    for (const int index : {-1, 0, 3, 4}) {
        AssetReport report;
        Build(fmt::format("{{active: false, TileWithMailbox: {{MailboxIndex: {}}}}}", index))
            .Require<TileWithMailbox>()
            .Validate(report);
        // A bare tile may have other problems to report, so just those that mention MailboxIndex
        // count as a refusal.
        const bool refused = std::ranges::any_of(report.Problems(), [](const std::string& problem) {
            return problem.find("MailboxIndex") != std::string::npos;
        });
        // The accepted range is 0 to 3 with both ends included: -1 and 4 are refused.
        EXPECT_EQ(refused, index < 0 || index > 3) << index;
    }
    // The index is spoilt on the running tile, past validation. A drop must then warn and write no
    // record; Record() still reads index 2.
    The<TileWithMailbox>().MailboxIndex = -1;
    Drop(71, kLeft);
    EXPECT_THAT(Record().AddedFigurineIds, ElementsAre(0, 0));
    EXPECT_THAT(TakeWarnings(), testing::HasSubstr("names no mailbox"));
}

/// The street's own mailbox and figure places, as a house uses them: its text follows what stands on the porch, also
/// when the figures are set down inside its close-up.
class MailboxTextTest : public ContentTest {
protected:
    // The places are children of the mailbox, hence the paths such as Mailbox/Place1. The texts
    // are passed in as keys, which Said() compares by id.
    void SetUp() override {
        Start(R"(
TileWithMailbox:
  tileId: 901
  MailboxIndex: 1
  figurePlaceholders: [Mailbox/Place1, Mailbox/Place2]
  correctInventoryIds: [30109, 31005]
  mailbox: Mailbox
children:
  - use: items/street/mailbox
    with: {id: 90101, text: Quists.mailbox, wrong: Quists.wrong, half: Quists.half, opened: Quists.opened, after: Quists.after,
           places: [90102, 90103]}
    children:
      - {use: items/street/figure-place, name: Place1, with: {id: 90102, text: Quists.place}, at: [-0.14, 0.955, -0.45]}
      - {use: items/street/figure-place, name: Place2, with: {id: 90103, text: Quists.place}, at: [0.14, 0.955, -0.45]}
      - {name: Consent, active: false}
)");
    }

    // An item without a text gives an empty string, so a missing text shows up as a failed
    // comparison and not as a crash.
    static std::string Said() {
        const auto text = ItemById(90101).GetLocalization();
        return text ? text->id : "";
    }
    // Drops from within the close-up, hence fromTile is false, and demands a taker. A failed
    // ASSERT leaves this helper alone, and the calling test goes on.
    static void Drop(int figure, int placeId) {
        auto& dragged = SceneObject::Create("Dragged").Add<InteractableItem>();
        dragged.refId = figure;
        const auto taker = ItemById(placeId).CorrectTarget(&dragged, /*fromTile=*/false);
        ASSERT_TRUE(taker) << figure << " onto " << placeId;
        taker->DraggedOn(true, &dragged, /*fromTile=*/false);
        StepSeconds(1.5f);
    }
};

TEST_F(MailboxTextTest, ItSaysWhetherNoneOneOrTwoOfItsStandsHoldAFigure) {
    EXPECT_EQ(Said(), "Quists.mailbox");
    // The first figure goes to the second stand, so a text that looked at the first stand alone
    // would be caught.
    Drop(30108, 90103);
    EXPECT_EQ(Said(), "Quists.half") << "one figure, on the second stand";
    // Neither 30108 nor 31905 is among correctInventoryIds, so two figures give the "wrong" text
    // and the mailbox does not open.
    Drop(31905, 90102);
    EXPECT_EQ(Said(), "Quists.wrong") << "two figures of another family";
    Use(90103);
    Ui().CloseCurrentOverlay();
    StepSeconds(2);
    EXPECT_EQ(Said(), "Quists.half") << "one figure taken back, one left on the first stand";
    Use(90102);
    Ui().CloseCurrentOverlay();
    StepSeconds(2);
    EXPECT_EQ(Said(), "Quists.mailbox");
}

}  // namespace
}  // namespace game
