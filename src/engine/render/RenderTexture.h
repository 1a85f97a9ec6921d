#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace engine {

/// A texture that a camera films into. It keeps the last picture. Its size is in pixels of the game's screen, and it
/// is drawn as much finer as the window is.
class RenderTexture : public Texture {
public:
    static std::shared_ptr<RenderTexture> Create(int width, int height);

    /// `[width, height]` gives a new one; `{name: port, size: [width, height]}` one shared by all who use the name.
    static std::shared_ptr<RenderTexture> FromYaml(const Yaml& node);

    using Texture::MarkChanged;

private:
    RenderTexture(int width, int height) : Texture(width, height, Format::Rgba) {}
};

}  // namespace engine
