/*
 * Keeps a texture's pixels in memory and notes what changes. YAML rows become bytes that go in
 * through Write, which also grows the written rectangle and takes a new revision. The renderer
 * collects that rectangle with TakeWritten, which resets it.
 */
#include "engine/render/Texture.h"

#include <stdexcept>

#include "engine/base/Startup.h"
#include "engine/base/Values.h"
#include "engine/render/AssetCache.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

constexpr char kTextureFolder[] = "textures";
using TextureCache = AssetCache<Texture, kTextureFolder>;

// One counter serves all textures, which is what keeps their revisions distinct. It is raised
// before use, so the first value given out is 1.
std::uint64_t lastRevision = 0;

std::shared_ptr<Texture> ReadTexture(const Yaml& node) {
    node.AllowKeys({"rows", "filter", "repeats"});
    const auto rows = Read<std::vector<std::vector<Color>>>(node["rows"]);
    if (rows.empty() || rows.front().empty()) node.Fail("a texture needs at least one pixel");

    const int width = static_cast<int>(rows.front().size());
    auto texture = Texture::Create(width, static_cast<int>(rows.size()));
    int y = texture->Height();
    for (const auto& row : rows) {
        if (row.size() != rows.front().size()) node["rows"].Fail("the rows differ in length");
        std::vector<std::uint8_t> bytes;
        for (const Color color : row) {
            for (const float channel : {color.r, color.g, color.b, color.a}) {
                // Clamping comes first so that the result fits a byte: 0.2 gives 51, and 1.5 gives
                // 255.
                bytes.push_back(RoundToInt(Clamp01(channel) * 255));
            }
        }
        // The file lists rows from the top but the texture stores them from the bottom: three rows
        // go to y = 2, 1 and 0.
        texture->Write(0, --y, width, 1, bytes);
    }
    texture->filter = Read(node, "filter", texture->filter);
    texture->repeats = Read(node, "repeats", false);
    return texture;
}

}  // namespace

ON_STARTUP {
    TextureCache::Register();
}

// Allocates no pixels; Create does that. A render texture skips that step and so has none.
Texture::Texture(int width, int height, Format format) : width_(width), height_(height), format_(format) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A texture needs at least one pixel");
    MarkChanged();
}

std::shared_ptr<Texture> Texture::Create(int width, int height, Format format) {
    std::shared_ptr<Texture> texture(new Texture(width, height, format));
    texture->pixels_.resize(static_cast<std::size_t>(width) * height * texture->BytesPerPixel());
    return texture;
}

std::shared_ptr<Texture> Texture::Load(const std::string& name, SourceLocation wantedAt) {
    return TextureCache::Get(name, wantedAt, [&](const Yaml& node) {
        // Only textures loaded by name get one; those written inline keep theirs empty.
        auto texture = ReadTexture(node);
        texture->name = name;
        return texture;
    });
}

std::shared_ptr<Texture> Texture::FromYaml(const Yaml& node) {
    if (node.IsScalar()) return Load(node.AsString(), node.Where());
    return node.Has("rows") ? ReadTexture(node) : RenderTexture::FromYaml(node);
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> bytes) {
    const PixelRect rect{x, y, width, height};
    if (rect.IsEmpty()) return;
    const std::size_t rowSize = static_cast<std::size_t>(width) * BytesPerPixel();
    // Every check comes before the copy, so a refused write changes nothing. A rectangle that
    // sticks out is cut by the intersection and no longer equals itself: in a texture 8 wide, {6,
    // 0, 4, 1} becomes {6, 0, 2, 1}. Having no pixels, render textures are refused too.
    if (pixels_.empty() || rect.Intersection({0, 0, width_, height_}) != rect || bytes.size() < rowSize * height) {
        throw std::out_of_range("The pixels do not fit the texture");
    }
    for (int row = 0; row < height; ++row) {
        std::copy_n(&bytes[row * rowSize], rowSize, &pixels_[((y + row) * width_ + x) * BytesPerPixel()]);
    }
    // One bounding box covers all writes since the last TakeWritten, so writes in two opposite
    // corners mark everything between them.
    written_ = written_.Union(rect);
    MarkChanged();
}

PixelRect Texture::TakeWritten() {
    return std::exchange(written_, {});
}

void Texture::MarkChanged() {
    revision_ = ++lastRevision;
}

}  // namespace engine
