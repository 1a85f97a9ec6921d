#include "engine/render/gpu/Painter.h"

#include <epoxy/gl.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/Screen.h"
#include "engine/render/RenderTexture.h"

namespace engine::gpu {
namespace {

/// What an intensity of 1 means, in shares of full brightness and of the viewport.
constexpr float kStrongestGrain = 0.16f;
constexpr float kWidestFringe = 0.02f;
constexpr float kDither = 1.0f / 255;

PixelRect Within(const PixelRect& area, const Rect& shares) {
    const Vec2 size(area.width, area.height);
    const IVec2 low = glm::round(shares.Min() * size);
    const IVec2 high = glm::round(shares.Max() * size);
    return PixelRect::Between(low.x, low.y, high.x, high.y).Moved(area.x, area.y).Intersection(area);
}

}  // namespace

Painter::Painter() {
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Painter::BeginFrame(const PixelRect& area) {
    area_ = area;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::EndFrame() {
    std::erase_if(pictures_, [](const auto& entry) { return !entry.second.wasUsed; });
    for (auto& [camera, kept] : pictures_) kept.wasUsed = false;
    resources_.EndFrame();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

float Painter::PixelScale() const {
    return area_.IsEmpty() ? 1 : static_cast<float>(area_.height) / Screen::Size().y;
}

Painter::Surface Painter::SurfaceFor(const View& view) {
    if (!view.target) return {0, Within(area_, view.viewport)};
    TextureTarget& target = resources_.TargetOf(view.target);
    target.Resize(glm::max(glm::round(Vec2(view.target->Width(), view.target->Height()) * PixelScale()), 1.0f));
    view.target->MarkChanged();
    return {target.Framebuffer(), Within(target.Whole(), view.viewport)};
}

CameraPicture& Painter::PictureFor(const View& view) {
    auto kept = pictures_.find(view.cameraId);
    if (kept == pictures_.end())
        kept = pictures_.emplace(view.cameraId, KeptPicture{{resources_, brush_, samples_}}).first;
    kept->second.wasUsed = true;
    return kept->second.picture;
}

void Painter::Paint(const View& view) {
    const Surface surface = SurfaceFor(view);
    const PixelRect& viewport = surface.viewport;
    if (viewport.IsEmpty()) return;

    const DrawList list(view);
    PixelRect used;
    if (!list.extent.IsEmpty() || view.keepsDepth) {
        used = PictureFor(view).Update(view, list, {viewport.width, viewport.height}).Moved(viewport.x, viewport.y);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    Compose(view, list, viewport, used);

    BindTexture(kDepthUnit, view.keepsDepth ? PictureFor(view).Depths() : resources_.TextureOf(nullptr));
    for (const auto& effect : view.effects) ApplyEffect(*effect, surface);
}

void Painter::Compose(const View& view, const DrawList& list, const PixelRect& viewport, const PixelRect& used) {
    const Placement placement{view.viewProjection, viewport, viewport};

    // With nothing between them, the backdrop and the picture go down together and each pixel is written once.
    const bool together = view.backdrop && list.behind.empty() && !used.IsEmpty();
    if (together) {
        for (const PixelRect& strip : viewport.Around(used)) FinishRect(view, viewport, strip, true, false);
    } else if (view.backdrop) {
        FinishRect(view, viewport, viewport, /*backdrop=*/true, /*picture=*/false);
    }
    for (const FlatBatch* batch : list.behind) brush_.Draw(*batch, placement);
    FinishRect(view, viewport, used, /*backdrop=*/together, /*picture=*/true);
    for (const FlatBatch* batch : list.inFront) brush_.Draw(*batch, placement);
}

void Painter::FinishRect(const View& view, const PixelRect& viewport, const PixelRect& rect, bool backdrop,
                         bool picture) {
    if (rect.IsEmpty()) return;
    const Finish& finish = view.finish;
    const char* defines = !picture ? "" : finish.fringe > 0 ? "#define PICTURE\n#define FRINGE\n" : "#define PICTURE\n";
    Program* program = resources_.FindProgram("flat", "finish", defines);
    if (!program) return;

    const float start = finish.vignetteStart * finish.vignetteStart;
    const Vec2 size(viewport.width, viewport.height);
    const PixelRect inner = rect.Moved(-viewport.x, -viewport.y);
    program->Use();
    program->Set("u_backdrop", backdrop ? *view.backdrop : Vec4(0));
    program->Set("u_grade", finish.grade);
    program->Set("u_vignetteColor", finish.vignette);
    program->Set("u_vignetteRange", Vec2(start, 1 / std::max(1 - start, 0.01f)));
    program->Set("u_grain", std::max(finish.grain * kStrongestGrain, finish.vignette.a > 0 ? kDither : 0));
    program->Set("u_fringe", finish.fringe * kWidestFringe);
    program->Set("u_used",
                 Vec4((Vec2(inner.x, inner.y) + 0.5f) / size, (Vec2(inner.Right(), inner.Top()) - 0.5f) / size));
    program->Set("_MainTex", kMainUnit);
    if (picture) BindTexture(kMainUnit, PictureFor(view).Colors());
    Brush::SetBlend(backdrop ? Material::Blend::Opaque : Material::Blend::Alpha);
    brush_.Fill(*program, viewport, rect);
}

void Painter::ApplyEffect(const Material& effect, const Surface& surface) {
    const PixelRect& rect = surface.viewport;
    Program* program = brush_.Use(effect);
    if (!program) return;
    if (program->Has("_MainTex")) {
        if (effectSource_.Resize({rect.width, rect.height})) SetSampling(GL_TEXTURE_2D, GL_LINEAR);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, surface.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, effectSource_.Framebuffer());
        glDisable(GL_SCISSOR_TEST);
        glBlitFramebuffer(rect.x, rect.y, rect.Right(), rect.Top(), 0, 0, rect.width, rect.height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
        BindTexture(kMainUnit, effectSource_.Texture());
    }
    Brush::SetBlend(effect.blend);
    brush_.Fill(*program, rect, rect);
}

void Painter::PaintOverlay(const FlatItem& overlay) {
    Mat4 projection = glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y);
    projection[2][2] = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    for (const FlatBatch& batch : overlay.batches) brush_.Draw(batch, {projection, area_, area_});
}

Screenshot Painter::ReadBack() const {
    Screenshot shot = Screenshot::Filled(area_.width, area_.height, glm::u8vec4(0));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(area_.x, area_.y, area_.width, area_.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    return shot;
}

}  // namespace engine::gpu
