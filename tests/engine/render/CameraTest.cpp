/*
 * Checks how a camera maps points between world and screen, when its render hooks run, and which
 * collider the pointer's events reach. A Witness writes the hooks it gets, with its object's name,
 * to the shared list heard. Point feeds in one pointer state, steps a frame and hands back what
 * was heard, so the tests compare ordered lists of events.
 */
#include "engine/render/Camera.h"

#include "engine/input/Input.h"
#include "engine/render/CameraListener.h"
#include "engine/render/RenderTexture.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

std::vector<std::string> heard;

struct Witness : Component, CameraListener {
    void Note(const char* what) { heard.push_back(Object().Name() + " " + what); }

    void OnPreCull() override { Note("cull"); }
    void OnPostRender() override { Note("done"); }
    void OnMouseEnter() override { Note("enter"); }
    void OnMouseExit() override { Note("exit"); }
    void OnMouseDown() override { Note("down"); }
    void OnMouseDrag() override { Note("drag"); }
    void OnMouseUp() override { Note("up"); }
    void OnMouseClick() override { Note("click"); }
};

class CameraTest : public EngineTest {
protected:
    // The list is global and outlives a test, so it has to be emptied before the next one.
    CameraTest() { heard.clear(); }

    static SceneObject& Watched(const std::string& yaml) {
        SceneObject& object = Build(yaml);
        object.Add<Witness>();
        return object;
    }

    static std::vector<std::string> Point(Vec2 position, bool down) {
        InputFeed::MovePointer(position);
        InputFeed::SetButton(MouseButton::Left, down);
        Step();
        // Leaves the list empty, so the next call returns only what came after this one.
        return std::exchange(heard, {});
    }
};

TEST_F(CameraTest, ConversionsAgreeWithTheProjectionAndWithEachOther) {
    for (const char* lens : {"orthographicSize: 3", "orthographic: false, fieldOfView: 40"}) {
        const Camera& camera = Build(fmt::format("{{at: [-9, 8, -7], rotate: [35, 45, 0], scale: 3, "
                                                 "Camera: {{viewport: [0.25, 0.1, 0.5, 0.8], {}}}}}",
                                                 lens))
                                   .Require<Camera>();
        const Vec3 world(1, 0.5f, 2);
        const Vec3 screen = camera.WorldToScreenPoint(world);
        const Vec4 clip = camera.Projection() * camera.WorldToCamera() * Vec4(world, 1);
        // On a screen of 1280 by 720 the viewport starts at (320, 72) and measures 640 by 576.
        // Clip 0 therefore lands at (640, 360), and clip 1 lies 320 pixels further across or 288
        // further up.
        EXPECT_NEAR(screen.x, 640 + 320 * clip.x / clip.w, 0.01f) << lens;
        EXPECT_NEAR(screen.y, 360 + 288 * clip.y / clip.w, 0.01f) << lens;
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), world), 1e-3f) << lens;

        const Ray ray = camera.ScreenPointToRay(screen);
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, world)), world), 1e-3f) << lens;
    }
}

TEST_F(CameraTest, ATargetTextureStandsInForTheScreen) {
    const Camera& camera = Build("Camera: {orthographicSize: 2, targetTexture: [100, 100]}").Require<Camera>();
    // Half of the 100 pixels of height shows 2 units, so a unit is 25 pixels: 50 + 2 * 25 = 100
    // and 50 - 1 * 25 = 25. The third value is the distance in front of the camera.
    EXPECT_EQ(camera.WorldToScreenPoint({2, -1, 5}), Vec3(100, 25, 5));
    EXPECT_FALSE(Camera::Main());
}

TEST_F(CameraTest, HooksRunInCameraOrderWithoutOpenGl) {
    Watched("{name: Late, Camera: {order: 5}}");
    Watched("{name: Early, Camera: {order: -1}}");
    Camera& manual = Watched("{name: Manual, Camera: {enabled: false}}").Require<Camera>();
    Step();
    // Step passes over the disabled camera, but a direct call still runs its hooks.
    manual.Render();
    EXPECT_THAT(heard, ElementsAre("Early cull", "Early done", "Late cull", "Late done", "Manual cull", "Manual done"));
}

TEST_F(CameraTest, DragAndReleaseGoToThePressedCollider) {
    Build("{at: [0, 0, -10], Camera: {}}");
    Watched("{name: Box, BoxCollider: {size: 2}}");
    const Vec2 inside(640, 360), outside(10, 10);

    EXPECT_THAT(Point(inside, true), ElementsAre("Box enter", "Box down"));
    // The pressed collider keeps getting the drag and the release after the pointer has left it; a
    // release outside brings no click.
    EXPECT_THAT(Point(outside, true), ElementsAre("Box exit", "Box drag"));
    EXPECT_THAT(Point(outside, false), ElementsAre("Box up"));
    Point(inside, true);
    EXPECT_THAT(Point(inside, false), ElementsAre("Box click", "Box up"));

    Point(inside, true);
    InputFeed::ReleaseAll();
    Step(2);
    EXPECT_THAT(heard, ElementsAre("Box up")) << "losing the focus is no click";
}

TEST_F(CameraTest, TheTopmostCameraGetsThePointerFirst) {
    Build("{at: [0, 0, -10], Camera: {cullingMask: Default}}");
    Camera& top = Build("{at: [0, 0, -10], Camera: {cullingMask: UI3D, order: 1, clear: Depth}}").Require<Camera>();
    Watched("{name: Room, BoxCollider: {size: 6}}");
    Watched("{name: Dial, layer: UI3D, at: [0, 0, 20], BoxCollider: {size: 1}}");

    // The Dial lies behind the Room, but the camera of the higher order is asked first.
    EXPECT_THAT(Point({640, 360}, false), ElementsAre("Dial enter"));
    // The camera shows 10 units over 720 pixels, so 100 pixels are about 1.4 units: past the
    // Dial's half size of 0.5 and within the Room's 3.
    EXPECT_THAT(Point({740, 360}, false), ElementsAre("Dial exit", "Room enter"));
    top.clear = Camera::Clear::Color;
    EXPECT_THAT(Point({740, 360}, false), ElementsAre("Room exit")) << "a backdrop hides the room";
}

}  // namespace
}  // namespace engine
