/*
 * Checks the viewer's line of text, its turning of a model by dragging, and the return of models
 * to their pool. Texts go straight to UpdateText, without a model, while Show takes a model from
 * the pool, hands it to the viewer and opens it. Turning is measured on the holder, so the checks
 * do not depend on the model inside.
 */
#include "ItemInterfaceTest.h"
#include "foundation/pools/SingleObjectByIntPool.h"
#include "items/closeups/LayoutItem.h"
#include "items/viewer/ObjectViewer.h"

namespace game {
namespace {

class ObjectViewerTest : public ItemInterfaceTest {
protected:
    static ObjectViewer& Viewer() { return *Hub().objectViewer; }
    // The angle between the holder and its resting position, whichever way it was turned; 0 means
    // settled.
    static float Tilt() { return Angle(Viewer().objectHolder->LocalRotation(), Euler(0, 0, 0)); }

    // The reference stays usable after the viewer lets the model go, because the model returns to
    // the pool and is not destroyed.
    static LayoutItem& Show(int id) {
        const auto model = SingleObjectByIntPool::Instance()->GetObjectById<LayoutItem>(kViewerPool, id);
        Viewer().AddObject(model);
        Viewer().Show();
        return *model;
    }

    /// The lines of five showings, with a dash where the text had nothing new to say.
    static std::string Lines(const std::shared_ptr<LocalizationItem>& text) {
        std::string lines;
        for (int showing = 0; showing < 5; ++showing) {
            // Has to be set before each showing, or a line left over from the last one would be
            // counted again.
            Viewer().text->text = "-";
            Viewer().UpdateText(text);
            lines += Viewer().text->text;
        }
        return lines;
    }
};

TEST_F(ObjectViewerTest, ShowsOneLineAtEachShowingByTheTypeOfTheText) {
    Start();
    // Five showings of three lines tell the types apart: None starts over after c, Ordered falls
    // silent, and RandomRepeat gives the first two in either order and then keeps to the last.
    const std::pair<TextType, const char*> cases[] = {
        {TextType::None, "abcab"},          {TextType::Ordered, "abc--"},   {TextType::Oneshot, "a----"},
        {TextType::OneshotRepeat, "aaaaa"}, {TextType::Random, "[abc]{5}"}, {TextType::RandomRepeat, "(ab|ba)ccc"},
    };
    for (const auto& [type, lines] : cases) {
        EXPECT_THAT(Lines(MakeText({"a", "b", "c"}, type)), testing::MatchesRegex(lines)) << EnumName(type);
    }
    EXPECT_THAT(Lines(MakeText({"x", "y", "z"}, TextType::RandomRepeat)), testing::MatchesRegex("(xy|yx)zzz"));
    // With a single line, that line is also the last, and so it is repeated from the start.
    EXPECT_EQ(Lines(MakeText({"o"}, TextType::RandomRepeat)), "ooooo");
    Viewer().UpdateText(nullptr);
    EXPECT_FALSE(Viewer().text->Object().IsActiveSelf());
}

TEST_F(ObjectViewerTest, ADragTurnsTheModelWhichThenSettles) {
    Start();
    Show(1);
    StepSeconds(3.5f);
    Press({640, 400});
    Slide({740, 400});
    EXPECT_GT((Viewer().objectHolder->Rotation() * -kForward).x, 0.5f) << "the near side follows the finger";
    const float turned = Tilt();
    Release();
    // The model keeps its pose for at least 0.9 seconds after the release and is back at rest by
    // 4.1.
    StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(Tilt(), turned);
    StepSeconds(3.2f);
    EXPECT_LT(Tilt(), 0.1f);

    // The same sideways drag must now leave the model as it is.
    Viewer().current->limitToAxis = true;
    Press({640, 400});
    Slide({740, 400});
    EXPECT_LT(Tilt(), 0.1f);
}

TEST_F(ObjectViewerTest, EveryModelGoesBackToItsPoolHoweverItIsReplaced) {
    Start();
    LayoutItem& first = Show(1);
    // Five steps leave the first model still coming in when the second replaces it; further down,
    // the third arrives just as the second is being hidden.
    Step(5);
    LayoutItem& second = Show(2);
    StepSeconds(0.5f);
    Viewer().Hide();
    Step(5);
    LayoutItem& third = Show(3);
    StepSeconds(1);
    EXPECT_FALSE(first.Object().IsActive() || second.Object().IsActive());
    EXPECT_TRUE(third.Object().IsActive() && Hub().ActiveOverlayButton());

    Viewer().HideImmediately();
    // Checked without a step in between, since the holder must be empty and straight at once; the
    // overlay button is given half a second.
    EXPECT_TRUE(Viewer().objectHolder->Children().empty());
    EXPECT_LT(Tilt(), 0.1f);
    StepSeconds(0.5f);
    EXPECT_FALSE(Hub().ActiveOverlayButton());
}

}  // namespace
}  // namespace game
