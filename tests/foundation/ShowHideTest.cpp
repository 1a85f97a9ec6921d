/*
 * Checks the showing and hiding of objects: the order of hooks and events, the animated scale or
 * opacity, cancelling, and a separate target. Witness records the calls of one cycle as text; the
 * other tests step time and sample the animation around its end. A target's own scale or colour is
 * what the animation has to arrive at.
 */
#include "engine/ui/Image.h"
#include "foundation/ShowHideUIBehaviour.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// Writes down its hooks and events in the order they come.
class Witness : public ShowHideBehaviour {
public:
    void Initiate() override {
        // Events go into the same string as the hooks, so their relative order can be compared.
        HandleEvent.Add(this, [this](ShowHideEvent event) { heard += EnumName(event) + " "; });
    }
    void StartShow() override { heard += "StartShow "; }
    void EndShow() override { heard += "EndShow "; }
    void StartHide() override { heard += "StartHide "; }
    // Notes whether the target is still on, which shows that it is switched off before this hook
    // runs.
    void EndHide() override { heard += target->IsActive() ? "EndHide(on) " : "EndHide(off) "; }

    std::string heard;
};

using ShowHideTest = EngineTest;

TEST_F(ShowHideTest, HooksAndEventsKeepTheirOrder) {
    auto& witness = SceneObject::Create("Card").Add<Witness>();
    // Without animation both calls finish at once, so no frame is stepped. When showing, an event
    // precedes its hook; when hiding, the hook comes first.
    witness.Show(false);
    witness.Hide(false, 0);
    EXPECT_EQ(witness.heard, "OnShow StartShow OnShowEnd EndShow StartHide OnHideStart EndHide(off) OnHide ");
    EXPECT_TRUE(witness.IsShowHideReady);
}

TEST_F(ShowHideTest, GrowsToItsFirstScaleAndShrinksAwayWhileTheGameIsPaused) {
    SceneObject& card = Build("{scale: 2, ShowHideBehaviour: {hiddenAtStart: true}}");
    auto& shown = card.Require<ShowHideBehaviour>();
    EXPECT_FALSE(card.IsActive());
    // Game time stands still from here on, so the animation has to run on unscaled time.
    Time::SetScale(0);

    shown.Show();
    EXPECT_EQ(card.LocalScale().x, 0);
    StepSeconds(0.2f);
    // The growth overshoots the final scale of 2 before settling on it exactly.
    EXPECT_GT(card.LocalScale().x, 2);
    EXPECT_FALSE(shown.IsShowHideReady);
    StepSeconds(0.15f);
    EXPECT_EQ(card.LocalScale().x, 2);

    int hides = 0;
    shown.OnceHidden(this, [&] { ++hides; });
    shown.Hide();
    StepSeconds(0.35f);
    EXPECT_FALSE(card.IsActive());
    // A second hide must not call the listener again, as it was registered for one time.
    shown.Hide(false, 0);
    EXPECT_EQ(hides, 1);
}

TEST_F(ShowHideTest, CancellingAHideKeepsTheTargetOn) {
    auto& shown = Build("ShowHideBehaviour: {}").Require<ShowHideBehaviour>();
    shown.Hide();
    StepSeconds(0.1f);
    shown.Cancel();
    StepSeconds(1);
    EXPECT_TRUE(shown.Object().IsActive());
    // Cancelling stops the hide without completing it, so the behaviour does not report itself
    // ready.
    EXPECT_FALSE(shown.IsShowHideReady);
}

TEST_F(ShowHideTest, AnotherTargetIsShownAtItsOwnScale) {
    auto& shown = Build("{active: false, scale: 5, ShowHideBehaviour: {}}").Require<ShowHideBehaviour>();
    SceneObject& model = Build("{active: false, scale: 3}");
    // The scale to grow to must come from the new target, 3, and not from the component's own
    // object, which was built at 5.
    shown.SetTarget(&model);
    shown.Show();
    StepSeconds(0.35f);
    EXPECT_TRUE(model.IsActive());
    EXPECT_EQ(model.LocalScale().x, 3);
    EXPECT_EQ(shown.Object().LocalScale().x, 1);
}

TEST_F(ShowHideTest, AGraphicFadesInFromItsOwnColour) {
    SceneObject& icon = Build("{Image: ff0000, ShowHideUIBehaviour: {showTime: 1}}");
    icon.Require<ShowHideUIBehaviour>().Show();
    StepSeconds(0.5f);
    // Only the opacity is animated: halfway through one second it is near 0.5, while the red and
    // the scale are untouched.
    EXPECT_EQ(icon.Require<Image>().color.r, 1);
    EXPECT_NEAR(icon.Require<Image>().color.a, 0.5f, 0.03f);
    EXPECT_EQ(icon.LocalScale().x, 1);
}

}  // namespace
}  // namespace game
