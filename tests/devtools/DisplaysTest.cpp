#include "devtools/FPSDisplay.h"
#include "devtools/Output.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using DisplaysTest = EngineTest;

TEST_F(DisplaysTest, TheMeterKeepsStatisticsButNeverStaysInAScene) {
    const Ref<SceneObject> object = &Build("{active: false, Text: {}, FPSDisplay: {displayText: self}}");
    auto& meter = object->Require<FPSDisplay>();
    const auto run = [&](int frames, float frameTime) {
        for (int frame = 0; frame < frames; ++frame) meter.UpdateFPS(frameTime);
    };
    EXPECT_EQ(meter.GetMinFPS(), 9999999);
    run(33, 1.0f / 64);
    meter.UpdateText();
    EXPECT_EQ(meter.displayText->Content(), "fps: 64");
    EXPECT_EQ(meter.GetAverageFPS(), 0);

    // From now on a reading is 32 frames in the time of 33, since one frame's worth is always carried over.
    run(9 * 32, 1.0f / 64);
    EXPECT_EQ(meter.GetAverageFPS(), 62);
    run(1, 1);
    EXPECT_EQ(meter.GetMinFPS(), 1);
    EXPECT_EQ(meter.GetMaxFPS(), 64);

    object->SetActive(true);
    Step();
    EXPECT_FALSE(object);
}

TEST_F(DisplaysTest, TheConsoleStartsHiddenAndRedrawsOnlyWhenAddedToOrRefreshed) {
    Build("{Text: {}, Output: {}}");
    Output& console = *Output::Instance();
    EXPECT_FALSE(console.Object().IsActive());
    console.Toggle();
    EXPECT_TRUE(console.Object().IsActive());

    console.Add("tile", "251");
    console.Add("ready");
    console.clear();
    EXPECT_EQ(console.text->Content(), "tile: 251\nready\n");
    console.Refresh();
    EXPECT_EQ(console.text->Content(), "");
}

}  // namespace
}  // namespace game
