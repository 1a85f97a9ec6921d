#pragma once

#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

/// An unlit ribbon through some points that always faces the camera.
class LineRenderer : public Drawable {
public:
    static void Describe(Type<LineRenderer>& type);

    void AddTo(ViewBuilder& view) const override;

    std::vector<Vec3> positions;
    /// Otherwise the positions and the width are in the object's own space.
    bool useWorldSpace = false;
    float width = 0.05f;
    Color color = Color::White();
    bool loop = false;
    bool roundEnds = true;

protected:
    std::shared_ptr<Material> DefaultMaterial() const override;
};

}  // namespace engine
