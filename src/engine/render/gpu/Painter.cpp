#include "engine/render/gpu/Painter.h"

#include <epoxy/gl.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/frame/Fingerprint.h"

namespace engine::gpu {
namespace {

/// A resized window gets its new buffer, which is empty, up to two frames late.
constexpr int kWholeFrames = 3;

/// A frame that has taken less than this may go on to rehearse, until it has taken the two together: a frame of the
/// menu or of a picture at rest, not one of a moving room.
constexpr std::chrono::milliseconds kCheapFrame{8};
constexpr std::chrono::milliseconds kRehearsalTime{8};

/// Of the corner of the screen where rehearsals are drawn, and at once drawn over again. Not powers of two, as the
/// screen's sides are not, since a software renderer reads such textures in a way of their own.
constexpr IVec2 kRehearsalSize{5, 3};

PixelRect Within(const PixelRect& area, const Rect& shares) {
    const Vec2 size(area.width, area.height);
    const IVec2 low = glm::round(shares.Min() * size);
    const IVec2 high = glm::round(shares.Max() * size);
    return PixelRect::Between(low.x, low.y, high.x, high.y).Moved(area.x, area.y).Intersection(area);
}

void ClearToBlack() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

// Mesa's software renderer has one back buffer, and shows it by copying. A graphics card's is undefined after a swap.
Painter::Painter() : swapKeepsPicture_(IsSoftwareRenderer()) {
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Painter::BeginFrame(const PixelRect& area) {
    frameBegan_ = std::chrono::steady_clock::now();
    if (std::exchange(area_, area) != area) ForgetScreen();
}

void Painter::ForgetScreen() {
    wholeFramesLeft_ = kWholeFrames;
}

float Painter::PixelScale() const {
    return area_.IsEmpty() ? 1 : static_cast<float>(area_.height) / Screen::Size().y;
}

Painter::KeptPicture& Painter::PictureFor(const View& view) {
    auto kept = pictures_.find(view.cameraId);
    if (kept == pictures_.end())
        kept = pictures_.emplace(view.cameraId, KeptPicture{{resources_, brush_, samples_}}).first;
    kept->second.wasUsed = true;
    return kept->second;
}

void Painter::Paint(View view) {
    if (view.target) return PaintTexture(std::move(view));
    const PixelRect viewport = Within(area_, view.viewport);
    CameraPicture& picture = PictureFor(view).picture;
    if (!viewport.IsEmpty()) layers_.emplace_back(std::move(view), viewport, picture, resources_, brush_);
}

void Painter::PaintTexture(View view) {
    ShowNow();
    const std::shared_ptr<RenderTexture> texture = view.target;
    TextureTarget& target = resources_.TargetOf(texture);
    const bool isNew =
        target.Resize(glm::max(glm::round(Vec2(texture->Width(), texture->Height()) * PixelScale()), 1.0f));
    const PixelRect viewport = Within(target.Whole(), view.viewport);
    if (viewport.IsEmpty()) return;

    KeptPicture& kept = PictureFor(view);
    Layer layer(std::move(view), viewport, kept.picture, resources_, brush_);
    std::vector<Damage::Mark> marks;
    std::vector<PixelRect> spoiled;
    layer.AddChanges(marks, spoiled);
    if (isNew || kept.revision != texture->Revision() || !layer.Covers(viewport)) spoiled = {viewport};
    const std::vector<PixelRect> rects = kept.damage.Update(0, viewport, std::move(marks), spoiled);
    for (const PixelRect& rect : rects) layer.Draw(target.Framebuffer(), rect, effectSource_);
    if (!rects.empty()) texture->MarkChanged();
    kept.revision = texture->Revision();
}

void Painter::PaintOverlay(FlatItem overlay) {
    View view;
    view.viewProjection = glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y);
    view.viewProjection[2][2] = 0;
    view.canvases.push_back(std::move(overlay));
    Paint(std::move(view));
}

bool Painter::EndFrame() {
    ShowNow();
    std::vector<PixelRect> rects = ScreenDamage();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const bool isFirstPicture = wholeFramesLeft_ > 0;
    if (isFirstPicture || (!rects.empty() && !swapKeepsPicture_)) {
        wholeFramesLeft_ = std::max(wholeFramesLeft_ - 1, 0);
        rects = {area_};
        glDisable(GL_SCISSOR_TEST);
        ClearToBlack();
    }
    for (const PixelRect& rect : rects) PaintScreen(rect);
    // The first pictures of a window are not held up.
    if (!isRehearsed_ && !isFirstPicture && std::chrono::steady_clock::now() - frameBegan_ < kCheapFrame) {
        do {
            isRehearsed_ = !Rehearse();
        } while (!isRehearsed_ && std::chrono::steady_clock::now() - frameBegan_ < kCheapFrame + kRehearsalTime);
    }

    layers_.clear();
    std::erase_if(pictures_, [](const auto& entry) { return !entry.second.wasUsed; });
    for (auto& [camera, kept] : pictures_) kept.wasUsed = false;
    resources_.EndFrame();
    return !rects.empty();
}

void Painter::ShowLater(std::function<void()> show) {
    glFlush();
    resources_.BeforeDrawing(std::move(show));
}

std::vector<PixelRect> Painter::ScreenDamage() {
    std::vector<Damage::Mark> marks;
    std::vector<PixelRect> spoiled;
    Fingerprint arrangement;
    for (const Layer& layer : layers_) {
        layer.AddChanges(marks, spoiled);
        arrangement.Add(layer.Arrangement());
    }
    onlySceneryMoved_ = arrangement.Value() == arrangement_;
    arrangement_ = arrangement.Value();
    return screenDamage_.Update(layers_.size(), area_, std::move(marks), spoiled);
}

void Painter::PaintScreen(const PixelRect& rect) {
    if (layers_.empty() || !layers_.front().Covers(rect)) {
        SetScissor(rect);
        ClearToBlack();
    }
    for (Layer& layer : layers_) layer.Draw(0, rect, effectSource_);
}

bool Painter::Rehearse() {
    std::optional<Rehearsal::Part> part = rehearsal_.Next();
    if (!part) return false;
    const PixelRect corner{area_.x, area_.y, kRehearsalSize.x, kRehearsalSize.y};
    if (part->toScreen && corner.Intersection(area_) != corner) return true;

    CameraPicture picture(resources_, brush_, samples_);
    TextureTarget texture;
    texture.Resize(kRehearsalSize);
    const PixelRect rect = part->toScreen ? corner : texture.Whole();
    Layer(std::move(part->view), rect, picture, resources_, brush_)
        .Draw(part->toScreen ? 0 : texture.Framebuffer(), rect, effectSource_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The frame's own picture goes back over the corner.
    if (part->toScreen) PaintScreen(corner);
    return true;
}

bool Painter::FinishRehearsal() {
    const bool rehearsed = !isRehearsed_;
    while (!isRehearsed_) isRehearsed_ = !Rehearse();
    return rehearsed;
}

Screenshot Painter::ReadBack() const {
    Screenshot shot = Screenshot::Filled(area_.width, area_.height, glm::u8vec4(0));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(area_.x, area_.y, area_.width, area_.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    return shot;
}

}  // namespace engine::gpu
