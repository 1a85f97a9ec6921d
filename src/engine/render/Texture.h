#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Yaml.h"
#include "engine/render/PixelRect.h"

namespace engine {

/// A picture that shaders read. Its pixels live here, in rows from v = 0, and reach the GPU when it is drawn.
class Texture {
public:
    enum class Format {
        Rgba,   ///< Four bytes a pixel: sRGB and straight alpha.
        Alpha,  ///< One byte a pixel; reads as white with that alpha.
    };
    enum class Filter { Smooth, Point };

    /// A transparent texture.
    static std::shared_ptr<Texture> Create(int width, int height, Format format = Format::Rgba);

    /// The shared texture of assets/textures/NAME.yaml. Throws when the file is missing or wrong.
    static std::shared_ptr<Texture> Load(const std::string& name, SourceLocation wantedAt = {});

    /// A texture's name, or a named render texture.
    static std::shared_ptr<Texture> FromYaml(const Yaml& node);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Format PixelFormat() const { return format_; }
    std::span<const std::uint8_t> Pixels() const { return pixels_; }

    /// Replaces a rectangle of pixels with tightly packed rows. Throws when it does not fit.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> bytes);

    /// Changes with every change of the picture; no two textures ever share a value.
    std::uint64_t Revision() const { return revision_; }

    /// For the renderer: the pixels written since it last asked.
    PixelRect TakeWritten();

    std::string name;
    Filter filter = Filter::Smooth;
    bool repeats = false;

protected:
    Texture(int width, int height, Format format);

    void MarkChanged();

private:
    int BytesPerPixel() const { return format_ == Format::Rgba ? 4 : 1; }

    int width_;
    int height_;
    Format format_;
    std::vector<std::uint8_t> pixels_;
    PixelRect written_;
    std::uint64_t revision_ = 0;
};

}  // namespace engine
