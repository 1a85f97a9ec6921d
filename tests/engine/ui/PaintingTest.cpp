/*
 * Builds small scenes below a canvas and checks the geometry that CollectBatches yields, with no
 * renderer involved. Paint turns a list of children into batches, and Ink reduces them to one
 * number, so masks, fills and group opacity can be compared with plain geometry. Further tests
 * look at batch count, pixel alignment and errors raised while a scene is built.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Painting : public EngineTest {
protected:
    // The children are spliced into a YAML list, so several may be passed, separated by commas. No
    // frame is stepped between building and collecting, so layout must already be valid by then.
    static std::vector<FlatBatch> Paint(const std::string& children, float pixelScale = 1) {
        std::vector<FlatBatch> batches;
        Build("{Canvas: {}, children: [" + children + "]}").Require<Canvas>().CollectBatches(batches, pixelScale);
        return batches;
    }

    /// The triangles' areas, each weighted by its opacity.
    static float Ink(const std::vector<FlatBatch>& batches) {
        float ink = 0;
        for (const FlatBatch& batch : batches) {
            for (size_t i = 0; i < batch.indices.size(); i += 3) {
                const auto at = [&](size_t corner) { return batch.vertices.at(batch.indices[i + corner]); };
                // The cross product's length is twice the triangle's area whatever its winding, so
                // mirrored or reversed triangles still add up instead of cancelling.
                const float area =
                    glm::length(glm::cross(at(1).position - at(0).position, at(2).position - at(0).position)) / 2;
                ink += area * (at(0).color.a + at(1).color.a + at(2).color.a) / 3;
            }
        }
        return ink;
    }
};

TEST_F(Painting, ShapesMasksAndFillsCoverWhatTheyShould) {
    const float disc = kPi * 50 * 50;
    // Stacked opacities multiply: 100 x 100 at 0.5 x 0.5 x 0.4 gives 1000. In the nested mask case
    // the inner rectangle spans x from 0 to 200, so it keeps the right half of a disc centred on
    // 0.
    const std::pair<std::string, float> cases[] = {
        {"{rect: 100, Image: white}", 10000},
        {"{rect: 100, rotate: [0, 0, 30], Image: white}", 10000},
        {"{rect: [100, 300], Image: {sprite: circle}}", disc},
        {"{rect: 100, Image: {sprite: circle, stroke: 10}}", disc - kPi * 40 * 40},
        {"{rect: 100, Image: {fillAmount: 0.3, fillFrom: Top}}", 3000},
        {"{rect: 100, Image: {sprite: circle, fillAmount: 0.75, fillFrom: Clockwise}}", disc * 0.75f},
        {"{rect: 100, Mask: 50, children: [{rect: 400, Image: white}]}", disc},
        {"{rect: 100, Mask: 50, children: [{rect: {at: [100, 0], size: 200}, Mask: {}, children: [{Image: white}]}]}",
         disc / 2},
        {"{CanvasGroup: 0.5, children: [{rect: 100, CanvasGroup: 0.5, Image: white 0.4}]}", 1000},
    };
    // The tolerance is 1.5 percent of the expected ink, room for circles that are built from
    // straight-edged triangles.
    for (const auto& [scene, ink] : cases) EXPECT_NEAR(Ink(Paint(scene)), ink, ink * 0.015f) << scene;
}

TEST_F(Painting, WhatCannotBeSeenIsNotDrawn) {
    // The batch list itself must be empty; a batch of fully transparent triangles would fail here
    // though its ink is zero.
    EXPECT_TRUE(
        Paint(R"({Image: clear}, {Image: white, active: false}, {Image: white, scale: 0}, {Text: a, CanvasGroup: 0},
                         {rect: {at: [0, -2000], size: 100}, Text: far})")
            .empty());
}

TEST_F(Painting, TextAndIconsShareABatchAndLandTexelForPixelAtAnyDensity) {
    for (const float density : {1.0f, 1.5f, 2.0f}) {
        const auto batches =
            Paint("{rect: {at: [0.3, 0.4], size: 200}, Text: Größe}, {rect: 41, Image: {sprite: bag}}", density);
        ASSERT_EQ(batches.size(), 1u);
        const auto& vertices = batches[0].vertices;
        // Four vertices make one quad, and the first two differ in x, which gives its width.
        for (size_t i = 0; i < vertices.size(); i += 4) {
            const Vec2 corner = vertices[i].position * density;
            const float width = (vertices[i + 1].position.x - vertices[i].position.x) * density;
            EXPECT_LT(glm::distance(corner, glm::round(corner)), 0.01f);
            EXPECT_NEAR(width, (vertices[i + 1].uv.x - vertices[i].uv.x) * 2048, 0.01f);
        }
    }
}

TEST_F(Painting, AnUnknownIconOrFontIsAnErrorInTheScene) {
    // The throw must come out of Build, before anything is painted.
    EXPECT_THROW(Build("{Image: {sprite: bga}}"), AssetError);
    EXPECT_THROW(Build("{Text: {font: Nonesuch}}"), AssetError);
}

}  // namespace
}  // namespace engine
