/*
 * Covers what mesh renderers and particle systems promise to the code that draws them: who shares
 * a material, how many particles are alive after a given time, and how particles are grouped into
 * batches. The particle tests step simulated seconds and compare counts worked out from rate,
 * lifetime and gravity.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/frame/Extent.h"
#include "engine/render/frame/ViewBuilder.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using DrawableTest = EngineTest;

TEST_F(DrawableTest, MaterialsAreSharedUntilARendererAsksForItsOwn) {
    MeshRenderer& first = Build("model: {box: 1}").Require<MeshRenderer>();
    MeshRenderer& clone = first.Object().Clone().Require<MeshRenderer>();
    EXPECT_EQ(clone.GetModel(), first.GetModel());
    EXPECT_EQ(clone.SharedMaterial(), first.SharedMaterial());

    // The first request gives this renderer a material of its own, and later requests return that
    // same one. The clone goes on using the shared material, which stays white.
    first.OwnMaterial()->SetColor(Color::Black());
    EXPECT_EQ(first.OwnMaterial()->GetColor(), Color::Black());
    EXPECT_EQ(clone.SharedMaterial()->GetColor(), Color::White());
}

TEST_F(DrawableTest, BadMaterialsAreRefusedAtLoading) {
    // Three separate mistakes: an unknown material, an unknown shader and a parameter that is not
    // accepted. Each has to fail while the object is built, not later when it is drawn.
    for (const char* material : {"no-such-material", "{shader: no-such-shader}", "{parameters: {Speed: 1}}"}) {
        EXPECT_THROW(Build(fmt::format("MeshRenderer: {{material: {}}}", material)), AssetError) << material;
    }
}

TEST_F(DrawableTest, ParticlesOutliveAStopAndWaitThroughAPause) {
    ParticleSystem& system = Build("ParticleSystem: {emissionRate: 20, lifetime: 1}").Require<ParticleSystem>();
    StepSeconds(3);
    // At 20 births a second and a life of 1 second, births and deaths balance at about 20.
    EXPECT_NEAR(system.ParticleCount(), 20, 1);

    system.Pause();
    StepSeconds(3);
    // The pause of 3 seconds is longer than a lifetime, so the count holds only if ageing stands
    // still along with emission.
    EXPECT_NEAR(system.ParticleCount(), 20, 1);

    system.Stop();
    StepSeconds(0.5f);
    // Stop ends the births but lets the living age, even after a pause. Half a lifetime later
    // about half are left, and after 1.1 seconds none.
    EXPECT_NEAR(system.ParticleCount(), 10, 1);
    StepSeconds(0.6f);
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(DrawableTest, ABurstLandsOnceAndCanBePlayedAgain) {
    ParticleSystem& system = Build(
                                 "ParticleSystem: {playOnEnable: false, loop: false, duration: 0.1, emissionRate: 0, "
                                 "burst: 3, speed: 0, lifetime: 9, gravity: 10, collides: true, floor: -1}")
                                 .Require<ParticleSystem>();
    int landings = 0;
    system.collided.Add(this, [&] { ++landings; });
    for (int round = 1; round <= 2; ++round) {
        system.Play();
        EXPECT_EQ(system.ParticleCount(), 3);
        // A fall of 1 unit under gravity 10 takes about 0.45 seconds, so the particles reach the
        // floor within this second. With a lifetime of 9 they cannot have died of age.
        StepSeconds(1);
        EXPECT_EQ(system.ParticleCount(), 0);
        // Three particles land, but the event is raised once for the burst.
        EXPECT_EQ(landings, round);
    }
}

// A picture at rest redraws only what changed, batch by batch: scattered particles that came as one batch would
// redraw the whole box around them in every frame.
TEST_F(DrawableTest, ScatteredParticlesAreDrawnInBatchesOfTheirNeighbourhood) {
    const Camera& camera = Build("{at: [0, 0, -20], Camera: {}}").Require<Camera>();
    ParticleSystem& system =
        Build(
            "ParticleSystem: {material: spark, playOnEnable: false, emissionRate: 0, speed: 0, lifetime: 9, "
            "area: [16, 9, 0]}")
            .Require<ParticleSystem>();
    // Each case gives the number of particles, the greatest width and height of a batch in clip
    // units, and the most batches allowed. With 300 particles, 16 batches must do, each under 0.6
    // of the view's 2.
    for (const auto& [count, widest, mostBatches] : {std::tuple{20, 0.2f, 20}, std::tuple{300, 0.6f, 16}}) {
        system.Clear();
        system.Emit(count);
        const View view = ViewBuilder::Build(camera, 1, /*hurried=*/false);
        ASSERT_EQ(view.flats.size(), 1u) << count;
        const std::vector<FlatBatch>& batches = view.flats.front().batches;
        EXPECT_LE(batches.size(), static_cast<std::size_t>(mostBatches)) << count;
        std::size_t quads = 0;
        for (const FlatBatch& batch : batches) {
            // A quad is two triangles and so six indices; the sum shows that no particle was lost
            // or drawn twice in the split.
            quads += batch.indices.size() / 6;
            const Extent extent = Extent::Of(batch, view.viewProjection);
            // Of the view's width of 2.
            EXPECT_LT(extent.high.x - extent.low.x, widest) << count;
            EXPECT_LT(extent.high.y - extent.low.y, widest) << count;
        }
        EXPECT_EQ(quads, static_cast<std::size_t>(count));
    }

    // Those that are laid over each other in turn keep the order of their birth, in one batch.
    system.SetSharedMaterial(Material::Load("particle"));
    // The 300 particles of the last round are still alive, so only the material differs from the
    // view before.
    const View view = ViewBuilder::Build(camera, 1, /*hurried=*/false);
    ASSERT_EQ(view.flats.size(), 1u);
    EXPECT_EQ(view.flats.front().batches.size(), 1u);
}

}  // namespace
}  // namespace engine
