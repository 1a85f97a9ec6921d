/*
 * Tests the building of a scene's models ahead of its load. Expect names the scenes to prepare,
 * workers build them in real time, and the load then takes over the finished models or throws the
 * mistake a worker met. Models stay held while a scene is expected or open, so the tests stop the
 * workers before they judge what has been let go.
 */
#include <thread>

#include "engine/base/Assets.h"
#include "engine/model/Models.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ScenePreparation.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// Stands in for the catalogue's first scene.
struct Preparation : EngineTest {
    static void Open(const std::string& scene) {
        // Load by itself leaves a request; completing it here means the scene is open when Open
        // returns.
        Scenes::Load(scene);
        Scenes::CompleteRequests();
    }

    static ModelPtr ModelOf(const char* name) { return Scenes::FindObject(name)->Require<MeshRenderer>().GetModel(); }

    /// Workers prepare it, so only a bound on the time can tell a fault from a slow machine.
    static void WaitUntilReady(const std::string& scene) {
        // Ten thousand sleeps of a millisecond give the workers at least ten seconds.
        for (int tries = 0; tries < 10000 && !ScenePreparation::IsReady(scene); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal assertion needs a function returning void and leaves just this helper, so the
        // calling test runs on after a failure.
        ASSERT_TRUE(ScenePreparation::IsReady(scene));
    }
};

TEST_F(Preparation, AnExpectedSceneIsReadyOnceItsModelsAreBuiltAndKeepsThemUntilItIsGivenUp) {
    Assets::Define("scenes/Menu", "[{name: Low, model: {box: 1}, children: [{name: Tall, model: {box: [1, 5, 1]}}]}]");
    Assets::Define("scenes/Intro", "[{name: Empty}]");
    EXPECT_FALSE(ScenePreparation::IsReady("Menu"));
    ScenePreparation::Expect({"Menu"});
    WaitUntilReady("Menu");
    // The catalogue's path and the short name lead to the same prepared scene.
    EXPECT_TRUE(ScenePreparation::IsReady(Scenes::Catalogue().front().path));
    EXPECT_EQ(Models::Held().models, 2u);
    EXPECT_GT(Models::Held().bytes, 0u);

    Scenes::ReleaseUnusedResources();
    // A weak pointer keeps nothing alive, and the shared one returned here is gone after this
    // statement. If the model has not expired, the preparation must be holding it.
    const std::weak_ptr<const Model> tall = Models::FromNode(Yaml::Parse("{box: [1, 5, 1]}"));
    EXPECT_FALSE(tall.expired());
    Open("Menu");
    // The same pointer, not just an equal shape: the load used the prepared model.
    EXPECT_EQ(ModelOf("Tall"), tall.lock());
    EXPECT_FLOAT_EQ(ModelOf("Tall")->bounds.max.y, 5);
    EXPECT_EQ(ModelOf("Low"), Models::FromNode(Yaml::Parse("{box: 1}")));

    // An open scene is not prepared a second time; once it has closed, what it alone held goes.
    ScenePreparation::Expect({"Menu", "Intro"});
    EXPECT_FALSE(ScenePreparation::IsReady("Menu"));
    Open("Intro");
    Workers::Stop();
    Scenes::ReleaseUnusedResources();
    EXPECT_TRUE(tall.expired());
    EXPECT_EQ(Models::Held().models, 0u);
}

TEST_F(Preparation, AMistakeThatAWorkerMetIsReportedByTheLoad) {
    // The first entry is good and the second is not, so the 2 in the message shows that the line
    // number survives the way from worker to load.
    for (const char* text : {"- {name: Fine}\n- {model: {bax: 1}}", "- {name: Fine}\n- {use: no/such/thing}"}) {
        Assets::Define("scenes/Menu", text);
        ScenePreparation::Expect({"Menu"});
        EXPECT_THAT([] { Scenes::LoadDormant(Scenes::Catalogue().front()); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr("Menu.yaml:2")));
        // Gives up the scene and ends the work on it, so the next text, defined under the same
        // name, is prepared afresh.
        ScenePreparation::Expect({});
        Workers::Stop();
    }
}

}  // namespace
}  // namespace engine
