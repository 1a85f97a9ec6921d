/*
 * Tests the modules that act when an item is triggered: tweens, animations, turns of the tile,
 * sounds, receivers and toggles. The waits are chosen against the lengths written in the items, so
 * that a check falls clearly before or after the end of a move. Several tests look at two shared
 * records, the items that block movement and the active animations, since an entry left there
 * would hold up the player or the saves. Restarts then show what each module wrote to the save,
 * and the last test damages that save on purpose.
 */
#include "engine/audio/Audio.h"
#include "items/ItemsTest.h"

namespace game {

using testing::HasSubstr;

constexpr const char* kDrawer = R"(
- Item: 29001
  model: {box: 1}
  GenericTween: {move: [0, 0, -1], defaultTime: 0.5}
  modules:
    - ModuleInteraction: TWEENANIMATION
    - ModuleTween: {tweensPlay: self, tweensPlayback: self, blocksPlayerMovementWhilePlaying: true}
)";

bool MovementIsBlocked() {
    return !InteractionManager::Instance()->itemsWhichAreBlockingMovement.empty();
}

TEST_F(ItemsTest, ATweenIsSavedWhenPlayedAndWhenReset) {
    Start(kDrawer);
    TapItem(29001);
    Restart();
    EXPECT_TRUE(ItemOf(29001).AnimationIsOn());
    EXPECT_FLOAT_EQ(ItemOf(29001).Object().LocalPosition().z, -1);

    // Reset has to be saved too, or the restart would bring the drawer back in its open position.
    ItemOf(29001).Mods().Reset<ModuleTween>();
    Restart();
    EXPECT_FALSE(ItemOf(29001).AnimationIsOn());
    EXPECT_FLOAT_EQ(ItemOf(29001).Object().LocalPosition().z, 0);
}

TEST_F(ItemsTest, ATweenCutShortStopsBlocking) {
    Start(kDrawer);
    TapItem(29001, 0.2f);
    EXPECT_TRUE(MovementIsBlocked());
    // A tween that is cut off never reaches its end, so the reset itself has to lift the block,
    // and at once: no time is stepped before the check.
    ItemOf(29001).Mods().Reset<ModuleTween>();
    EXPECT_FALSE(MovementIsBlocked());
    StepSeconds(1);
    EXPECT_FALSE(ItemOf(29001).AnimationIsOn());

    TapItem(29001, 0.2f);
    EXPECT_TRUE(MovementIsBlocked());
    // Switching the object off is the other way to cut a tween short, and it has to clear the
    // running animation as well.
    ItemOf(29001).Object().SetActive(false);
    EXPECT_FALSE(MovementIsBlocked() || UtilityManager::Instance()->HasActiveAnimations());
}

TEST_F(ItemsTest, AfterPlayModulesWaitForTheSlowestTween) {
    Start(R"(
- Item: 29001
  model: {box: 1}
  children:
    - {name: Quick, GenericTween: {move: 1, defaultTime: 0.2}}
    - {name: Slow, GenericTween: {move: 1, defaultTime: 1}}
    - {name: Mark, active: false}
  modules:
    - ModuleInteraction: TWEENANIMATION
    - ModuleTween: {tweensPlay: Quick}
    - ModuleTween: {tweensPlay: Slow}
    - ModuleToggle: {gameObjToToggle: Mark, triggerTime: AfterPlay})");
    // At 0.6 seconds Quick (0.2) has ended and Slow (1) has not, so Mark must still wait. At 1.6
    // both are done.
    TapItem(29001, 0.6f);
    EXPECT_FALSE(Named("Mark").IsActive());
    StepSeconds(1);
    EXPECT_TRUE(Named("Mark").IsActive());
}

TEST_F(ItemsTest, ARepeatingTweenLoopsWithoutHoldingBackSaves) {
    Start(R"(
- Item: 29001
  model: {box: 1}
  GenericTween: {move: [0, 1, 0], defaultTime: 1}
  modules: [ModuleInteraction: TWEENANIMATION, ModuleTween: {tweensPlay: self, repeat: true}])");
    // Two and a half rounds of one second leave it about halfway, near 0.5. The wide tolerance
    // allows for a frame more or less.
    TapItem(29001, 2.5f);
    EXPECT_NEAR(ItemOf(29001).Object().LocalPosition().y, 0.5f, 0.2f);
    // A loop has no end, so counting it as active would keep saves waiting for good.
    EXPECT_FALSE(UtilityManager::Instance()->HasActiveAnimations());
}

TEST_F(ItemsTest, AnAnimationReportsItsEndAndKeepsItsPose) {
    Start(R"(
- use: items/takes
  with: {id: 29001, takes: 7, animated: true}
  model: {box: 1}
  Animator:
    states:
      Shut: {on: {mainTrigger: Opening}}
      Opening: {keys: {at.y: {0: 0, 0.5: 2}}, events: {0.5: OnAnimationEnd}})");
    // The event at 0.5 seconds reports the end, well inside the 1.5 seconds that Offer waits.
    // Without that report the item would go on blocking movement.
    Offer(7, 29001);
    EXPECT_EQ(ItemOf(29001).State(), Condition::SUCCESS);
    EXPECT_FALSE(MovementIsBlocked());
    Restart();
    // The last key of Opening puts y at 2; the restart has to restore that pose and not the one in
    // Shut.
    EXPECT_FLOAT_EQ(ItemOf(29001).Object().LocalPosition().y, 2);
}

TEST_F(ItemsTest, ATurnOfTheTileIsAPlayLikeAnyOther) {
    Start(R"(
- Item: 29001
  model: {box: 1}
  modules:
    - ModuleInteraction: SECONDARY
    - ModuleHandleTile: {newOrientation: 2}
    - ModuleActiveCollider: {collidersToChange: item 29002, triggerTime: AfterPlay}
    - ModuleGeneral: {stopAutomatically: true, stopAfterSeconds: 1, triggerTime: AfterPlay}
- {use: items/says, with: {id: 29002}, model: {box: 1}, at: [3, 0, 0]})");
    // After one second the tile is still turning, so the AfterPlay modules have not run and the
    // collider of 29002 is still on.
    TapItem(29001, 1);
    EXPECT_TRUE(ItemOf(29002).ActiveCollider());
    StepSeconds(1);
    EXPECT_EQ(Orientation(), 2);
    EXPECT_FALSE(ItemOf(29002).ActiveCollider());
    // The stop begins only when the turn has ended and lasts one second, so it still holds here
    // and is over after the next step.
    EXPECT_TRUE(Ui().cutsceneIsPlaying);
    StepSeconds(1);
    EXPECT_FALSE(Ui().cutsceneIsPlaying);
    Restart();
    EXPECT_FALSE(ItemOf(29002).ActiveCollider());
}

TEST_F(ItemsTest, SoundsFollowTheParityOfTheTaps) {
    Start(R"(
- Item: 29001
  model: {box: 1}
  modules:
    - ModuleInteraction: AUDIO
    - ModuleSoundEffect: {Event: "event:/Switch/On", playType: PLAYBACK}
    - ModuleSoundEffect: {Event: "event:/Switch/Off", playType: PLAY})");
    Audio::Define("event:/Switch/On", 1);
    Audio::Define("event:/Switch/Off", 1);
    for (const char* sound : {"event:/Switch/On", "event:/Switch/Off"}) {
        // The first tap plays the PLAYBACK sound and the second the PLAY one. No time is stepped,
        // so the sound just started is still the last in the list.
        TapItem(29001, 0);
        EXPECT_EQ(Audio::Playing().back(), sound);
    }
}

TEST_F(ItemsTest, AReceiverKeepsOnlyWhatItWasLeftWith) {
    Assets::Define("inventory/test",
                   "[{id: 7, model: {box: 1}, text: Test.a}, {id: 8, model: {box: 1}, text: Test.a}]");
    Start(R"(
- Item: 29001
  model: {box: 1}
  children: [{name: Seven, active: false}, {name: Eight, active: false}]
  modules:
    - ModuleInteraction: NONE
    - ModuleInteraction: {condition: SUCCESS, interactionObject: INVENTORY, disableAfterPickUp: false}
    - ModuleCondition: {condition: SUCCESS, itemsToChange: self, setToCondition: DEFAULT}
    - ModuleInventoryReceiver:
        {condition: [DEFAULT, SUCCESS], hasMultiplePossibilities: true, refIds: [7, 8], possibilities: [Seven, Eight], triggerModules: false})");
    // The two lists go together by place: 8 is the second of refIds, so the second possibility,
    // Eight, is shown.
    EXPECT_TRUE(Offer(8, 29001));
    Restart();
    EXPECT_TRUE(Named("Eight").IsActive());

    // 7 is on the list too, but the receiver is already filled, so it is refused.
    EXPECT_FALSE(Offer(7, 29001));
    // In SUCCESS the trigger puts the 8 back into the bag, and ModuleCondition returns the item to
    // DEFAULT. The restart must then show neither part.
    ItemOf(29001).TriggerMods(false);
    EXPECT_TRUE(Holds(8));
    Restart();
    EXPECT_FALSE(Named("Seven").IsActive() || Named("Eight").IsActive());
}

TEST_F(ItemsTest, BadEntriesOfASaveAreSkippedWithAWarning) {
    Start(std::string(kDrawer) + "- {use: items/close-up, with: {id: 29002}, model: {box: 1}, at: [3, 0, 0]}");
    TapItem(29001);
    const int tweenId = ItemOf(29001).allModules.tweenModules[0]->moduleId;
    SaveDataItem& record = *ItemOf(29001).saveData;
    // The module moves a single object, so 5 points past the end of its list.
    record.tweenModules[0]->tweenObjects[0]->index = 5;
    // The id is a real one but belongs to a tween, so it must not be accepted as a receiver.
    record.currentInventoryReceiverId = tweenId;
    // Adds an entry for a module id that 29001 does not have.
    SaveManager::Instance()->SetInt(ItemOf(29001).saveData, 2900177, 1);
    SaveManager::Instance()->AddContainer(2900220, 0, 29002, tweenId);
    // Empties the list, so that what is read below comes from the restart alone.
    TakeWarnings();

    Restart();
    const std::string warnings = TakeWarnings();
    EXPECT_THAT(warnings, HasSubstr(fmt::format("Failed to load save of module {}", tweenId)));
    EXPECT_THAT(warnings, HasSubstr("Failed to load save of module 2900177"));
    EXPECT_THAT(warnings, HasSubstr("Close-up 2900220 cannot be rebuilt"));
    EXPECT_THAT(warnings, HasSubstr("Unable to add hotspot"));
    // After the wrong id the receiver has to stay empty rather than point at a module of another
    // kind.
    EXPECT_FALSE(ItemOf(29001).currentInventoryReceiver);
}

}  // namespace game
