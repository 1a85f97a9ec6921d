// Draws tiles and models onto contact sheets, without running the game.
#include "Sheets.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/host/CommandLine.h"
#include "engine/render/OffscreenContext.h"
#include "engine/scene/Frame.h"

using namespace game;

namespace {

/// A tile's file is named "251-bed"; its id is the number.
std::string IdOf(const std::string& asset) {
    const std::string name = std::filesystem::path(asset).filename();
    // worlds/a/251-bed gives 251 and items/lamp gives lamp; a numbered name without a hyphen is
    // returned whole, as substr then runs to the end. The cast is there because isdigit can't take
    // a negative char.
    return std::isdigit(static_cast<unsigned char>(name.front())) ? name.substr(0, name.find('-')) : name;
}

std::vector<std::string> TileAssets() {
    std::vector<std::string> tiles = Assets::List("worlds");
    std::erase_if(tiles, [](const std::string& asset) { return !std::isdigit(IdOf(asset).front()); });
    return tiles;
}

/// From a tile's id, an asset's name or a path to its file.
std::string FindAsset(std::string wanted) {
    for (const std::string& tile : TileAssets()) {
        if (IdOf(tile) == wanted) return tile;
    }
    constexpr std::string_view kRoot = "assets/";
    // A path such as /work/assets/items/lamp.yaml becomes items/lamp, cut after the last assets/
    // in it; a name without that part loses just its extension.
    if (const auto root = wanted.rfind(kRoot); root != std::string::npos) wanted.erase(0, root + kRoot.size());
    return std::filesystem::path(wanted).replace_extension();
}

template <class Draw>
void Save(const std::filesystem::path& file, Draw draw, bool withAlpha = false) {
    // The drawing runs inside the try too, so a failed picture is logged and the next ones still
    // get their turn; DrawSheets reads the error count for its result.
    try {
        draw().Save(file, withAlpha);
        fmt::print("{}\n", file.string());
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
}

int DrawSheets(const std::filesystem::path& folder, std::vector<std::string> tiles,
               const std::vector<std::string>& models, const std::vector<std::string>& icons,
               const SheetOptions& options) {
    // These checks throw outside Save, so a wrong argument ends the work before anything is drawn.
    if (folder.empty()) throw std::runtime_error("give the folder for the pictures");
    if (options.side < -1 || options.side > 3) throw std::runtime_error("--side takes 0, 1, 2 or 3");
    if (!icons.empty() && tiles.size() != 1) throw std::runtime_error("--icon draws one tile or object");
    // Lives until the function returns, so it outlasts Frame::Shutdown below.
    const OffscreenContext context(kLargestPicture.x, kLargestPicture.y);
    if (!icons.empty()) {
        for (const std::string& size : icons) {
            // stoi runs within Save, so a size that isn't a number costs just that icon.
            Save(
                folder / fmt::format("{0}x{0}.png", size),
                [&] { return DrawIcon(FindAsset(tiles[0]), std::stoi(size), options); }, /*withAlpha=*/true);
        }
        // Otherwise the loop below would draw the tile's contact sheet as well.
        tiles.clear();
    } else if (!models.empty()) {
        const std::string name = std::filesystem::path(models.front()).filename();
        // All models share one Save, so an exception from one of them costs the whole sheet.
        Save(folder / (name + ".png"), [&] { return DrawModels(models, options); });
    } else if (tiles.empty()) {
        tiles = TileAssets();
    }
    for (const std::string& tile : tiles) {
        const std::string asset = FindAsset(tile);
        Save(folder / (IdOf(asset) + ".png"), [&] { return DrawTile(asset, options); });
    }
    Frame::Shutdown();
    return Log::ErrorCount() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    std::vector<std::string> tiles;
    std::vector<std::string> models;
    std::vector<std::string> icons;
    SheetOptions options;
    // The variables above are filled in from the arguments before DrawSheets runs, so the lambda
    // captures them by reference. What isn't given keeps its default, such as the empty folder
    // that DrawSheets refuses.
    return CommandLine("gallery", "Draws each tile, in its four orientations and with its close-ups, into DIR/ID.png.")
        .Option("DIR", folder, "Where the pictures go")
        .Option("TILE", tiles, "Tile ids, or any object's file under assets/; all tiles when there are none")
        .Option("--model", models, "Draw these models instead, on one sheet named after the first")
        .Option("--side", options.side, "Draw only this orientation, large")
        .Option("--icon", icons, "Draw the one TILE as a square icon of this many pixels, into DIR/SIZExSIZE.png")
        .Flag("--night", options.night, "Light it for the night")
        .Run(argc, argv, [&] { return DrawSheets(folder, tiles, models, icons, options); });
}
