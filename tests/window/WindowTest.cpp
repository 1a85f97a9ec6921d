// Runs under Xvfb: a real window, driven by real X events.
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Writes the events into one string, so that a single comparison checks their order, their number
// and the position.
struct DragWitness : Component {
    void OnMouseDown() override { seen += "down "; }
    void OnMouseDrag() override {
        // Frames in which the held pointer rests add nothing. Half a pixel is taken off because a
        // touch is reported at the middle of its pixel: 600.5 for 600.
        if (Input::GetTouch(0).phase == TouchPhase::Moved)
            seen += fmt::format("touch at {:.0f} ", Input::GetTouch(0).position.x - 0.5f);
    }
    void OnMouseUp() override { seen += "up"; }

    std::string seen;
};

class RealWindow : public EngineTest {
protected:
    void SetUp() override {
        // Must come before the host is made, or a driver set in the environment could keep SDL
        // from opening a window under X.
        unsetenv("SDL_VIDEODRIVER");
        host = std::make_unique<Host>(HostOptions{.title = "Test", .dataDir = DataDir(), .size = {640, 480}});
    }

    /// All the events are waiting before the game sees any: the quickest a hand could be.
    void Send(const std::string& commands, const std::function<bool()>& arrived) {
        constexpr int kMostFrames = 600;
        constexpr int kFramesForEchoes = 10;
        host->Step();
        ASSERT_EQ(std::system(("xdotool " + commands).c_str()), 0);
        // Running out of frames is no failure here; the caller's own check then fails. The extra
        // frames after the arrival give a doubled event time to show up.
        for (int frame = 0; frame < kMostFrames && !arrived(); ++frame) host->Step();
        for (int frame = 0; frame < kFramesForEchoes; ++frame) host->Step();
    }

    std::unique_ptr<Host> host;
};

TEST_F(RealWindow, AQuickClickPressesAButtonOnce) {
    SceneObject& canvas =
        Build("{Canvas: {}, children: [{rect: {anchor: top-left, size: 100}, Image: cream, Button: {}}]}");
    int clicks = 0;
    canvas.GetInChildren<Button>()->onClick.Add(this, [&] { ++clicks; });
    // The button covers the top left 100 by 100 pixels, so 50 50 is its middle.
    Send("mousemove 50 50 click 1", [&] { return clicks > 0; });
    EXPECT_EQ(clicks, 1);
}

TEST_F(RealWindow, ADragReachesAColliderAsMouseEventsAndAsTouchZero) {
    Build("{at: [0, 0, -10], Camera: {}}");
    const DragWitness& witness = Build("SphereCollider: 1").Add<DragWitness>();
    // The press lands in the middle of the 640 by 480 window, where the camera looks straight at
    // the sphere.
    Send("mousemove 320 240 mousedown 1 mousemove 600 240 mouseup 1", [&] { return witness.seen.ends_with("up"); });
    EXPECT_EQ(witness.seen, "down touch at 600 up");
}

}  // namespace
}  // namespace engine
