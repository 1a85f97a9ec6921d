/*
 * Draws small scenes into an offscreen picture of 200 by 200 pixels and checks the colours that
 * come out. Draw runs one frame, stores the screenshot in shot and tells whether the picture
 * changed; DrawUntilUnchanged repeats it until the picture is at rest. At finds the pixel of a
 * world point through the main camera and reads it from shot, so a test has to draw before it
 * looks. Several tests also restart the renderer, to compare a patched picture or another way of
 * drawing with one made from scratch.
 */
#include "engine/base/Assets.h"
#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasSource.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/gpu/ShadowMap.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// The camera shows 10 units over this many pixels, so a unit is 20 pixels and the world's origin
// lands on pixel 100.
constexpr int kSize = 200;

// Allows a difference of 2 in each channel, since blending rounds: half of 255 may come out as 127
// or 128.
MATCHER_P3(IsColor, r, g, b, "") {
    return glm::all(
        glm::lessThanEqual(glm::abs(glm::ivec3(arg[0], arg[1], arg[2]) - glm::ivec3(r, g, b)), glm::ivec3(2)));
}

/// One square of a canvas.
struct Card : Component, CanvasSource {
    void OnEnable() override { SetDrawn(true); }
    void OnDisable() override { SetDrawn(false); }
    bool IsOverlay() const override { return overlay; }
    // Cameras that film into a texture do not see cards, so a card that shows such a texture is
    // not part of its own picture.
    bool IsSeenBy(const Camera& camera) const override { return !camera.targetTexture; }
    int SortingOrder() const override { return 0; }
    void CollectBatches(std::vector<FlatBatch>& batches, float) override {
        // The indices cut the square into two triangles along the diagonal from corner 0 to corner
        // 2, so they depend on the order in which the loop below adds the corners.
        FlatBatch& batch = batches.emplace_back(FlatBatch{{}, {0, 1, 2, 0, 2, 3}, texture, nullptr, clip});
        for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            // Taking 0.5 from the corner centres the square on the object, whose scale is then the
            // length of a side. For an overlay the resulting position counts in pixels, otherwise
            // in world units.
            batch.vertices.push_back({Object().TransformPoint({uv - 0.5f, 0}), uv, color});
        }
    }

    bool overlay = false;
    Vec4 color{1};
    std::shared_ptr<Texture> texture;
    std::optional<Bounds> clip;
};

struct Tinting : Component, ImageEffect {
    std::shared_ptr<Material> PrepareEffect() override {
        return Material::FromYaml(Yaml::Parse("{shader: textured, color: [1, 0.5, 0]}"));
    }
};

/// Draws for real, through a camera that sees -5 to 5 on a blue ground.
class PictureTest : public EngineTest {
protected:
    PictureTest() { Screen::SetSize({kSize, kSize}); }
    // The screen's size is shared by all tests in the program, and those in other files work out
    // their pixels from 1280 by 720.
    ~PictureTest() override { Screen::SetSize({1280, 720}); }

    bool Draw() {
        bool changed = false;
        // The drawing happens inside the frame's step. The screenshot is taken after the step, so
        // it holds what this frame left behind.
        Frame::Step(kFrameTime, [&] { changed = Renderer::DrawFrame(context.Area()); });
        shot = Renderer::TakeScreenshot();
        return changed;
    }

    void DrawUntilUnchanged() {
        // Five changed frames in a row are accepted and a sixth fails. The assertion leaves only
        // this method, so the calling test goes on.
        for (int frame = 0; Draw(); ++frame) ASSERT_LT(frame, 5) << "a picture at rest is drawn over and over";
    }

    std::array<int, 3> At(Vec3 world) const {
        // The conversion to whole numbers cuts off the fraction. A point at exactly 5 would give
        // pixel 200, one past the edge, so points have to stay below that: 4.9 gives 198.
        const IVec2 pixel = Vec2(camera.WorldToScreenPoint(world));
        const glm::u8vec4 color = shot.At(pixel.x, pixel.y);
        return {color.r, color.g, color.b};
    }

    // A box stands on its position, so -1 centres this cube of 2 on the object and it reaches from
    // -1 to 1 on each axis. The text in rest is pasted into the same YAML map and can hold several
    // keys.
    static SceneObject& Cube(const std::string& color, const std::string& rest = "at: [0, 0, 0]") {
        return Build(fmt::format("{{model: {{box: 2, at: [0, -1, 0], color: {}, material: unlit}}, {}}}", color, rest));
    }

    /// A floor with a wall and a crate on it, seen and lit as in the game.
    SceneObject& BuildRoom() {
        camera.Object().SetLocalEuler({35, 45, 0});
        // Has to follow the turn, because Forward depends on it. Stepping back 20 units along the
        // view keeps the origin in the middle of the picture.
        camera.Object().SetPosition(camera.Object().Forward() * -20.0f);
        // The light shines towards +x and down at 45 degrees, so a shadow on the floor is as long
        // as its caster is high.
        Build("{rotate: [45, 90, 0], Light: Key}");
        return Build(R"(
            OcclusionVolume: {}
            children:
              - {model: {box: [7, 0.5, 7], at: [0, -0.5, 0], color: cream}}
              - {name: Wall, layer: Wall0, at: [0, 0, 3], model: {box: [6, 3, 0.4], color: sage}, MeshRenderer: Wall0}
              - {name: Crate, at: [-1, 0, -1], model: {box: [1, 2, 1], color: oak}}
        )");
    }

    // Members are built in the order they are declared, so the context exists before the camera
    // does.
    OffscreenContext context{kSize, kSize};
    Camera& camera = Build("{at: [0, 0, -20], Camera: {backgroundColor: [0, 0, 1]}}").Require<Camera>();
    Screenshot shot;
};

TEST_F(PictureTest, EveryMaterialsShaderCompiles) {
    for (const std::string& asset : Assets::List("materials")) {
        // Cuts the folder off the asset's name, as the renderer is given the bare name of the
        // material.
        Build(fmt::format("{{model: {{box: 1}}, MeshRenderer: {}}}", asset.substr(asset.find('/') + 1)));
    }
    Draw();
    EXPECT_EQ(TakeErrors(), "");

    // A material made in code gets as far as drawing with its unknown shader, so the error turns
    // up in the log of the frame.
    Build("model: {box: 1}").Require<MeshRenderer>().SetSharedMaterial(Material::WithShader("absent"));
    Draw();
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("absent"));
    Draw();
    EXPECT_EQ(TakeErrors(), "") << "it is reported once";
}

TEST_F(PictureTest, CamerasStackByOrderWithinTheirViewportsAndMasks) {
    Cube("ff0000");
    // This cube is half as large and lies behind the red one. Its negative scale mirrors it, which
    // reverses the turn of its triangles, and it still has to show its front.
    Cube("00ff00", "layer: UI3D, at: [0, 0, 9], scale: [-0.5, 0.5, 0.5]");
    camera.cullingMask = LayerMask::Of(0);
    // Clears only the depth, so the red picture stays but no longer hides the green cube behind
    // it.
    Build("{at: [0, 0, -20], Camera: {order: 1, clear: Depth, cullingMask: UI3D}}");
    Build("Camera: {order: 2, viewport: [0.75, 0, 0.25, 0.25], cullingMask: none, backgroundColor: white}");
    Draw();
    EXPECT_THAT(At({0, 0, 0}), IsColor(0, 255, 0));
    // At 0.8 the point is outside the green cube, which ends at 0.5, and inside the red one, which
    // ends at 1.
    EXPECT_THAT(At({0.8f, 0, 0}), IsColor(255, 0, 0));
    EXPECT_THAT(At({4, 4, 0}), IsColor(0, 0, 255));
    // The last viewport covers the pixels from 150 across and up to 50 in height; this point is
    // pixel (180, 20).
    EXPECT_THAT(At({4, -4, 0}), IsColor(255, 255, 255));
}

TEST_F(PictureTest, AFadingModelShowsOnlyItsNearestSurface) {
    SceneObject& cupboard = Build(R"(model:
        - {box: 1, at: [0, -0.5, 3], color: 00ff00, material: unlit}
        - {box: 2, at: [0, -1, 0], color: ff0000, material: unlit})");
    cupboard.Require<MeshRenderer>().SetSharedMaterial(Material::Load("Wall0"));
    Material::Load("Wall0")->SetColor({1, 1, 1, 0.5f});
    Draw();
    // Half red over half blue. If the green box behind were blended in as well, the result would
    // be near (128, 64, 64).
    EXPECT_THAT(At({0, 0, 0}), IsColor(128, 0, 128));
}

TEST_F(PictureTest, ShadowsAndOcclusionGoWithWhatCausesThem) {
    SceneObject& room = BuildRoom();
    // The crate is 2 high and ends at x = -0.5, so its shadow reaches to x = 1.5 and covers the
    // point at 1. The foot of the wall is 0.1 in front of the wall's face at z = 2.8.
    const Vec3 open(-2, 0, 0.8f), shaded(1, 0, -1), footOfWall(-2, 0, 2.7f);
    Draw();
    EXPECT_LT(At(shaded)[0], At(open)[0] - 40);
    EXPECT_LT(At(footOfWall)[2], At(open)[2] - 10);

    room.FindChild("Crate")->SetActive(false);
    // With its alpha at 0 the wall must stop darkening the floor beside it, just as the hidden
    // crate must stop casting a shadow.
    Material::Load("Wall0")->SetColor({1, 1, 1, 0});
    Step();
    Draw();
    EXPECT_NEAR(At(shaded)[0], At(open)[0], 2);
    EXPECT_NEAR(At(footOfWall)[2], At(open)[2], 2);

    const int keyLit = At(open)[0];
    // An empty mask leaves the light nothing to shine on, so even the open floor turns darker.
    Scenes::FindComponent<Light>()->cullingMask = {};
    Draw();
    EXPECT_LT(At(open)[0], keyLit - 40);
}

TEST_F(PictureTest, EachLampLightsWhatItReachesAndNothingElse) {
    // The left crate is in reach of one lamp, the middle one of two and the right one of none.
    const std::array<Vec3, 3> crates{Vec3(-3, 0, 0), Vec3(0, 0, 0), Vec3(3, 0, 0)};
    for (const Vec3& crate : crates) Build(fmt::format("{{at: [{}, 0, 0], model: {{box: 1, color: cream}}}}", crate.x));
    std::vector<SceneObject*> lamps;
    // The lamps at -0.3 and 0.4 both reach the middle crate. From 0.4 the side of the right crate
    // is 2.1 away, and from -0.3 that of the left crate is 2.2, both beyond the range of 2.
    for (const float x : {-3.0f, -0.3f, 0.4f})
        lamps.push_back(&Build(fmt::format("{{at: [{}, 0, -1.4], Light: {{kind: Lamp, range: 2}}}}", x)));
    const auto brightness = [&] {
        Draw();
        std::array<int, 3> sums{};
        for (std::size_t i = 0; i < crates.size(); ++i) sums[i] = At(crates[i] + Vec3(0, 0.5f, 0))[0];
        return sums;
    };

    const std::array<int, 3> all = brightness();
    const struct {
        std::size_t lamp;
        std::array<bool, 3> darkens;
    } outages[] = {{2, {false, true, false}}, {1, {false, true, false}}, {0, {true, false, false}}};
    std::array<int, 3> before = all;
    for (const auto& [lamp, darkens] : outages) {
        lamps[lamp]->SetActive(false);
        const std::array<int, 3> after = brightness();
        for (std::size_t i = 0; i < crates.size(); ++i) {
            if (darkens[i]) {
                EXPECT_LT(after[i], before[i] - 8) << "lamp " << lamp << ", crate " << i;
            } else {
                // Exact equality, without tolerance: a lamp out of reach must not alter a crate's
                // colour at all.
                EXPECT_EQ(after[i], before[i]) << "lamp " << lamp << ", crate " << i;
            }
        }
        before = after;
    }
    EXPECT_EQ(before[2], all[2]);
}

TEST_F(PictureTest, ShadowMapsDrawnOnTheProcessorMatchTheGraphicsLibrarys) {
    SceneObject& room = BuildRoom();
    // Turned, so that edges cross the map's texels at all angles.
    room.Rotate({0, 20, 0});
    const auto drawWith = [&](std::optional<bool> onProcessor) {
        gpu::ShadowMap::drawsOnProcessor = onProcessor;
        // The renderer is started anew after the choice is set, so that nothing drawn under the
        // former choice is left in use.
        Renderer::Shutdown();
        Renderer::Initialise();
        Draw();
        return shot.pixels;
    };
    const auto differing = [](const auto& a, const auto& b) {
        int count = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            // Counts a pixel once if any of its channels differs by more than 2.
            count += glm::any(glm::greaterThan(glm::abs(glm::ivec4(a[i]) - glm::ivec4(b[i])), glm::ivec4(2)));
        }
        return count;
    };
    const auto library = drawWith(false);
    const auto processor = drawWith(true);
    // A third picture without the crate's shadow shows that the comparison can tell a missing
    // shadow at all.
    room.FindChild("Crate")->Require<MeshRenderer>().castShadows = false;
    const auto unshadowed = drawWith(false);
    // The choice is static and would carry over into later tests. It is reset before the
    // assertions because a failing ASSERT leaves the test at once.
    gpu::ShadowMap::drawsOnProcessor.reset();

    ASSERT_GT(differing(library, unshadowed), 200) << "the crate casts a shadow";
    EXPECT_LE(differing(library, processor), 20) << "at most a few pixels on the edges of shadows";
}

TEST_F(PictureTest, RedrawingOnlyWhatChangedGivesTheWholePicture) {
    SceneObject& room = BuildRoom();
    SceneObject& crate = *room.FindChild("Crate");
    crate.Require<MeshRenderer>().occludes = false;
    SceneObject& lamp = Build("{at: [2, 1, 0], Light: {kind: Lamp, range: 2}}");
    SceneObject& line = Build("LineRenderer: {positions: [[-2, 1, -2], [0, 1, -2], [0, 2, -2]], width: 0.1}");
    Card& card = Build("{at: [90, 90, 0], scale: 30}").Add<Card>();
    card.overlay = true;
    card.color = {0, 1, 0, 0.5f};
    // The changes add up: each one starts from the scene the earlier ones left, so those that hide
    // the card and the room come last.
    const std::vector<Action> changes = {
        [&] {
            // The card covers pixels 75 to 105 across before the move and 15 to 45 after it, so
            // two separate places have to be redrawn.
            card.Object().SetLocalPosition({30, 110, 0});
        },
        [&] { camera.backgroundColor = Color::White(); },
        [&] {
            // The crate's shadow moves along, so the part to redraw is larger than the crate
            // itself.
            crate.SetLocalPosition({-0.4f, 0.5f, -1});
        },
        [&] { crate.Require<MeshRenderer>().castShadows = false; },
        [&] { crate.Require<MeshRenderer>().OwnMaterial()->SetFloat("_Grayness", 1); },
        [&] { lamp.Require<Light>().intensity = 3; },
        [&] {
            line.SetLocalPosition({-2.5f, 0, -1});
        },
        [&] { line.SetActive(false); },
        [&] {
            Material::Load("Wall0")->SetColor({1, 1, 1, 0.4f});
        },
        [&] {
            room.Rotate({0, 20, 0});
        },
        [&] { card.Object().SetActive(false); },
        [&] { room.SetActive(false); },
    };
    DrawUntilUnchanged();
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const auto before = shot.pixels;
        changes[i]();
        // One frame on top of the old picture, in which the renderer may redraw just a part.
        Draw();
        const auto patched = shot.pixels;
        // After a restart there is no old picture to build on, so the next one is drawn in full
        // and serves as the standard.
        Renderer::Shutdown();
        Renderer::Initialise();
        DrawUntilUnchanged();
        // Guards the comparison below, which would also hold for a change that cannot be seen.
        EXPECT_TRUE(patched != before) << "change " << i;
        EXPECT_TRUE(patched == shot.pixels) << "change " << i;
    }
}

TEST_F(PictureTest, TellsWhenOnlyThingsBeforeAStillCameraMoved) {
    SceneObject& crate = *BuildRoom().FindChild("Crate");
    Card& card = Build("{at: [90, 90, 0], scale: 30}").Add<Card>();
    card.overlay = true;
    const Vec3 aside = camera.Object().Position() + Vec3(0.2f, 0, 0);
    // Each entry holds a name, the change, and whether the renderer should then say that only
    // scenery moved. That is expected for the crate alone.
    const std::vector<std::tuple<std::string, Action, bool>> changes = {
        {"a crate moves", [&] { crate.SetLocalPosition(Vec3(-0.5f, 0, -1)); }, true},
        {"an overlay moves", [&] { card.Object().SetLocalPosition(Vec3(30, 110, 0)); }, false},
        {"the ground changes", [&] { camera.backgroundColor = Color::White(); }, false},
        {"the camera moves", [&] { camera.Object().SetPosition(aside); }, false},
    };
    for (const auto& [name, change, onlyScenery] : changes) {
        // Lets the effects of the previous change settle, so the answer below concerns this change
        // only.
        DrawUntilUnchanged();
        change();
        EXPECT_TRUE(Draw()) << name;
        EXPECT_EQ(Renderer::OnlySceneryMoved(), onlyScenery) << name;
    }
}

TEST_F(PictureTest, AFrameShownLaterIsShownAsDrawnBeforeTheNextOneReachesTheScreen) {
    SceneObject& cube = Cube("ff0000");
    DrawUntilUnchanged();
    const auto drawn = shot.pixels;
    std::vector<std::vector<glm::u8vec4>> shown;
    const auto show = [&] { shown.push_back(Renderer::TakeScreenshot().pixels); };

    // The callback is only stored here. It runs during the next frame, and the screenshot it takes
    // shows which picture was there at that moment.
    Renderer::ShowLater(show);
    EXPECT_TRUE(shown.empty());
    cube.SetLocalPosition({3, 0, 0});
    EXPECT_TRUE(Draw());
    ASSERT_EQ(shown.size(), 1u);
    // The cube had already moved when the callback ran, yet the old picture was still in place.
    EXPECT_TRUE(shown.front() == drawn);
    EXPECT_TRUE(shot.pixels != drawn);

    // Nor does a frame that is not drawn keep it waiting.
    Renderer::ShowLater(show);
    // A skipped frame has to run the waiting callback too, or it would wait for as long as nothing
    // is drawn.
    Frame::Step(kFrameTime, Renderer::SkipFrame);
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(PictureTest, ATextureKeepsWhatWasFilmedInAFrameThatWasNotDrawn) {
    // At x = 100 the cube is out of the main camera's sight and shows up only through the film. It
    // fills y from 0 to 2, the upper half of what the film camera sees.
    SceneObject& subject = Cube("ff0000", "at: [100, 1, 0]");
    Camera& film =
        Build("{at: [100, 0, -20], Camera: {orthographicSize: 2, targetTexture: [32, 32]}}").Require<Camera>();
    Build("scale: 8").Add<Card>().texture = film.targetTexture;
    // Steps a frame without drawing. The film camera is switched off and its subject destroyed
    // before the first real drawing, which must still find the red cube in the texture.
    Step();
    film.SetEnabled(false);
    subject.Destroy();
    for (int frame = 0; frame < 2; ++frame) {
        Step();
        Draw();
        // The card is 8 high, so y = 2 lies three quarters up the texture, which is y = 1 in the
        // film and inside the cube. The point at -2 shows the film's empty ground.
        EXPECT_THAT(At({0, 2, 0}), IsColor(255, 0, 0));
        EXPECT_THAT(At({0, -2, 0}), IsColor(0, 0, 0));
    }
}

TEST_F(PictureTest, AFilmedTextureRestsWithItsSubjectAndFollowsIt) {
    SceneObject& subject = Cube("ff0000", "at: [100, 1, 0]");
    Camera& film =
        Build("{at: [100, 0, -20], Camera: {orthographicSize: 2, targetTexture: [32, 32]}}").Require<Camera>();
    Build("scale: 8").Add<Card>().texture = film.targetTexture;
    // A camera that films in every frame must not keep the picture from coming to rest.
    DrawUntilUnchanged();
    subject.SetLocalPosition({100, -1, 0});
    // One frame is enough for both the film and the card that shows it, so the texture does not
    // lag behind its subject.
    EXPECT_TRUE(Draw());
    EXPECT_THAT(At({0, 2, 0}), IsColor(0, 0, 0));
    EXPECT_THAT(At({0, -2, 0}), IsColor(255, 0, 0));
}

TEST_F(PictureTest, CanvasesSortWithModelsAndOverlaysComeLast) {
    Cube("ff0000");
    Card& card = Build("scale: 4").Add<Card>();
    card.color = {0, 1, 0, 1};
    // The cube's front is at z = -1, so it hides the card at depths 5 and 0, and the card at -5
    // covers it. At x = 1.5 the card sticks out beside the cube and stays green.
    for (const auto& [depth, green] : {std::pair(5.0f, 0), std::pair(0.0f, 0), std::pair(-5.0f, 255)}) {
        card.Object().SetLocalPosition({0, 0, depth});
        Draw();
        EXPECT_THAT(At({0, 0, 0}), IsColor(255 - green, green, 0)) << depth;
        EXPECT_THAT(At({1.5f, 0, 0}), IsColor(0, 255, 0)) << depth;
    }

    Card& overlay = Build("{at: [100, 100, 50], scale: 200}").Add<Card>();
    overlay.overlay = true;
    // The overlay would cover all 200 pixels, but the clip starts at 110: the origin on pixel 100
    // keeps the green card, while x = 1 on pixel 120 turns white. Its depth of 50 does not put it
    // behind the models.
    overlay.clip = Bounds{{110, 0, 0}, {200, 200, 0}};
    Draw();
    EXPECT_THAT(At({0, 0, 0}), IsColor(0, 255, 0));
    EXPECT_THAT(At({1, 0, 0}), IsColor(255, 255, 255));
}

TEST_F(PictureTest, ProfilesStackAndEffectsFollow) {
    Cube("white");
    const auto addProfile = [&](const char* yaml) {
        // The returned handle refers to the profile in use, so a change made through it later
        // shows in the next picture.
        return camera.Object().Add<PostProcessing>().profile = PostProfile::FromYaml(Yaml::Parse(yaml));
    };
    addProfile("{colorLookup: {highlights: [1, 1, 0], contribution: 0.5}, vignette: {opacity: 1, color: black}}");
    const auto second = addProfile("colorLookup: {highlights: [0.5, 1, 1]}");
    Draw();
    // The first profile goes halfway from white to yellow, which is (1, 1, 0.5); the second then
    // halves the red.
    EXPECT_THAT(At({0, 0, 0}), IsColor(128, 255, 128));
    EXPECT_LT(At({4.9f, 4.9f, 0})[2], 16);

    second->colorLookup.enabled = false;
    camera.Object().Add<Tinting>();
    Draw();
    // With the second profile off, (1, 1, 0.5) is left, and the effect multiplies it by (1, 0.5,
    // 0). Blue would keep 128 without the effect.
    EXPECT_THAT(At({0, 0, 0}), IsColor(255, 128, 0));
}

}  // namespace
}  // namespace engine
