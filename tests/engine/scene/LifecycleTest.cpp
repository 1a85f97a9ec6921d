/*
 * Pins down the order in which components are created, started, updated and destroyed, and when
 * scenes change. Probes write their hooks to one shared trace as the object's name and the hook;
 * TakeTrace returns the text and empties it, so a test compares what happened since the last call.
 * Build creates objects at once, while starts, updates, pending destruction and scene changes wait
 * for Step.
 */
#include "engine/base/Assets.h"
#include "engine/scene/Probe.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::HasSubstr;

struct EarlyProbe : Probe {
    static void Describe(Type<EarlyProbe>& type) { type.Base<Probe>().Priority(1); }
};

REGISTER_COMPONENT(Probe);
REGISTER_COMPONENT(EarlyProbe);

ON_STARTUP {
    Scenes::AddToCatalogue([] {
        // The order of the entries counts: a test below reaches Second by adding 1 to the index of
        // First.
        return std::vector<SceneEntry>{{"First", "path/to/first", "test/first"}, {"Second", "", "test/second"}};
    });
}

class Life : public EngineTest {
protected:
    // Throws away what an earlier test may have left in the shared trace.
    Life() { Probe::TakeTrace(); }
};

TEST_F(Life, HooksRunByPriorityAndAllStartBeforeAnyUpdates) {
    Build("{name: a, Probe: {}, children: [{name: b, EarlyProbe: {}}, {name: c, Probe: {enabled: false}}]}");
    // The child b comes before its parent because of its priority. The disabled c is created but
    // neither enabled nor started.
    EXPECT_EQ(Probe::TakeTrace(), "b.Create b.Enable a.Create a.Enable c.Create ");
    Step();
    EXPECT_EQ(Probe::TakeTrace(), "b.Start a.Start b.Update a.Update ");
}

TEST_F(Life, CreationWaitsForActivationAndMaySwitchItsObjectOff) {
    SceneObject& object = Build("{name: a, active: false, Probe: {offAtCreate: true}}");
    EXPECT_EQ(Scenes::FindComponent<Probe>(), nullptr);
    object.SetActive(true);
    Step();
    // Create switched the object off, so Enable, Start and Update did not follow.
    EXPECT_EQ(Probe::TakeTrace(), "a.Create ");
    object.SetActive(true);
    Step();
    object.SetActive(false);
    object.SetActive(true);
    Step();
    // Create is not repeated, and Start runs only at the first activation, not after the object
    // was switched off and on again.
    EXPECT_EQ(Probe::TakeTrace(), "a.Enable a.Start a.Update a.Disable a.Enable a.Update ");
}

TEST_F(Life, DestructionFromItsOwnEventWaitsForTheEndOfTheFrame) {
    const Ref<Probe> probe = Build("{name: a, Probe: {}, children: [{name: b, Probe: {}}]}").Get<Probe>();
    probe->onPoke.Add(probe.Get(), [probe] { probe->Object().Destroy(); });
    Step();
    // The object is destroyed from within its own update. It must stay whole until the frame is
    // over, so b still gets its update.
    probe->onUpdate = [probe] { probe->onPoke.Raise(); };
    Probe::TakeTrace();
    Step();
    EXPECT_EQ(Probe::TakeTrace(), "a.Update b.Update a.Disable b.Disable a.Destroy b.Destroy ");
    EXPECT_FALSE(probe);
}

TEST_F(Life, AFailingCallbackIsLoggedByNameAndPlayGoesOn) {
    Probe& probe = Build("{name: a, Probe: {}, children: [{name: b, Probe: {}}]}").Require<Probe>();
    // The reference in object is empty. Using it fails inside the update of a, which must not keep
    // b from its own.
    probe.onUpdate = [&] { probe.object->SetActive(false); };
    Step();
    EXPECT_EQ(TakeErrors(), "Probe on a: used an empty reference\n");
    EXPECT_THAT(Probe::TakeTrace(), HasSubstr("b.Update"));
}

TEST_F(Life, ReparentingKeepsTheWorldPoseAndChangesScene) {
    SceneObject& parent = Build("{at: [1, 0, 0], rotate: 90, scale: 2}");
    parent.KeepAcrossScenes();
    SceneObject& child = Build("{at: [3, 0, 0], layer: UI}");
    child.SetParent(&parent);
    // The child is 2 units along x from its parent. Divided by the scale of 2 and turned back by
    // 90 degrees, that is 1 along z.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 0, 1)), 1e-5f);
    EXPECT_EQ(child.LocalEuler(), Vec3(0, 270, 0));
    EXPECT_EQ(child.LocalScale(), Vec3(0.5f));
    EXPECT_EQ(child.Layer(), Layers::Index("UI"));
    EXPECT_EQ(&child.GetScene(), &Scenes::Kept());
    parent.SetLocalPosition({0, 5, 0});
    EXPECT_LT(glm::distance(child.Position(), Vec3(2, 5, 0)), 1e-5f);
}

TEST_F(Life, ScenesChangeAfterTheFrameAndKeptObjectsSurvive) {
    Assets::Define("test/first", "[{name: a, Probe: {}}, {name: b, Probe: {}}, {name: kept}]");
    Assets::Define("test/second", "[{name: c, Probe: {}}]");
    Scenes::Load("path/to/first");
    EXPECT_EQ(Scenes::Find("First"), nullptr);
    // The scene comes in at the end of the first frame; the second runs the starts, so the trace
    // below begins with plain updates.
    Step(2);
    Scenes::FindObject("kept")->KeepAcrossScenes();
    Probe::TakeTrace();

    // Also runs for scenes loaded later in this test, so the first root of each needs a Probe.
    Scenes::SceneLoaded().Add(this, [](Scene& scene, LoadMode) { scene.Roots()[0]->Require<Probe>().Note("Loaded"); });
    const auto load = Scenes::Load(Scenes::Find("First")->Index() + 1);
    Step();
    EXPECT_TRUE(load->isDone);
    // The old scene gets its last update and is destroyed before anything of the new one is
    // created.
    EXPECT_EQ(Probe::TakeTrace(),
              "a.Update b.Update a.Disable b.Disable a.Destroy b.Destroy c.Create c.Enable c.Loaded ");
    EXPECT_NE(Scenes::FindObject("kept"), nullptr);

    std::string unloaded;
    Scenes::SceneUnloaded().Add(this, [&](const std::string& name) { unloaded += name; });
    Scenes::Load("First", LoadMode::Beside);
    Scenes::LoadNow("First");
    Scenes::Unload("Second");
    Step();
    EXPECT_EQ(unloaded, "Second");
    // First is requested twice but is there once: the two probes are a and b, and c went with
    // Second.
    EXPECT_EQ(Scenes::FindComponents<Probe>().size(), 2u);
    // The listener holds a reference to the local string, so it has to go before the string does.
    Scenes::SceneUnloaded().RemoveAll(this);
}

}  // namespace
}  // namespace engine
