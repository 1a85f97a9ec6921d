/*
 * Builds single widgets from short scene descriptions, drives them through their public calls and
 * compares the result with values worked out by hand. Many cases sit at the edge of a range:
 * values above 1, an empty range, a frame of no length, a change of mind halfway through an
 * animation. Time moves only when a test steps it, so a tween has to be stepped past its end
 * before its result is read. The credits tests at the end work on plain text and need no engine.
 */
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "ui/buttons/DragButton.h"
#include "ui/buttons/RegularButton.h"
#include "ui/credits/CreditsBlocks.h"
#include "ui/credits/MovingBackgrounds.h"
#include "ui/layout/Bar.h"
#include "ui/layout/CircleLayout.h"
#include "ui/overlays/BathroomDoorStainFader.h"
#include "ui/overlays/Fader.h"

namespace game {

namespace {

using WidgetsTest = EngineTest;
using testing::ElementsAre;
using testing::EndsWith;

TEST_F(WidgetsTest, FaderMapsItsValueOntoItsOpacityRange) {
    auto& fader = Build("{Image: rust, Fader: {minOpacity: 0.2, maxOpacity: 0.6}}").Require<Fader>();
    // The value isn't clamped: 0.2 + 1.5 * (0.6 - 0.2) = 0.8. Setting a colour afterwards puts the
    // opacity back to the minimum, 0.2.
    fader.SetCurrent(1.5f);
    EXPECT_FLOAT_EQ(fader.fader->Alpha(), 0.8f);
    fader.SetFaderColor(Color::White());
    EXPECT_EQ(fader.fader->color, Color::White().WithAlpha(0.2f));

    bool done = false;
    // A tween has to wake an inactive fader by itself, before the first step. Halfway, the opacity
    // is 0.2 + 0.5 * 0.4 = 0.4.
    fader.Object().SetActive(false);
    fader.tween(0.5f, 0.3f, [&] { done = true; });
    EXPECT_TRUE(fader.Object().IsActive());
    StepSeconds(0.4f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(fader.fader->Alpha(), 0.4f);
}

TEST_F(WidgetsTest, ButtonShownAgainWhileItHidesStays) {
    auto& button = Build("{RegularButton: {}}").Require<RegularButton>();
    for (const bool withTween : {true, false}) {
        button.Hide();
        StepSeconds(0.15f);
        button.Show(withTween);
        // Long enough for a hide that was not called off to finish and switch the button off after
        // all. The second round starts from the button the first one left shown.
        StepSeconds(1);
        EXPECT_TRUE(button.Object().IsActive());
        EXPECT_EQ(button.Object().LocalScale(), Vec3(1));
    }
}

TEST_F(WidgetsTest, DragButtonRoundsToStepsAndSurvivesAnEmptyRange) {
    auto& knob = Build("{DragButton: {clampMax: 1}}").Require<DragButton>();
    EXPECT_THAT((std::array{knob.ValueAt(0.25f), knob.ValueAt(0.5f), knob.ValueAt(0.8f)}), ElementsAre(0, 1, 2));

    // Both ranges now have no length, so a plain division by either would give no usable number.
    // The value must fall back to 0 and the knob must stand at the one place left, 1.
    knob.clampMin = knob.clampMax;
    knob.max = knob.min;
    EXPECT_EQ(knob.ValueAt(1), 0);
    knob.SetPosition();
    StepSeconds(1);
    EXPECT_EQ(knob.Object().Position().x, 1);
}

TEST_F(WidgetsTest, CircleLayoutSpreadsOnlyActiveChildren) {
    auto& layout = Build(R"(
        CircleLayout: {startAngle: 0, endAngle: 180, radius: 10}
        children: [{name: A}, {name: Off, active: false}, {name: B}, {name: C}])")
                       .Require<CircleLayout>();
    const auto place = [&](const char* name) { return layout.Object().FindChild(name)->LocalPosition(); };
    // The inactive child takes no share of the arc: A, B and C stand at 0, 90 and 180 degrees,
    // which puts B at y = 10 and C at x = -10.
    layout.Refresh();
    EXPECT_NEAR(place("B").y, 10, 1e-4);
    EXPECT_NEAR(place("C").x, -10, 1e-4);
    EXPECT_EQ(place("Off"), Vec3(0));

    // In a loop the end of the arc is not used, so three children stand 180 / 3 = 60 degrees apart
    // and C is at 120 degrees: 10 * cos(120) = -5.
    layout.Isloop = true;
    layout.Refresh();
    EXPECT_NEAR(place("C").x, -5, 1e-4);
}

TEST_F(WidgetsTest, BarSizesItsMaskAndIgnoresValuesOutOfRange) {
    auto& bar = Build("{rect: [20, 100], Bar: {mask: self, min: 0.2}}").Require<Bar>();
    // The minimum is a share of the full height: (0.2 + 0.8 * 0.5) * 100 = 60. The 1.5 that
    // follows must change nothing, and at 0 the 20 of the minimum remain.
    bar.SetCurrent(0.5f);
    bar.SetCurrent(1.5f);
    EXPECT_FLOAT_EQ(bar.mask->Height(), 60);
    bar.tweenTo(0, 2);
    StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(bar.mask->Height(), 20);
}

TEST_F(WidgetsTest, StainExtrapolatesAndIsOffOnlyAtZero) {
    // The first entry has no material and must be passed over. For the second, 1.2 gives 0.1 + 1.2
    // * 0.5 = 0.7, beyond its max.
    auto& stain = Build("BathroomDoorStainFader: {stainMaterials: [{}, {material: stain, min: 0.1, max: 0.6}]}")
                      .Require<BathroomDoorStainFader>();
    stain.SetCurrent(0);
    EXPECT_FALSE(stain.Object().IsActive());
    stain.SetCurrent(1.2f);
    EXPECT_TRUE(stain.Object().IsActive());
    EXPECT_FLOAT_EQ(Material::Load("stain")->GetFloat("_Current"), 0.7f);
}

TEST_F(WidgetsTest, TiltedLayersSurviveAFrameOfNoLength) {
    const SceneObject& layer = Build("{GyroParalaxBackground: {moveDistance: 100, transformsToMove: self}}");
    Step();
    InputFeed::SetAcceleration({0.5f, -1, 0});
    Step();
    // Dividing by this frame's length could leave NaN in the position for good. Both comparisons
    // below are false for NaN, so they would catch it.
    Frame::Step(0);
    StepSeconds(1);
    EXPECT_GT(layer.LocalPosition().x, 0);
    EXPECT_LT(layer.LocalPosition().x, 100);
}

std::vector<std::string> BlocksOf(const std::string& text) {
    std::vector<std::string> kinds;
    for (const auto& block : CreditsMenu::SplitIntoBlocks(text)) {
        const auto* run = dynamic_cast<CreditsMenu::TextBlock*>(block.get());
        // Whatever is neither text nor logo counts as the version, so a new kind of block needs a
        // case of its own here.
        kinds.push_back(run ? run->text : dynamic_cast<CreditsMenu::LogoBlock*>(block.get()) ? "<logo>" : "<version>");
    }
    return kinds;
}

TEST(CreditsTest, BlocksFollowTheOrderOfTheText) {
    EXPECT_THAT(BlocksOf("a {{QZ_LOGO}} b"), ElementsAre("a {{QZ_LOGO}} b"));
    // A tag counts only when it has a line to itself. Empty lines are kept as empty text: the one
    // before the version, and the one between the two logos.
    EXPECT_THAT(BlocksOf("\n{{VERSION_NUMBER}}\na\n{{QZ_LOGO}}\n\n{{QZ_LOGO}}\nb"),
                ElementsAre("", "<version>", "a", "<logo>", "", "<logo>", "b"));
}

TEST(CreditsTest, MalformedVersionFileCountsAsMissing) {
    using Version = CreditsMenu::VersionNumberBlock;
    EXPECT_THAT(Version::Line(R"({"BuildNumber": "41"})"), EndsWith(" build 41"));
    // The number can be read before the text breaks off, yet a file that doesn't parse as a whole
    // gives build 0, just as no file does.
    EXPECT_THAT(Version::Line(R"({"BuildNumber": "41", )"), EndsWith(" build 0"));
    EXPECT_THAT(Version::Line(std::nullopt), EndsWith(" build 0"));
}

}  // namespace

}  // namespace game
