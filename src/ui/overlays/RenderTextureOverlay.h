#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Camera;
class RawImage;
class RenderTexture;
}  // namespace engine

namespace game {

/// Shows what a camera sees through a full-screen image.
class RenderTextureOverlay : public Component {
public:
    static void Describe(Type<RenderTextureOverlay>& type);

    void OnCreate() override { SetupRenderTexture(); }
    void SetupRenderTexture();

    Ref<Camera> camera;
    Ref<RawImage> image;

private:
    std::shared_ptr<RenderTexture> texture;
};

}  // namespace game
