/*
 * Plays the cake's close-up from the world item that opens it: a tap on the knife cuts the cake,
 * and the cut uncovers a test that can be taken once. SetUp opens the cake for each test, and the
 * saved flags carry the cut and the taken test over to later openings. Pointer positions are
 * worked out through the front camera at the moment of use, as the cake turns.
 */
#include "minigames/cake/WeddingCake.h"

#include "MinigameSceneTest.h"
#include "content/house/LivingroomTvItem.h"
#include "core/localization/Language.h"
#include "engine/ui/Text.h"
#include "items/inventory/Inventory.h"
#include "items/viewer/ObjectViewer.h"

namespace game {
namespace {

class WeddingCakeTest : public MinigameSceneTest {
protected:
    void SetUp() override {
        StartWith("[{use: puzzles/world/cake, with: {id: 90101}}]");
        OpenCake();
    }

    static LivingroomTvItem& Television() { return dynamic_cast<LivingroomTvItem&>(ItemById(90101)); }
    static WeddingCake& Cake() { return *Registry().Current.As<WeddingCake>(); }
    static Vec2 PointOn(Ref<SceneObject> object) { return Cake().frontCamera->WorldToScreenPoint(object->Position()); }
    static void OpenCake() {
        InteractionManager::Instance()->Interact(&Television());
        StepSeconds(2);
    }
};

TEST_F(WeddingCakeTest, OnlyATapOnTheKnifeCutsAndTheCakeFacesFrontFirst) {
    const float before = Cake().CakeToRotate->LocalEuler().y;
    // The press begins 400 pixels beside the knife and ends on it, which is a drag and must not
    // cut.
    Press(PointOn(Cake().KnifeCollider) + Vec2(400, 0));
    Slide(PointOn(Cake().KnifeCollider));
    Release();
    EXPECT_EQ(Cake().GetCursorType(), CursorType::Inspect);
    Tap(PointOn(Cake().PregTest));
    StepSeconds(4);
    EXPECT_GT(Cake().CakeToRotate->LocalEuler().y, before + 45);
    EXPECT_FALSE(Save().house.cutWeddingCake);
    EXPECT_FALSE(Save().house.grabbedPregnacyTest) << "it cannot be reached through the icing";

    Tap(PointOn(Cake().KnifeCollider));
    ASSERT_TRUE(StepUntil([] { return Save().house.cutWeddingCake; }));
    Fling({0.3f, 0.5f}, {0.7f, 0.5f});
    // Once cut, the cake rests at 20 degrees and a fling no longer turns it.
    EXPECT_NEAR(Cake().CakeToRotate->LocalEuler().y, 20, 0.5f);
    EXPECT_FLOAT_EQ(Television().BridePart->LocalPosition().x, 0.4f);
}

TEST_F(WeddingCakeTest, LeftInMidCutItIsFoundOpenAndGivesTheTestOnce) {
    Tap(PointOn(Cake().KnifeCollider));
    ASSERT_TRUE(StepUntil([] { return Save().house.cutWeddingCake; }));
    // The flag is saved before the cut has played out, so the next opening must show the cake open
    // without another tap on the knife.
    Leave();
    OpenCake();
    Tap(PointOn(Cake().PregTest));
    StepSeconds(2);
    // Comparing the whole list also shows that the test was added just once.
    EXPECT_EQ(UIManager::Instance()->inventory->ItemIds, std::vector{WeddingCake::kTestId});
    const ObjectViewer& viewer = *UIManager::Instance()->objectViewer;
    EXPECT_TRUE(viewer.isShowing);
    EXPECT_TRUE(viewer.text->Object().IsActive());
    EXPECT_EQ(viewer.text->text, Language::Text("Clues.test"));
    EXPECT_FALSE(Registry().MinigameOpened);

    Restart();
    EXPECT_FALSE(Television().PregnacyTest->IsActive());
    OpenCake();
    EXPECT_FALSE(Cake().PregTest->IsActive());
}

}  // namespace
}  // namespace game
