/*
 * Composes one view in a framebuffer. The constructor brings the camera's picture up to date,
 * AddChanges then reports what differs on the target, and Draw repaints one damaged rectangle at a
 * time: backdrop, canvases behind, picture, canvases in front, effects. The picture has its origin
 * at the viewport's corner, while everything else here is in the framebuffer's pixels, hence the
 * moves by the viewport's position.
 */
#include "engine/render/gpu/Layer.h"

#include <epoxy/gl.h>

#include "engine/render/frame/Fingerprint.h"

namespace engine::gpu {
namespace {

/// What an intensity of 1 means, in shares of full brightness and of the viewport.
constexpr float kStrongestGrain = 0.16f;
constexpr float kWidestFringe = 0.02f;
constexpr float kDither = 1.0f / 255;

}  // namespace

Layer::Layer(View view, const PixelRect& viewport, CameraPicture& picture, Resources& resources, Brush& brush)
    : view_(std::move(view)), viewport_(viewport), picture_(picture), resources_(resources), brush_(brush) {
    // With an empty extent the picture is left as it was and no redrawn parts are reported. A view
    // that keeps its depth is updated even so, because its effects may read that depth.
    if (list_.extent.IsEmpty() && !view_.keepsDepth) return;
    redrawn_ = picture.Update(view_, list_, {viewport.width, viewport.height});
    used_ = picture.Used().Moved(viewport.x, viewport.y);
}

void Layer::AddChanges(std::vector<Damage::Mark>& marks, std::vector<PixelRect>& spoiled) const {
    marks.push_back({AddArrangement(marks), used_});

    // Fringes and effects carry a change beyond its own pixels.
    for (const PixelRect& rect : redrawn_)
        spoiled.push_back(view_.finish.fringe > 0 ? used_ : rect.Moved(viewport_.x, viewport_.y));
    if (!view_.effects.empty()) spoiled.push_back(viewport_);
}

// Leaves out the picture's used part and redrawn parts, which change as things move inside it. A
// moved camera shows through WasReframed, since the setting holds no view matrix and there may be
// no canvases to carry it.
std::uint64_t Layer::Arrangement() const {
    std::vector<Damage::Mark> marks;
    Fingerprint fingerprint;
    fingerprint.Add(AddArrangement(marks));
    for (const Damage::Mark& mark : marks) fingerprint.Add(mark.fingerprint, mark.rect);
    return fingerprint.Add(picture_.WasReframed()).Value();
}

std::uint64_t Layer::AddArrangement(std::vector<Damage::Mark>& marks) const {
    const Finish& finish = view_.finish;
    Fingerprint setting;
    // The -1 tells a missing backdrop from a black or fully clear one.
    setting.Add(view_.cameraId, viewport_, view_.backdrop.value_or(Vec4(-1)), view_.effects.size());
    setting.Add(finish.grade, finish.vignette, finish.vignetteStart, finish.grain, finish.fringe);
    if (view_.backdrop || !view_.effects.empty()) marks.push_back({setting.Value(), viewport_});

    for (const auto* entries : {&list_.behind, &list_.inFront}) {
        for (const DrawList::Entry& entry : *entries) {
            Fingerprint fingerprint;
            fingerprint.Add(view_.cameraId, view_.viewProjection, brush_.FingerprintOf(*entry.batch));
            // The list and the place in it count too, so two overlapping canvases that swap places
            // 0 and 1 both get new marks, though their batches and extents are the same.
            fingerprint.Add(entries == &list_.behind, &entry - entries->data());
            marks.push_back({fingerprint.Value(), entry.extent.Covered(viewport_)});
        }
    }
    return setting.Value();
}

void Layer::Draw(GlName framebuffer, const PixelRect& wanted, TextureTarget& scratch) {
    const PixelRect rect = wanted.Intersection(viewport_);
    if (rect.IsEmpty()) return;
    const PixelRect pictured = used_.Intersection(rect);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);

    // With nothing between them, the backdrop and the picture go down together and each pixel is written once.
    const bool together = view_.backdrop && list_.behind.empty() && !pictured.IsEmpty();
    if (together) {
        for (const PixelRect& strip : rect.Around(pictured)) FinishRect(strip, /*backdrop=*/true, /*picture=*/false);
    } else if (view_.backdrop) {
        // Canvases behind the picture have to land on the backdrop, so it goes down first under
        // the whole rectangle.
        FinishRect(rect, /*backdrop=*/true, /*picture=*/false);
    }
    DrawBatches(list_.behind, rect);
    FinishRect(pictured, /*backdrop=*/together, /*picture=*/true);
    DrawBatches(list_.inFront, rect);

    BindTexture(kDepthUnit, view_.keepsDepth ? picture_.Depths() : resources_.TextureOf(nullptr));
    for (const auto& effect : view_.effects) ApplyEffect(*effect, framebuffer, scratch);
}

void Layer::DrawBatches(const DrawList::Entries& entries, const PixelRect& rect) {
    for (const DrawList::Entry& entry : entries) {
        if (entry.extent.Covered(viewport_).Overlaps(rect))
            brush_.Draw(*entry.batch, {view_.viewProjection, viewport_, rect});
    }
}

void Layer::FinishRect(const PixelRect& rect, bool backdrop, bool picture) {
    if (rect.IsEmpty()) return;
    const Finish& finish = view_.finish;
    const bool fromSamples = picture && picture_.BindColors(kMainUnit);
    std::string defines = !picture ? "" : finish.fringe > 0 ? "#define PICTURE\n#define FRINGE\n" : "#define PICTURE\n";
    // GLSL wants its version line before all else, so it goes ahead of the defines.
    if (fromSamples) defines = std::string(kSampleVersion) + "#define SAMPLES\n" + defines;
    Program* program = resources_.FindProgram("flat", "finish", defines);
    if (!program) return;

    const float start = finish.vignetteStart * finish.vignetteStart;
    const Vec2 size(viewport_.width, viewport_.height);
    const PixelRect inner = used_.Moved(-viewport_.x, -viewport_.y);
    program->Use();
    program->Set("u_backdrop", backdrop ? *view_.backdrop : Vec4(0));
    program->Set("u_grade", finish.grade);
    program->Set("u_vignetteColor", finish.vignette);
    // A start of 0.5 gives 0.25 and 1 / 0.75, about 1.33. At a start of 1 the floor of 0.01 gives
    // 100 instead of a division by zero.
    program->Set("u_vignetteRange", Vec2(start, 1 / std::max(1 - start, 0.01f)));
    // With a vignette the grain is at least one step of an 8-bit channel: a grain of 0.01 would
    // give 0.0016, so 0.0039 is used.
    program->Set("u_grain", std::max(finish.grain * kStrongestGrain, finish.vignette.a > 0 ? kDither : 0));
    program->Set("u_fringe", finish.fringe * kWidestFringe);
    // Pulled in by half a pixel to the centres of the outermost pixels, so that filtered reads
    // held to this range don't mix in the stale ones beyond. In a viewport 200 wide, a used part
    // from 0 to 100 becomes 0.0025 to 0.4975.
    program->Set("u_used",
                 Vec4((Vec2(inner.x, inner.y) + 0.5f) / size, (Vec2(inner.Right(), inner.Top()) - 0.5f) / size));
    program->Set(fromSamples ? "u_samples" : "_MainTex", kMainUnit);
    if (fromSamples) program->Set("u_pictureSize", Vec2(picture_.Size()));
    Brush::SetBlend(backdrop ? Material::Blend::Opaque : Material::Blend::Alpha);
    brush_.Fill(*program, viewport_, rect);
}

// Covers the whole viewport, not just the rectangle being drawn, so AddChanges has to spoil all of
// it. An effect that reads the picture gets a fresh copy, which holds the work of the effects
// before it.
void Layer::ApplyEffect(const Material& effect, GlName framebuffer, TextureTarget& scratch) {
    const PixelRect& rect = viewport_;
    Program* program = brush_.Use(effect);
    if (!program) return;
    if (program->Has("_MainTex")) {
        if (scratch.Resize({rect.width, rect.height})) SetSampling(GL_TEXTURE_2D, GL_LINEAR);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scratch.Framebuffer());
        // The scissor left by earlier drawing would cut the copy short.
        glDisable(GL_SCISSOR_TEST);
        glBlitFramebuffer(rect.x, rect.y, rect.Right(), rect.Top(), 0, 0, rect.width, rect.height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        BindTexture(kMainUnit, scratch.Texture());
    }
    Brush::SetBlend(effect.blend);
    brush_.Fill(*program, rect, rect);
}

}  // namespace engine::gpu
