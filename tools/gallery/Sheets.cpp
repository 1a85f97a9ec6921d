/*
 * Draws icons, tile sheets and model sheets by showing each subject on a Stage and reading the
 * rendered frames back as pictures. The Stage shows a copy, so questions about items and zooms go
 * to the loaded original while the camera sees the copy. The screen size has to be set before
 * framing, because framing depends on the camera's aspect, and both come before the picture is
 * taken. Sheets are then packed row by row, while an icon is shrunk and rounded.
 */
#include "Sheets.h"

#include "Stage.h"
#include "engine/base/Assets.h"
#include "engine/base/Screen.h"
#include "engine/base/Values.h"
#include "engine/model/Models.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Frame.h"
#include "items/Item.h"
#include "items/modules/ModuleZoom.h"
#include "world/data/WorldFiles.h"

namespace game {
namespace {

constexpr int kSides = 4;
constexpr EnvironmentType kDusk = EnvironmentType::House;
constexpr EnvironmentType kNight = EnvironmentType::Treehouse;
const IVec2 kTilePicture{720, 620};
const IVec2 kSmallPicture{360, 360};

/// Lays pictures out like words on a page.
Screenshot Arrange(const std::vector<Screenshot>& pictures) {
    std::vector<IVec2> topLefts;
    IVec2 pen(0);
    int height = 0;
    for (const Screenshot& picture : pictures) {
        // A picture that ends exactly at the edge still fits, so four tile pictures of 720 by 620
        // make two rows. A new row starts below the tallest picture so far: the first close-up
        // after them lands at x 0, y 1240.
        if (pen.x + picture.width > kLargestPicture.x) pen = {0, height};
        topLefts.push_back(pen);
        pen.x += picture.width;
        height = std::max(height, pen.y + picture.height);
    }
    Screenshot sheet = Screenshot::Filled(kLargestPicture.x, height, {44, 49, 69, 255});
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Places are counted down from the top, while Paste is given the distance from the bottom:
        // on a sheet 1600 high, a picture 360 high at 1240 goes to 0.
        sheet.Paste(pictures[i], topLefts[i].x, height - topLefts[i].y - pictures[i].height);
    }
    return sheet;
}

Screenshot TakePicture() {
    Renderer::SkipFrame();  // A lone frame waits for the occlusion to be built.
    Renderer::DrawFrame({0, 0, Screen::Width(), Screen::Height()});
    return Renderer::TakeScreenshot();
}

void AddSides(Stage& stage, IVec2 size, const SheetOptions& options, std::vector<Screenshot>& pictures) {
    // A single side fills the sheet's whole width. FrameAll fits all four orientations at once, so
    // it runs once before the loop and the sides share one scale.
    Screen::SetSize(options.side >= 0 ? kLargestPicture : size);
    stage.FrameAll();
    for (int side = 0; side < kSides; ++side) {
        if (options.side >= 0 && options.side != side) continue;
        stage.TurnTo(90.0f * side);
        pictures.push_back(TakePicture());
    }
}

void AddCloseUps(Stage& stage, const SceneObject& tile, std::vector<Screenshot>& pictures) {
    Screen::SetSize(kSmallPicture);
    // The zooms are read from the original tile, because the Stage copies just renderers,
    // particles and lights. Those on inactive objects count too.
    for (const Ref<ModuleZoom> zoom : tile.GetAllInChildren<ModuleZoom>(Inactive::Include)) {
        const Item* item = zoom->Object().GetInParents<Item>();
        if (!item) continue;
        stage.TurnTo(90.0f * zoom->SideSeenFrom(0));
        // PlaceOf answers for the table as it is turned now, so TurnTo has to come first.
        stage.LookAt(stage.PlaceOf(item->Focus()), zoom->zoomSize);
        pictures.push_back(TakePicture());
    }
}

struct Subject {
    const SceneObject& object;
    EnvironmentType environment;
};

/// A tile is loaded with its whole world, since it may refer to the other tiles' items.
Subject FindSubject(const std::string& asset) {
    for (const WorldFiles& world : WorldFiles::FindAll()) {
        const auto file = std::ranges::find(world.tileAssets, asset);
        if (file == world.tileAssets.end()) continue;
        Scene* scene = Scenes::Find(world.name);
        if (!scene) scene = &Scenes::LoadDormant({world.name, "", "", [&] { return world.SceneDocument(); }});
        const SceneObject& pool = *scene->Roots().front();
        // The tile's place in tileAssets is also its place among the children of the scene's first
        // root, so the two orders must agree.
        return {*pool.Children().at(file - world.tileAssets.begin()),
                Read(Assets::Load(world.worldAsset), "environmentType", kDusk)};
    }
    return {Stage::LoadDormant(Assets::Load(asset)), kDusk};
}

/// Gives particles time to fill the air.
void LetTimePass() {
    for (int step = 0; step < 20; ++step) Frame::Step(0.1f);
}

/// A board for the model's shadow to fall on.
Yaml BoardUnder(const Bounds& bounds) {
    const Vec3 size = bounds.Size();
    const float margin = 0.15f * std::max({size.x, size.y, size.z});
    // For a model of 2 by 1 by 1 the margin is 0.3, so the board is 2.3 by 0.075 by 1.3. Doubled
    // braces come out of the format as single ones.
    return Yaml::Parse(fmt::format("{{box: [{:f}, {:f}, {:f}], at: [0, {:f}, 0], color: b9a78c}}", size.x + margin,
                                   margin / 4, size.z + margin, -margin / 4));
}

/// Averages each square of `factor` by `factor` pixels into one.
Screenshot Shrink(const Screenshot& picture, int factor) {
    Screenshot small = Screenshot::Filled(picture.width / factor, picture.height / factor, {0, 0, 0, 0});
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            Vec4 sum(0);
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) sum += Vec4(picture.At(x * factor + dx, y * factor + dy));
            }
            small.pixels[y * small.width + x] = glm::u8vec4(glm::round(sum / float(factor * factor)));
        }
    }
    return small;
}

/// Makes the picture opaque but for its corners, cut to a quarter circle of `radius` pixels, smoothly over one pixel.
void RoundCorners(Screenshot& picture, float radius) {
    const Vec2 half = Vec2(picture.width, picture.height) / 2.0f;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Vec2 fromCentre = glm::abs(Vec2(x + 0.5f, y + 0.5f) - half);
            // With a width of 100 and a radius of 18, the corner pixel is 49.5 from the centre
            // both ways, so 17.5 into the corner both ways and about 6.7 outside the circle: alpha
            // 0. Halfway along an edge just one 17.5 is left, which gives -0.5 and alpha 255.
            const Vec2 intoCorner = glm::max(fromCentre - (half - radius), Vec2(0));
            const float outside = glm::length(intoCorner) - radius;
            auto& pixel = picture.pixels[y * picture.width + x];
            pixel.a = static_cast<uint8_t>(std::lround(255 * Clamp01(0.5f - outside)));
        }
    }
}

}  // namespace

Screenshot DrawIcon(const std::string& asset, int size, const SheetOptions& options) {
    constexpr int kDrawnAtMost = 1024;
    constexpr float kCornerRadius = 0.18f;
    if (size < 16 || size > kDrawnAtMost) throw std::runtime_error("an icon is 16 to 1024 pixels wide");
    const auto [subject, environment] = FindSubject(asset);
    Stage stage;
    stage.SetEnvironment(options.night ? kNight : environment);
    stage.Show(subject);
    LetTimePass();
    // Drawn large and shrunk, so that even the smallest keeps its edges clean.
    const int factor = std::max(1, kDrawnAtMost / size);
    // For 48 pixels the factor is 21 and the drawing 1008 wide; above 512 the factor is 1 and
    // nothing is averaged.
    Screen::SetSize({size * factor, size * factor});
    stage.TurnTo(90.0f * std::max(options.side, 0));
    // Frames the table as it stands now, so it follows both SetSize and TurnTo.
    stage.FrameTable();
    Screenshot icon = Shrink(TakePicture(), factor);
    RoundCorners(icon, kCornerRadius * float(size));
    return icon;
}

Screenshot DrawTile(const std::string& asset, const SheetOptions& options) {
    const auto [tile, environment] = FindSubject(asset);
    Stage stage;
    stage.SetEnvironment(options.night ? kNight : environment);
    stage.Show(tile);
    LetTimePass();
    std::vector<Screenshot> pictures;
    AddSides(stage, kTilePicture, options, pictures);
    AddCloseUps(stage, tile, pictures);
    return Arrange(pictures);
}

Screenshot DrawModels(const std::vector<std::string>& names, const SheetOptions& options) {
    std::vector<Screenshot> pictures;
    for (const std::string& name : names) {
        const ModelPtr model = Models::Load(name);
        const Bounds& bounds = model->bounds;
        SceneObject& board = Stage::LoadDormant(Yaml::Parse("name: Board"));
        board.Add<MeshRenderer>().SetModel(Models::FromNode(BoardUnder(bounds)));
        SceneObject& subject = SceneObject::Create(name, &board);
        subject.Add<MeshRenderer>().SetModel(model);
        // Puts the middle of the model's base at the origin: bounds from (1, 2, 3) to (3, 4, 7)
        // give (-2, -2, -5).
        subject.SetLocalPosition(-Vec3(bounds.Center().x, bounds.min.y, bounds.Center().z));

        Stage stage;
        stage.SetEnvironment(options.night ? kNight : kDusk);
        stage.Show(board);
        AddSides(stage, kSmallPicture, options, pictures);
    }
    return Arrange(pictures);
}

}  // namespace game
