/*
 * Tests how scene text becomes objects, with Probe fields showing where references ended up. It
 * covers the search for a named object, the rewiring of references in a clone and the messages for
 * mistakes. Build makes objects from text, while Assets::Define supplies prefabs that such text
 * can name.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/base/Assets.h"
#include "engine/scene/Probe.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Loader = EngineTest;

TEST_F(Loader, ReferencesFindTheNearestMatch) {
    SceneObject& room = Build(R"(
        name: Room
        children:
          - {name: Left, children: [{name: Lid, Probe: {number: 1}}]}
          - name: Right
            children:
              - {name: Lid, components: [Probe: {number: 2}, Probe: {number: 3}]}
              - {name: Key, Probe: {number: 4, others: [Lid, Left/Lid, ../Lid:Probe#2, /Room/Left/Lid, self]}})");
    std::vector<int> numbers;
    // Seen from Key, Lid is its sibling, whose first Probe holds 2. Left/Lid gives 1, #2 picks the
    // sibling's second Probe with 3, the path from the root gives 1 again, and self is Key's own
    // 4.
    for (const auto other : room.FindBelow("Key")->Require<Probe>().others) numbers.push_back(other->number);
    EXPECT_THAT(numbers, testing::ElementsAre(2, 1, 3, 1, 4));
}

TEST_F(Loader, AClonesInnerReferencesAndCallsLeadToItsOwnParts) {
    SceneObject& outside = SceneObject::Create("Outside");
    Assets::Define("test/box", R"(
        Probe: {number: 7, others: Lid, object: Outside, onPoke: {call: Note, on: Lid, arg: Poked}}
        children: [{name: Lid, Probe: {}}])");
    SceneObject& prefab = *Build("Probe: {object: prefab test/box}").Require<Probe>().object;
    // Renames the copy's child, so a call that looked up "Lid" by name when raised would miss it.
    // The trace below must read "Copy", which shows that the event holds the object.
    SceneObject& clone = prefab.Clone(nullptr, [](SceneObject& copy) { copy.FindChild("Lid")->SetName("Copy"); });

    const Probe& probe = clone.Require<Probe>();
    EXPECT_TRUE(probe.IsCreated());
    // The prefab stays dormant: its Probe has its fields but has not been created.
    EXPECT_FALSE(prefab.Require<Probe>().IsCreated());
    EXPECT_EQ(probe.number, 7);
    EXPECT_EQ(probe.others.at(0)->Object().Parent(), &clone);
    EXPECT_EQ(probe.object, &outside);
    // Discards the hooks that the cloning wrote, leaving just the event's note to compare.
    Probe::TakeTrace();
    probe.onPoke.Raise();
    EXPECT_EQ(Probe::TakeTrace(), "Copy.Poked ");
}

TEST_F(Loader, MistakesNameTheirLineAndLeaveNothingBehind) {
    Assets::Define("test/mirror", "Probe: {object: prefab test/mirror}");
    const std::pair<const char*, const char*> cases[] = {
        {"Prboe: {}", "text:2: unknown class 'Prboe' (nearest: 'Probe')"},
        {"Probe: {nubmer: 1}", "text:2: unknown field of Probe 'nubmer' (nearest: 'number')"},
        {"Probe: {number: many}", "text:2: expected a whole number, found many"},
        {"chidlren: []", "text:2: unknown key 'chidlren' (nearest: 'children')"},
        {"layer: Wal1", "text:2: unknown layer 'Wal1' (nearest: 'Wall1')"},
        {"at: [1, 2]", "text:2: expected 3 numbers, found [1, 2]"},
        {"Probe: {object: Rooom}", "text:2: unknown object 'Rooom' (nearest: 'Room')"},
        {"children: [Probe: {others: Room}]", "text:2: Room has no Probe"},
        {"Probe: {onPoke: {call: Not}}", "text:2: unknown method of Room 'Not' (nearest: 'Note')"},
        {"Probe: {object: prefab test/mirror}", "assets/test/mirror.yaml:1: the prefab 'test/mirror' includes itself"},
    };
    for (const auto& [line, message] : cases) {
        const std::string text = std::string("name: Room\n") + line;
        EXPECT_THAT([&] { Build(text); }, testing::ThrowsMessage<AssetError>(testing::StrEq(message)));
        // Room comes before the mistake in the text, so a load that gave up without clearing away
        // could leave it behind as a root.
        EXPECT_TRUE(Scenes::Main().Roots().empty());
    }
}

}  // namespace
}  // namespace engine
