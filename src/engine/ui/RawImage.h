#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

/// Shows a texture, usually what a camera has drawn. Without one it draws nothing.
class RawImage : public Graphic {
public:
    static void Describe(Type<RawImage>& type);

    std::shared_ptr<Texture> texture;
    /// The part of the texture on show, in fractions from its lower left corner.
    Rect uvRect{0, 0, 1, 1};
    /// Rounds the corners, more cheaply than a mask; half the size or more makes a disc.
    float radius = 0;

protected:
    void Paint(Painter& painter, const Rect& rect, Color tint) override;
};

}  // namespace engine
