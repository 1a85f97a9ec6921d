/*
 * Builds models from short YAML descriptions and checks them by volume, area and bounds, which
 * don't depend on how a surface is cut into triangles. Most tests go through Make, while the
 * sharing test loads defined assets by name and the occlusion test fills an OcclusionGrid from
 * finished models. The order of a mesh's indices matters here: drawn triangles begin at
 * hiddenIndexCount, and those with volume end at solidIndexCount.
 */
#include "engine/base/Assets.h"
#include "engine/model/Models.h"
#include "engine/model/OcclusionGrid.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ModelTest : public EngineTest {
protected:
    static ModelPtr Make(const std::string& yaml) { return Models::FromNode(Yaml::Parse(yaml)); }
};

/// Right only for closed surfaces that face outwards. The odd reference point exposes any missing face.
float Volume(const Model& model) {
    // Each triangle forms a tetrahedron with the reference point, whose signed volume is a sixth
    // of the triple product. Over a closed surface the parts outside cancel out.
    float sum = 0;
    for (const auto& [material, mesh] : model.parts) {
        const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position - Vec3(3.1f, -2.3f, 4.7f); };
        for (size_t i = 0; i < mesh.solidIndexCount; i += 3)
            sum += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    }
    return sum;
}

TEST_F(ModelTest, ShapesAreClosedAndFaceOutwards) {
    // The rod is 3 long, and with 4 sides its section is a square of area 2, so 6. The terrain
    // averages a height of 2 over 2 by 3, so 12. The last entry is 9 - 1 for the carved hole, then
    // + 1 for a small box that counts in full although it lies inside the first.
    const std::pair<const char*, float> cases[] = {
        {"{box: [1, 2, 3], chamfer: 0}", 6},
        {"{box: 1, chamfer: 0.1}", 0.9453f},
        {"{box: 1, chamfer: 0, taper: [0, 1]}", 0.5f},
        {"{cylinder: [1, 3], taper: 0, sides: 128}", kPi},
        {"{lathe: [[1, 1], [1, 0]], sides: 64, arc: 90}", kPi / 4},
        {"{lathe: [[2, 0], [2, 2], [1, 2], [1, 1]], sides: 128}", 7 * kPi},
        {"{ball: 1, sides: 128}", 4 * kPi / 3},
        {"{blob: 1, detail: 3, rough: 0}", 4.153f},
        {"{ring: [2, 0.5], sides: 128}", 8.162f},
        {"{rod: [[0, 0, 0], [1, 2, 2]], radius: 1, sides: 4}", 6},
        {"{terrain: [[1, 1, 1], [3, 3, 3]], size: [2, 3]}", 12},
        {"{outline: [[0, 0], [0, 2], [1, 1], [2, 2], [2, 0]], depth: 2, chamfer: 0}", 6},
        {"{plate: [4, 3], border: 0.5, depth: 1}", 6},
        {"{box: 1, chamfer: 0, at: [2, 0, 0], scale: [-1, 1, 1], mirror: [x, y]}", 4},
        {"{box: 2, chamfer: 0, rotate: 45, clip: [[0, -9, -9], [9, 1, 9]]}", 2},
        {"[{box: [3, 3, 1], chamfer: 0}, {box: [1, 1, 5], at: [0, 1, 0], carve: true}, {box: 1, chamfer: 0}]", 9},
    };
    for (const auto& [yaml, volume] : cases) EXPECT_NEAR(Volume(*Make(yaml)), volume, volume * 0.003f) << yaml;
}

TEST_F(ModelTest, CuttingAHollowShapeLeavesItsHollowOpen) {
    const ModelPtr model = Make(R"(
        - {box: 4, chamfer: 0}
        - {box: [2, 9, 2], at: [0, -1, 0], carve: true}
        - {box: 9, at: [0, 3, 0], carve: true})");
    const Mesh& mesh = model->parts[0].mesh;
    float topArea = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
        // Half the y of the cross product is the area seen from above; the max drops faces that
        // look down.
        topArea += std::max(0.f, glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2);
    }
    // The cut at height 3 leaves 4 * 4 - 2 * 2 = 12. Closing the hollow as well would give 16.
    EXPECT_NEAR(topArea, 12, 1e-3f);
}

TEST_F(ModelTest, OnlyWhatOpaqueShapesCoverIsLeftUndrawn) {
    const auto drawnArea = [](const Model& model) {
        float area = 0;
        for (const auto& [material, mesh] : model.parts) {
            const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position; };
            // Starts behind the hidden triangles, which come first in the index list.
            for (size_t i = mesh.hiddenIndexCount; i < mesh.indices.size(); i += 3)
                area += glm::length(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
        }
        return area;
    };
    // The cube alone shows 6 * 16 = 96. A box of 1 standing on it adds five faces and leaves the
    // cube's top whole: 101. A box of 3 adds 45 and takes away the 9 it covers: 132. Glass hides
    // nothing, so 96 + 486 = 582. A shape that can move away keeps all six faces.
    const std::pair<const char*, float> besideACubeOfFour[] = {
        {"box: 1, at: [0, 1, 0]", 96},                     // inside it
        {"box: 1, at: [0, 3, 0]", 97},                     // flush with its top
        {"box: 1, at: [0, 4, 0]", 101},                    // standing on it
        {"box: 3, at: [0, 4, 0]", 132},                    // covering most of its top
        {"box: 9, at: [0, -1, 0], material: glass", 582},  // around it, but clear
        {"box: 1, blend: {out: {at: [0, 9, 0]}}", 102},    // able to leave it
    };
    for (const auto& [shape, area] : besideACubeOfFour) {
        const ModelPtr model = Make(fmt::format("[{{box: 4, chamfer: 0}}, {{chamfer: 0, {}}}]", shape));
        EXPECT_NEAR(drawnArea(*model), area, 0.05f) << shape;
    }
    // Volume still counts the hidden triangles: 64 + 27 = 91.
    EXPECT_NEAR(Volume(*Make("[{box: 4, chamfer: 0}, {box: 3, chamfer: 0, at: [0, 4, 0]}]")), 91, 0.01f);
}

TEST_F(ModelTest, PlacesShapesAsWritten) {
    // Shapes stand on y = 0, centred in x and z, unless align says otherwise. Stagger 0.5 shifts
    // the second row from -1.5..1.5 to -1..2, hence the upper bound of 2.
    const std::pair<const char*, Bounds> cases[] = {
        {"{box: [2, 1, 4], rotate: 90, at: [1, 0, 0]}", {{-1, 0, -1}, {3, 1, 1}}},
        {"{box: 2, align: [back, middle, left]}", {{0, -1, -2}, {2, 1, 0}}},
        {"{outline: [[0, 0], [1, 0], [0, 2]], depth: 1, chamfer: 0, align: back, face: up}", {{0, 0, 0}, {1, 1, 2}}},
        {"{box: 1, repeat: {count: 3, step: [0, 2, 0]}}", {{-0.5, 0, -0.5}, {0.5, 5, 0.5}}},
        {"{box: 1, repeat: {count: [3, 1, 2], spread: 1, stagger: 0.5}}", {{-1.5, 0, -1}, {2, 1, 1}}},
        {"{box: 1, repeat: {count: 2, around: 2, arc: 90}}", {{-2.5, 0, -2.5}, {0.5, 1, 0.5}}},
        {"{scale: 2, children: [{box: 1, at: [1, 0, 0]}]}", {{1, 0, -1}, {3, 2, 1}}},
    };
    for (const auto& [yaml, expected] : cases) {
        const Bounds bounds = Make(yaml)->bounds;
        EXPECT_LT(glm::distance(bounds.min, expected.min) + glm::distance(bounds.max, expected.max), 1e-4f) << yaml;
    }
}

TEST_F(ModelTest, PaintIsInheritedAndSplitsByMaterial) {
    const ModelPtr model = Make(R"(
        color: [white, black]
        repeat: {count: 2}
        children: [{plate: 1, shade: 0.5}, {plate: 1, material: glow}, {box: 1, chamfer: 0}])");
    ASSERT_EQ(model->parts.size(), 2u);
    const Mesh& lit = model->parts[0].mesh;
    // Two boxes of 36 indices; the plates have no depth and aren't counted.
    EXPECT_EQ(lit.solidIndexCount, 72u);
    // The boxes take the first 2 * 24 vertices, so this is the first plate: white at shade 0.5.
    // Copies take the colours in turn, and the last vertex belongs to the black one.
    EXPECT_EQ(lit.vertices[48].packedColor, 0xff808080);
    EXPECT_EQ(lit.vertices.back().Tint(), Color::Black());
    EXPECT_EQ(model->parts[1].material, Model::kGlow);
}

TEST_F(ModelTest, VariationDiffersByCopyAndSeedButNotByRun) {
    const auto shades = [](const std::string& seed) {
        // Lets go of models kept from the previous call, so that equal seeds are compared between
        // separate builds.
        Models::ReleaseUnused();
        std::vector<float> reds;
        const ModelPtr model =
            Make("{plate: 1, color: teal, vary: {color: 0.2}, repeat: {count: 8}, seed: " + seed + "}");
        for (const Vertex& vertex : model->parts[0].mesh.vertices) reds.push_back(vertex.Tint().r);
        return reds;
    };
    const std::vector<float> first = shades("1");
    EXPECT_GT(std::set(first.begin(), first.end()).size(), 3u);
    EXPECT_EQ(first, shades("1"));
    EXPECT_NE(first, shades("2"));
}

TEST_F(ModelTest, LettersFaceFrontAndKeepTheirHoles) {
    const ModelPtr model = Make("{text: O, size: 1, depth: 1}");
    const Vec3 size = model->bounds.Size();
    EXPECT_GT(Volume(*model), 0.1f * size.x * size.y);
    // A filled disc would take about 0.79 of its bounding square.
    EXPECT_LT(Volume(*model), 0.5f * size.x * size.y);
    const ModelPtr flat = Make("{text: Wren 510}");
    for (const Vertex& vertex : flat->parts.at(0).mesh.vertices) ASSERT_LT(vertex.Normal().z, -0.99f);
}

TEST_F(ModelTest, BlendShapesMoveOnlyTheirOwnShape) {
    const ModelPtr model = Make("[{box: 1}, {box: 1, blend: {rise: {at: [0, 2, 0]}}}]");
    const Mesh& mesh = model->parts[0].mesh;
    ASSERT_EQ(mesh.blendShapes.size(), 1u);
    ASSERT_EQ(mesh.blendShapes[0].positions.size(), mesh.vertices.size());
    // Blend positions are offsets, one for each vertex of the merged mesh: zero for the first box,
    // 2 upwards for the second.
    EXPECT_EQ(mesh.blendShapes[0].positions.front(), Vec3(0));
    EXPECT_NEAR(mesh.blendShapes[0].positions.back().y, 2, 1e-5f);
}

TEST_F(ModelTest, ModelsAreSharedUntilNobodyHoldsThem) {
    Assets::Define("models/test/things", "{cube: {box: 1}, tall: [{box: [1, 5, 1]}]}");
    ModelPtr held = Models::Load("test/things#tall");
    const std::weak_ptr<const Model> dropped = Models::Load("test/things#cube");
    EXPECT_FLOAT_EQ(held->bounds.max.y, 5);
    Models::ReleaseUnused();
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(Models::Load("test/things#tall"), held);
}

TEST_F(ModelTest, MistakesAreNamed) {
    Assets::Define("models/test/loop", "- {box: 1}\n- {model: test/loop}");
    const std::pair<const char*, const char*> cases[] = {
        {"- {box: 1}\n- {bax: 1}", ":2"},
        {"{bax: 1}", "'box'"},
        {"{box: 1, chamfre: 1}", "'chamfer'"},
        {"{box: [1, 0, 1]}", "above zero"},
        {"{rod: [[0, 0, 0], [0, 0, 0]]}", "different points"},
        {"{box: 1, repeat: {count: [999, 999, 999]}}", "expected a number"},
        {"{ball: 1, blend: {fine: {sides: 5}}}", "blend shape 'fine'"},
        {"test/loop", "contains itself"},
    };
    for (const auto& [yaml, message] : cases) {
        EXPECT_THAT([&] { Make(yaml); }, ThrowsMessage<AssetError>(HasSubstr(message))) << yaml;
    }
}

TEST_F(ModelTest, OcclusionDarkensCornersAndLeavesOpenGround) {
    const ModelPtr floor = Make("[{box: [8, 0.5, 8], align: top}, {plate: 2, face: down, at: [-2, 1, -2]}]");
    const ModelPtr wall = Make("{box: [0.5, 4, 8], at: [-3.75, 0, 0]}");
    OcclusionGrid grid({{-4, -0.5f, -4}, {4, 4, 4}});
    grid.Add(*floor, Mat4(1));
    // Mirrored, the wall stands at x 3.5 to 4, so the sample at 3.45 lies right in its corner with
    // the floor.
    grid.Add(*wall, Transform{.scale = {-1, 1, 1}}.Matrix());
    grid.Blur();
    EXPECT_GT(grid.Sample({0, 0, 0}, kUp), 0.8f);
    EXPECT_LT(grid.Sample({3.45f, 0, 0}, kUp), 0.5f);
    EXPECT_EQ(grid.Sample({-2, 2, -2}, kUp), 1) << "a decal has no volume";
    // A point outside the grid counts as open.
    EXPECT_EQ(grid.Sample({99, 99, 99}, kUp), 1);
}

}  // namespace
}  // namespace engine
