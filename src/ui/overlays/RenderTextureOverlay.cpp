/*
 * Creates one texture of the screen's size and gives it to both the camera and the image, so that
 * the image draws what the camera renders. The size is read only when SetupRenderTexture runs.
 */
#include "ui/overlays/RenderTextureOverlay.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"

namespace game {

REGISTER_COMPONENT(RenderTextureOverlay);

void RenderTextureOverlay::Describe(Type<RenderTextureOverlay>& type) {
    type.Base<Component>()
        .Field("camera", &RenderTextureOverlay::camera, Check::Required)
        .Field("image", &RenderTextureOverlay::image, Check::Required);
}

void RenderTextureOverlay::SetupRenderTexture() {
    texture = RenderTexture::Create(Screen::Width(), Screen::Height());
    image->texture = texture;
    camera->targetTexture = texture;
}

}  // namespace game
