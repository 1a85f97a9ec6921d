/*
 * Follows single items through play: which text they say, which checks hold, which side they turn
 * to, and what they do with things dropped on them. Each play test starts a tile with a few items,
 * taps or offers something, and reads the balloon, the bag, the state or the tile on show. Many
 * then call Restart and look again, so that what the save brought back is told apart from what was
 * merely still in memory. The first test is a plain table for choosing a side and needs no game.
 */
#include "items/ItemsTest.h"
#include "items/Orientations.h"
#include "items/balloons/PortraitTileMonologue.h"

namespace game {

using testing::HasSubstr;

TEST(Orientations, PreferTheNearerSide) {
    using enum OrientationType;
    // Sides count from Up = 0 over Right = 1 and Down = 2 to Left = 3, and go round: from view 3,
    // Up is one step away and Right two, so the answer is 0. From view 0, Right and Left are
    // equally near, and 1 wins. A closest of -1 means that the view is already in the set.
    const struct {
        OrientationType set;
        int view, closest;
    } cases[] = {{All, 2, -1}, {Up, 0, -1}, {Up, 2, 0}, {Up | Right, 3, 0}, {Right | Left, 0, 1}, {Down | Left, 1, 2}};
    for (const auto& [set, view, expected] : cases) {
        // No case expects 9, so the comparison also shows that Prefers writes its result when it
        // answers true.
        int closest = 9;
        EXPECT_EQ(Orientations::Prefers(set, view, closest), expected == -1);
        EXPECT_EQ(closest, expected);
    }
}

TEST_F(ItemsTest, SaysTheFirstTextWhoseChecksHold) {
    Start(R"(
- use: items/says
  with: {id: 29001, text: Test.a, instead: [{text: Test.b, when: {clicks: 2}}]}
  model: {box: 1})");
    TapItem(29001);
    EXPECT_EQ(Said(), "First.");
    // The click is counted before the checks run: on this tap the count is already 2, so the
    // `instead` text holds.
    TapItem(29001);
    EXPECT_EQ(Said(), "Second.");
    Restart();
    EXPECT_EQ(ItemOf(29001).clickCount, 2);
}

TEST_F(ItemsTest, AnswersEveryKindOfCheck) {
    Start(R"(
- {use: items/opens, with: {id: 29001, move: [0, 0, 0.1]}, model: {box: 1}, name: Drawer}
- {use: items/switch, with: {id: 29002, toggles: Bulb}, model: {box: 1}, at: [3, 0, 0], children: [{name: Bulb, active: false}]}
- Item: 29003
  modules:
    - ModuleInteraction: NONE
    - ModuleToggle:
        checks: [{played: 29001}, {toggled: 29002}, {clicks: [1, 1], of: 29001}, {state: DEFAULT, of: 29001}, {visits: 1},
                 {active: 29001}, {hidden: 29001, is: false}, {drawn: Drawer}, {holding: 29001, is: false}, {custom: [1, 2]},
                 {from: tile}, {state: DEFAULT, of: 39901},
                 {from: close-up}, {visits: 1, of: 291}, {clicks: [-1, -1]}, {state: SUCCESS, of: 39901}])");
    Module& module = *ItemOf(29003).allModules.toggleModules[0];
    // Gives one mark for each check in the order written, so a mark's place in the string tells
    // which check it belongs to.
    const auto answers = [&] {
        std::string marks;
        for (int i = 0; i < std::ssize(module.checks); ++i) marks += module.CheckItemValid(i) ? 'y' : '-';
        return marks;
    };
    // The first three ask for a play, a toggle and a click that have not happened yet. The twelfth
    // holds although no item 39901 is loaded, as its state counts as DEFAULT; for the same reason
    // the last one fails.
    EXPECT_EQ(answers(), "---yyyyyyyyy----");
    TapItem(29001);
    TapItem(29002);
    EXPECT_EQ(answers(), "yyyyyyyyyyyy----");
    // While OR is set, one check that holds is enough. Without it all have to hold, and the last
    // four still do not.
    EXPECT_TRUE(module.IsValid());
    module.OR = false;
    EXPECT_FALSE(module.IsValid());
}

TEST_F(ItemsTest, InPreviewModeACheckFallsBackToTheItemOfItsOwnScene) {
    Start("");
    SceneObject& loose = Build(R"(
children:
  - {Item: 29101, modules: [ModuleInteraction: NONE]}
  - Item: 29102
    modules:
      - ModuleInteraction: NONE
      - ModuleToggle: {checks: [{state: SUCCESS, of: 29101}]}
)");
    Item& subject = *loose.GetAllInChildren<Item>()[0];
    Module& module = *loose.GetAllInChildren<Item>()[1]->allModules.toggleModules[0];
    // The items were built outside the tile, so this state is on the object but cannot be found
    // through the world.
    subject.SetState(Condition::SUCCESS);
    EXPECT_FALSE(module.CheckItemValid(0)) << "in play, an item that no world has loaded is answered from the save";
    UtilityManager::Instance()->previewmode = true;
    EXPECT_TRUE(module.CheckItemValid(0));
    // The flag sits on a shared instance and has to be put back. The checks above are EXPECTs, so
    // this line is reached even when one fails.
    UtilityManager::Instance()->previewmode = false;
}

TEST_F(ItemsTest, TurnsToItsPreferredSideOnceInAState) {
    Start("- {use: items/says, with: {id: 29001, text: Test.a, from: Right}, model: {box: 1}}");
    // After 0.4 seconds the tile is still turning, and the text waits for the turn to end.
    TapItem(29001, 0.4f);
    EXPECT_EQ(Said(), "");
    StepSeconds(1);
    EXPECT_EQ(Said(), "First.");
    EXPECT_EQ(Orientation(), 1);
    // Turned away by hand: a second tap in the same state must leave the tile where the player put
    // it.
    Mover().SetOrientationInstant(0);
    TapItem(29001);
    EXPECT_EQ(Orientation(), 0);
}

TEST_F(ItemsTest, AStateWithoutModulesFallsBackAndIsNotSaved) {
    Start("- {use: items/says, with: {id: 29001, text: Test.a}, model: {box: 1}}");
    // No module is written for FAILURE, so the tap uses those of DEFAULT and leaves a warning, and
    // the save keeps DEFAULT.
    ItemOf(29001).SetState(Condition::FAILURE);
    TapItem(29001);
    EXPECT_EQ(Said(), "First.");
    EXPECT_THAT(TakeWarnings(), HasSubstr("has no modules for condition FAILURE"));
    EXPECT_EQ(ItemOf(29001).saveData->state, Condition::DEFAULT);
}

TEST_F(ItemsTest, AHeldInteractionIgnoresTapsUntilReleased) {
    Start("- {Item: 29001, model: {box: 1}, modules: [ModuleInteraction: {holdMainInteraction: true}]}");
    TapItem(29001);
    TapItem(29001);
    EXPECT_EQ(ItemOf(29001).clickCount, 1);
    // The second tap was neither obeyed nor counted; this direct call gets through the hold and
    // brings the count to 2.
    ItemOf(29001).TriggerMods(false);
    EXPECT_EQ(ItemOf(29001).clickCount, 2);
}

TEST_F(ItemsTest, AStoryIsToldOnceAGame) {
    Start("- {use: items/says, with: {id: 29001, text: Test.a, instead: [{text: Test.story}]}, model: {box: 1}}");
    TapItem(29001, 2);
    EXPECT_TRUE(Ui().TileMonologue()->isShowing && Ui().cutsceneIsPlaying);
    // A story is told by the tile's monologue, so the floating balloon stays empty.
    EXPECT_EQ(Said(), "");
    Ui().TileMonologue()->OnPointerClick();
    StepSeconds(2);
    EXPECT_FALSE(Ui().cutsceneIsPlaying);

    // The count in memory is cleared before the restart, so that it cannot be the reason why the
    // story stays away afterwards.
    Language::GetItem("Test.story")->showAmount = 0;
    Restart();
    TapItem(29001);
    EXPECT_FALSE(Ui().TileMonologue()->isShowing);
    EXPECT_EQ(Said(), "First.");
}

TEST_F(ItemsTest, APortalWaitsForItsTextAndFiresOnce) {
    Start(
        "- {use: items/door, with: {id: 29001, to: Yard, text: Test.a, turn: [0, 80, 0], twin: 29177}, model: {box: "
        "1}}");
    // Six seconds is long enough for the door to turn and more, yet the tile stays: the portal
    // waits for the text to be closed.
    TapItem(29001, 6);
    EXPECT_EQ(Said(), "First.");
    EXPECT_EQ(TileOnShow(), 290);

    Ui().floatingBalloon->Hide();
    StepSeconds(0.6f);
    EXPECT_EQ(Said(), "");
    StepSeconds(0.5f);
    Settle();
    EXPECT_EQ(TileOnShow(), 291);
    EXPECT_EQ(ItemOf(29001).saveData->triggeredStates.size(), 1u);
    // No item here has the id 29177, so the missing twin leads to a warning and does not stop the
    // portal.
    EXPECT_THAT(TakeWarnings(), HasSubstr("twin 29177"));
}

TEST_F(ItemsTest, APortalWhoseTextDoesNotShowGoesOn) {
    Start("- {use: items/door, with: {id: 29001, to: Yard, text: Test.story}, model: {box: 1}}");
    // Marks the story as already told, so no text appears and there is no closing to wait for.
    Language::GetItem("Test.story")->showAmount = 1;
    TapItem(29001, 0.1f);
    Settle();
    EXPECT_EQ(TileOnShow(), 291);
    EXPECT_FALSE(InteractionManager::Instance()->triggerRemotePortal);
}

TEST_F(ItemsTest, ALockedDoorOpensToItsKeyAndStandsAjarAfterwards) {
    Start(
        "- {use: items/door, with: {id: 29001, to: Yard, locked: Test.a, key: 7, turn: [0, 80, 0]}, model: {box: 1}}");
    TapItem(29001);
    EXPECT_EQ(Said(), "First.");
    // A wrong item must leave the lock as it is, or the right key would no longer be taken on the
    // next line.
    EXPECT_FALSE(Offer(8, 29001));
    EXPECT_TRUE(Offer(7, 29001));
    Settle();
    EXPECT_EQ(TileOnShow(), 291);
    Restart();
    // The door opened by 80 degrees to let the player through, but is restored only slightly open,
    // at about 12.
    EXPECT_NEAR(ItemOf(29001).Object().LocalEuler().y, 12, 1);
}

TEST_F(ItemsTest, ASecondPickUpOfAnIdSkipsTheViewer) {
    Start(R"(
- {use: items/pick-up, with: {id: 29001, text: Test.a}, model: {box: 1}}
- {Item: 29002, model: {box: 1}, at: [3, 0, 0], modules: [ModuleInteraction: {interactionObject: INVENTORY, inventoryOverrideId: 29001}]})");
    TapItem(29001);
    CloseViewer();
    // With the first one out of the bag, Holds can be true below only through the second pick-up.
    Ui().inventory->Remove(29001);
    TapItem(29002, 0.3f);
    EXPECT_TRUE(Holds(29001));
    EXPECT_FALSE(Ui().objectViewer->isShowing);
    Restart();
    // Removing it from the bag does not put it back in the room.
    EXPECT_FALSE(ItemOf(29001).Object().IsActiveSelf());
}

TEST_F(ItemsTest, APlaceholderTakesItsItemOnce) {
    Start(R"(
- Item: 29001
  model: {box: 1}
  modules:
    - ModuleInteraction: {interactionObject: PLACEHOLDER, inventoryRefId: 7, startoutHidden: true}
    - ModuleInteraction: {interactionObject: PLACEHOLDER, inventoryRefId: 7, condition: SUCCESS})");
    EXPECT_TRUE(ItemOf(29001).HiddenMesh());
    EXPECT_TRUE(Offer(7, 29001));
    EXPECT_FALSE(ItemOf(29001).HiddenMesh());
    // The first offer moved the item to SUCCESS, so the same id is now refused with a failure
    // line.
    EXPECT_FALSE(Offer(7, 29001));
    EXPECT_THAT(Language::GetItem("General.inventory-failure")->values, testing::Contains(Said()));
}

TEST_F(ItemsTest, TwoPartsInEitherOrderStartAThird) {
    Start(R"(
- for: {n: [1, 2]}
  use: items/takes
  with: {id: 2900$n, takes: $n, appears: true, then: {start: item 29003, when: {state: SUCCESS, of: 2900$(3 - n)}}}
  model: {box: 1}
- {use: items/takes, with: {id: 29003, appears: true, holds: Prize, after: Test.a}, model: {box: 1}}
- {name: Prize, active: false})");
    // Each part starts 29003 only if the other is already in SUCCESS; 3 - n names the other, so
    // part 2 asks about 29001. That one is still empty, so nothing starts until the second offer.
    EXPECT_TRUE(Offer(2, 29002));
    EXPECT_FALSE(Named("Prize").IsActive());
    EXPECT_TRUE(Offer(1, 29001));
    Restart();
    EXPECT_TRUE(Named("Prize").IsActive());
    EXPECT_FALSE(ItemOf(29003).HiddenMesh());
    EXPECT_EQ(ItemOf(29003).State(), Condition::SUCCESS);
}

}  // namespace game
