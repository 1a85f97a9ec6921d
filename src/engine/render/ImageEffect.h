#pragma once

#include <memory>

namespace engine {

class Material;

/// A second base for a component on a camera's object: while it is enabled, the camera's finished picture is drawn
/// once more through a material, whose shader reads it as `_MainTex`. Each costs a pass over the whole viewport.
class ImageEffect {
public:
    /// Sets the material's values for this picture and gives it; none leaves the picture as it is.
    virtual std::shared_ptr<Material> PrepareEffect() = 0;

protected:
    ~ImageEffect() = default;
};

}  // namespace engine
