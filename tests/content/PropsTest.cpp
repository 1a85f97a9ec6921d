/*
 * Checks four props built from inline scene text: a record that loops on its own tile, a globe
 * whose hatch opens, a screen that breaks into shards and a pump that speeds up. The tests change
 * an item's state or step the clock, then read loops, scene objects, materials or particle rates.
 */
#include "ContentTest.h"
#include "content/props/TvBreaker.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

namespace game {
namespace {

using PropsTest = ContentTest;

TEST_F(PropsTest, TheRecordPlaysOnItsTileAloneEvenIfThePlayerIsResetMeanwhile) {
    Audio::Define("event:/waltz", 1, /*loops=*/true);
    Start(R"(
RecordTile: {tileId: 901, LPAudioPath: "event:/waltz", LPPlayer: item 90101}
children: [{use: items/takes, with: {id: 90101}, model: {box: 1}}]
)");
    EXPECT_THAT(Looping(), testing::IsEmpty());
    ItemById(90101).SetState(Condition::SUCCESS);
    Go(902);
    Go(901);
    EXPECT_THAT(Looping(), testing::ElementsAre("event:/waltz"));
    // The item goes back to its default state while the waltz is playing, so the stop on leaving
    // cannot depend on the state that started it.
    ItemById(90101).SetState(Condition::DEFAULT);
    Go(902);
    EXPECT_THAT(Looping(), testing::IsEmpty());
}

TEST_F(PropsTest, TheStarGlobesHatchStandsOpenOnceItsKeyIsTakenAndAfterAReload) {
    Start(R"(
Tile: {tileId: 901}
children:
  - use: puzzles/world/any-globe
    with: {id: 90101, minigame: 1, text: Clues.test, after: Clues.test, table: {box: 1}, kind: brass, paint: navy,
           lines: butter, buttons: linen, constellations: [kettle]}
)");
    const auto open = [] { return Scenes::FindObject("OpenHatch") && !Scenes::FindObject("ShutHatch"); };
    EXPECT_TRUE(Scenes::FindObject("ShutHatch"));
    EXPECT_FALSE(open());
    ItemById(90101).SetState(Condition::SUCCESS);
    EXPECT_TRUE(open());
    Restart();
    EXPECT_TRUE(open());
}

TEST_F(PropsTest, ShardsFlyFadeAndAreRemoved) {
    SceneObject& set = Build(R"(
children:
  - name: Screen
  - active: false
    TvBreaker: {unbrokenScreen: Screen, explosionBase: self, explosionforce: 200, fracture: true}
    children: [{name: Shard, at: [0.5, 1, 0], model: {box: 0.2}, RigidBody: {}}]
)");
    // The breaker's object starts inactive, so the search has to include inactive ones. The shard
    // is held by a Ref, which turns false once the object is removed.
    TvBreaker& breaker = *set.GetInChildren<TvBreaker>(Inactive::Include);
    const Ref<SceneObject> shard = set.FindBelow("Shard");
    breaker.Break(1, 1);
    EXPECT_FALSE(breaker.unbrokenScreen->IsActive());
    StepSeconds(1.5f);
    EXPECT_GT(shard->Position().x, 1);
    // Break(1, 1) leaves the shard half faded after 1.5 seconds and gone by 2.1.
    EXPECT_NEAR(shard->Require<Drawable>().SharedMaterial()->GetColor().a, 0.5f, 0.05f);
    StepSeconds(0.6f);
    EXPECT_FALSE(shard);
    breaker.SetBroken();
}

TEST_F(PropsTest, ThePumpGathersSpeedAlongItsCurveAndKeepsIt) {
    SceneObject& pump = Build(R"(
Animator: {states: {Pumping: {}}}
PumpSpeed: {speed: [0, 2], speedupTime: 2, smoke: Smoke}
children: [{name: Smoke, ParticleSystem: {emissionRate: 10}}]
)");
    StepSeconds(1);
    // The curve climbs from 0 to 2 in two seconds, so one second in the speed is 1. It then stays
    // at 2, which doubles the smoke's rate of 10 to 20.
    EXPECT_NEAR(pump.Require<Animator>().Speed(), 1, 0.05f);
    StepSeconds(5);
    EXPECT_FLOAT_EQ(pump.GetInChildren<ParticleSystem>()->emissionRate, 20);
}

}  // namespace
}  // namespace game
