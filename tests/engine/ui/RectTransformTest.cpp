/*
 * Checks how rectangles are resolved from anchors, pivots, insets and sizes, and how canvases,
 * text and layout build on that. Scenes are written as YAML, and results are read back as screen
 * rectangles or object positions. Most checks read a value straight after a change without
 * stepping a frame, so sizes have to be current on demand.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Rectangles = EngineTest;

// The named object must exist below the root and carry a RectTransform.
RectTransform& RectOf(SceneObject& root, const char* name) {
    return root.FindBelow(name)->Require<RectTransform>();
}

MATCHER_P(IsNear, expected, "") {
    *result_listener << arg.x << ' ' << arg.y << ' ' << arg.width << ' ' << arg.height;
    // The distances of both corners are summed, so 0.05 is the error allowed for the whole
    // rectangle.
    return glm::distance(arg.Min(), expected.Min()) + glm::distance(arg.Max(), expected.Max()) < 0.05f;
}

TEST_F(Rectangles, TheRectKeyPlacesThemOnTheScreen) {
    // The origin is the bottom left of a 1280 x 720 screen. A named anchor also sets the pivot
    // unless one is given: top-right with size 100 at (-10, -20) starts at x = 1280 - 10 - 100 =
    // 1170. Insets run top, right, bottom, left, so [1, 2, 3, 4] leaves a width of 1280 - 4 - 2 =
    // 1274.
    const std::pair<std::string, Rect> cases[] = {
        {"fill", {0, 0, 1280, 720}},
        {"[200, 100]", {540, 310, 200, 100}},
        {"{anchor: top-right, at: [-10, -20], size: 100}", {1170, 600, 100, 100}},
        {"{anchor: bottom, pivot: center, size: 100}", {590, -50, 100, 100}},
        {"{inset: [1, 2, 3, 4]}", {4, 3, 1274, 716}},
        {"{anchor: fill-top, size: [0, 50], inset: [40, 0], pivot: top-left}", {40, 670, 1200, 50}},
        {"{anchor: [-1, 0, 1, 0.5]}", {-1280, 0, 2560, 360}},
    };
    for (const auto& [rect, expected] : cases) {
        SceneObject& canvas = Build("{Canvas: {}, children: [{name: A, rect: " + rect + "}]}");
        EXPECT_THAT(RectOf(canvas, "A").ScreenRect(), IsNear(expected)) << rect;
    }
    EXPECT_THROW(Build("{rect: topleft}"), AssetError);
}

TEST_F(Rectangles, PositionOffsetsAndChildrenStayInStepEvenWhenInactive) {
    SceneObject& root = Build(R"(
rect: [400, 200]
active: false
children:
  - name: Panel
    rect: {inset: 10}
    children: [{name: Corner, rect: {anchor: top-right, at: [-5, -5], size: 20}}])");
    RectTransform& panel = RectOf(root, "Panel");
    RectTransform& corner = RectOf(root, "Corner");

    root.Require<RectTransform>().SetSizeDelta({600, 300});
    EXPECT_EQ(panel.Size(), Vec2(580, 280));
    // The root's top right is (300, 150); the panel's inset takes 10 and the corner's offset 5
    // from both.
    EXPECT_EQ(corner.Object().Position(), Vec3(285, 135, 0));

    panel.SetPivot({0, 0});
    // The new pivot moves the panel's origin to its bottom left, while the offsets put its edges
    // back where they were, so the corner must not move.
    panel.SetOffsets({10, 10}, {-10, -10});
    EXPECT_EQ(corner.Object().Position(), Vec3(285, 135, 0));

    corner.Object().SetLocalPosition({500, 200, 7});
    // Local positions now count from the panel's bottom left, so the top-right anchor sits at
    // (580, 280): 500 - 580 and 200 - 280 both give -80.
    EXPECT_EQ(corner.AnchoredPosition(), Vec2(-80, -80));
    corner.SetInsetAndSize(RectEdge::Left, 30, 50);
    EXPECT_EQ(corner.OffsetMin().x, 30);
    // With the pivot on the right edge, x is 30 + 50 = 80. The height and the depth of 7 are left
    // alone.
    EXPECT_EQ(corner.Object().LocalPosition(), Vec3(80, 200, 7));

    SceneObject& smaller = Build("{rect: [100, 100]}");
    // The clone is taken before the panel itself moves, so both start from equal settings and must
    // resolve alike: 100 less 10 on either side is 80.
    SceneObject& copy = panel.Object().Clone(&smaller);
    panel.Object().SetParent(&smaller, false);
    for (SceneObject* moved : {&panel.Object(), &copy}) {
        EXPECT_EQ(moved->Require<RectTransform>().Size(), Vec2(80, 80));
        EXPECT_EQ(RectOf(*moved, "Corner").AnchoredPosition(), Vec2(80, -80));
    }
}

TEST_F(Rectangles, ACanvasFillsWhicheverCameraItIsGiven) {
    SceneObject& root = Build(R"(
children:
  - {name: Near, Camera: {orthographicSize: 5.4}, at: [0, 0, -50]}
  - {name: Far, Camera: {orthographic: false}, at: [30, 8, 2], rotate: [20, 70, 0]}
  - Canvas: {camera: Near}
    CanvasScaler: {}
    children: [{name: Corner, rect: {anchor: top-right, size: 150}}])");
    // The scaler shrinks 150 units to 100 pixels here, a factor of two thirds.
    const Rect expected{1180, 620, 100, 100};
    RectTransform& corner = RectOf(root, "Corner");
    EXPECT_THAT(corner.ScreenRect(), IsNear(expected));
    EXPECT_NEAR(corner.Object().Position().y, 5.4f, 1e-3f);

    // Far has perspective, an odd position and a tilt, yet the canvas must fill its view so
    // exactly that the screen rectangle stays the same.
    root.GetInChildren<Canvas>()->SetWorldCamera(root.FindBelow("Far")->Get<Camera>());
    EXPECT_THAT(corner.ScreenRect(), IsNear(expected));
    EXPECT_TRUE(corner.ContainsScreenPoint({1190, 630}));
    EXPECT_FALSE(corner.ContainsScreenPoint({1170, 630}));
}

TEST_F(Rectangles, TextKnowsItsSizeAtOnceAndShrinksBeforeItOverflows) {
    Text& text = Build("{rect: [300, 90], Text: {text: Short, size: 32}}").Require<Text>();
    const float oneLine = text.PreferredHeight();
    text.text = "Tomorrow they close the sluice, and the valley fills.";
    // The height follows the assigned text without a frame in between; the sentence wraps into
    // three lines at width 300.
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 3 * oneLine);
    EXPECT_TRUE(text.Overflows());

    text.minSize = 20;
    EXPECT_FALSE(text.Overflows());
    // Fitting stops at a size that suffices, above the floor of 20. The preferred height still
    // refers to the unshrunk size of 32.
    EXPECT_GT(text.Fitted().glyphs[0].size, 20);
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 3 * oneLine);
}

TEST_F(Rectangles, AVerticalLayoutStacksActiveChildrenAndAFitterWrapsThem) {
    SceneObject& root = Build(R"(
rect: [300, 10]
VerticalLayout: {spacing: 5, padding: [10, 20, 30, 20], stretch: true}
ContentSizeFitter: {}
children:
  - {name: A, rect: [50, 40]}
  - {name: Off, rect: [50, 40], active: false}
  - {name: B, Text: {text: "one\ntwo", size: 10}})");
    // No frame is stepped, so the layout has to be run by hand.
    RebuildLayout(root);
    // Top padding, A, one gap, B's two lines and bottom padding. The inactive child adds neither
    // height nor a gap.
    EXPECT_FLOAT_EQ(root.Require<RectTransform>().Height(), 10 + 40 + 5 + 26 + 30);
    // The root is 111 high around the origin, so B's bottom is -55.5 + 30; stretching gives it 300
    // - 20 - 20 = 260 in width.
    EXPECT_THAT(RectOf(root, "B").ScreenRect(), IsNear(Rect{-130, -55.5f + 30, 260, 26}));
}

}  // namespace
}  // namespace engine
