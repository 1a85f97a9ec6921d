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
        Scenes::Load(scene);
        Scenes::CompleteRequests();
    }

    static ModelPtr ModelOf(const char* name) { return Scenes::FindObject(name)->Require<MeshRenderer>().GetModel(); }
};

TEST_F(Preparation, AnExpectedSceneKeepsItsModelsUntilItIsGivenUp) {
    Assets::Define("scenes/Menu", "[{name: Low, model: {box: 1}, children: [{name: Tall, model: {box: [1, 5, 1]}}]}]");
    Assets::Define("scenes/Intro", "[{name: Empty}]");
    ScenePreparation::Expect({"Menu"});
    Open("Menu");
    const std::weak_ptr<const Model> tall = ModelOf("Tall");
    EXPECT_FLOAT_EQ(ModelOf("Tall")->bounds.max.y, 5);
    EXPECT_EQ(ModelOf("Low"), Models::FromNode(Yaml::Parse("{box: 1}")));

    Open("Intro");
    Open("Menu");
    EXPECT_EQ(ModelOf("Tall"), tall.lock());

    ScenePreparation::Expect({"Intro"});
    Open("Intro");
    Workers::Stop();
    Scenes::ReleaseUnusedResources();
    EXPECT_TRUE(tall.expired());
}

TEST_F(Preparation, AMistakeThatAWorkerMetIsReportedByTheLoad) {
    for (const char* text : {"- {name: Fine}\n- {model: {bax: 1}}", "- {name: Fine}\n- {use: no/such/thing}"}) {
        Assets::Define("scenes/Menu", text);
        ScenePreparation::Expect({"Menu"});
        EXPECT_THAT([] { Scenes::LoadDormant(Scenes::Catalogue().front()); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr("Menu.yaml:2")));
        ScenePreparation::Expect({});
        Workers::Stop();
    }
}

}  // namespace
}  // namespace engine
