/*
 * Runs the cameras' hooks, builds a view for each camera and hands it to the painter, followed by
 * the overlay canvases. Cameras that film into textures outside a drawn frame leave their views in
 * a queue, which is painted during the next drawn frame. Without a painter, hooks still run and
 * most calls quietly do nothing.
 */
#include "engine/render/Renderer.h"

#include <epoxy/gl.h>
#include <fmt/ranges.h>
#include <malloc.h>
#include <cstdlib>

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/render/Ambient.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraListener.h"
#include "engine/render/OcclusionVolume.h"
#include "engine/render/frame/ViewBuilder.h"
#include "engine/render/gpu/Painter.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Epoxy reports a version as ten times the major number plus the minor, so 3.0 is 30 and 3.2 is
// 32.
constexpr int kLeastVersion = 30;
// This is 4 MiB: smaller blocks come from the heap and can be reused, where larger ones may be
// mapped afresh and go back to the system when freed. The heap's free top is trimmed only beyond
// 24 MiB.
constexpr int kLargestHeapBlock = 4 << 20;
constexpr int kMostSpareHeap = 24 << 20;

/// None without OpenGL.
std::unique_ptr<gpu::Painter> painter;

std::set<gpu::DrawState> recordedStates;

/// Views for render textures that were filmed outside a drawn frame.
std::vector<View> undeveloped;

/// A frame that follows a drawn one is part of live play and must not stall; a lone one is a still and may.
bool drewLastFrame = false;

void Notify(const Camera& camera, void (CameraListener::*hook)()) {
    for (const Ref<Component> component : camera.Object().GetAll<Component>()) {
        // Whether a listener is enabled is asked just before its turn, so one hook can silence
        // those after it.
        auto* listener = dynamic_cast<CameraListener*>(component.Get());
        if (listener && component->IsActiveAndEnabled()) Guarded(component.Get(), [&] { (listener->*hook)(); });
    }
}

template <class Work>
void WithHooks(const Camera& camera, Work work) {
    Notify(camera, &CameraListener::OnPreCull);
    work();
    Notify(camera, &CameraListener::OnPostRender);
}

void DevelopTextures() {
    // The queue is emptied before painting starts, so each view is painted once.
    for (View& view : std::exchange(undeveloped, {})) painter->Paint(std::move(view));
}

bool HidesEarlierCameras(Ref<Camera> camera) {
    // All three conditions are needed: a viewport over half the screen, for one, would leave an
    // earlier picture showing in the other half.
    return !camera->targetTexture && camera->clear == Camera::Clear::Color && camera->viewport == Rect{0, 0, 1, 1};
}

void DrawCameras() {
    const std::vector<Ref<Camera>> cameras = Camera::All();
    for (auto next = cameras.begin(); next != cameras.end();) {
        // `next` moves on before the body runs, so the range from it to the end holds just the
        // later cameras.
        const Ref<Camera> camera = *next++;
        // Asked again for each camera, since the hooks of an earlier one may have switched it off.
        if (!camera || !camera->IsActiveAndEnabled()) continue;
        WithHooks(*camera, [&] {
            // OnPreCull may have filmed a texture that this camera shows, so the queue is painted
            // before the camera's own view.
            DevelopTextures();
            // This leaves only the lambda: a camera that a later one covers is not drawn but still
            // gets OnPostRender.
            if (!camera->targetTexture && std::any_of(next, cameras.end(), HidesEarlierCameras)) return;
            painter->Paint(ViewBuilder::Build(*camera, painter->PixelScale(), drewLastFrame));
        });
    }
    // Catches what the last camera's OnPostRender filmed.
    DevelopTextures();
}

void DrawOverlays() {
    std::vector<CanvasSource*> canvases = CanvasSource::Drawn();
    // The sort is stable, so canvases of equal order keep their places in the list.
    std::ranges::stable_sort(canvases, {}, &CanvasSource::SortingOrder);
    for (CanvasSource* canvas : canvases) {
        if (!canvas->IsOverlay()) continue;
        FlatItem overlay;
        Guarded(nullptr, [&] { canvas->CollectBatches(overlay.batches, painter->PixelScale()); });
        painter->PaintOverlay(std::move(overlay));
    }
}

}  // namespace

ON_STARTUP {
    // Mesa's software renderer has a short cut for frames of plain rectangles that darkens whole blocks of pixels.
    setenv("LP_PERF", "no_rast_linear", /*overwrite=*/0);

    // It also allocates and frees megabytes in every frame. Handing them back to the system each time would cost more
    // than transforming all the vertices.
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, kMostSpareHeap);
}

ON_STARTUP {
    Frame::AddShutdown([] {
        undeveloped.clear();
        Ambient::Current() = {};
    });
}

void Renderer::Initialise() {
    if (epoxy_gl_version() < kLeastVersion) throw std::runtime_error("OpenGL ES 3.0 or later is needed");
    painter = std::make_unique<gpu::Painter>();
    drewLastFrame = false;
}

void Renderer::Shutdown() {
    undeveloped.clear();
    recordedStates.clear();
    painter.reset();
}

bool Renderer::IsInitialised() {
    return painter != nullptr;
}

bool Renderer::DrawFrame(PixelRect area) {
    if (!painter || area.IsEmpty()) {
        SkipFrame();
        return false;
    }
    painter->BeginFrame(area);
    DrawCameras();
    DrawOverlays();
    const bool changed = painter->EndFrame();
    // The flag is tested before it is set, so the first frame after a start or a skipped frame
    // prepares nothing.
    if (drewLastFrame) OcclusionVolume::PrepareNext();
    drewLastFrame = true;
    return changed;
}

bool Renderer::OnlySceneryMoved() {
    return painter && painter->OnlySceneryMoved();
}

void Renderer::ForgetScreen() {
    if (painter) painter->ForgetScreen();
}

void Renderer::ShowLater(std::function<void()> show) {
    // Without a painter there is no drawing to wait for, so `show` runs at once.
    painter ? painter->ShowLater(std::move(show)) : show();
}

void Renderer::ShowNow() {
    if (painter) painter->ShowNow();
}

void Renderer::SkipFrame() {
    // A frame that was put off waits for the next drawing, which a skipped frame does not bring,
    // so it is presented here.
    ShowNow();
    drewLastFrame = false;
    for (const Ref<Camera> camera : Camera::All()) {
        if (camera && camera->IsActiveAndEnabled()) Film(*camera);
    }
}

void Renderer::FinishWarmUp() {
    if (painter) painter->FinishRehearsal();
}

void Renderer::RecordDrawStates(bool on) {
    // Cleared when switched off as well as on, so read the states before switching off.
    recordedStates.clear();
    if (painter) painter->RecordStates(on ? &recordedStates : nullptr);
}

std::set<std::string> Renderer::RecordedDrawStates() {
    std::set<std::string> lines;
    for (const gpu::DrawState& state : recordedStates) {
        lines.insert(fmt::format("{}; blend {}; depth test {}, write {}; colour {}; {} samples{}", state.program,
                                 fmt::join(state.blend, " "), state.depthTest, state.depthWrite, state.colorWrite,
                                 state.samples, state.toScreen ? " on the screen" : ""));
    }
    return lines;
}

void Renderer::Film(Camera& camera) {
    // The early return is inside the hooks, so a camera without a target texture still has both of
    // them called.
    WithHooks(camera, [&] {
        if (!painter || !camera.targetTexture) return;
        View view = ViewBuilder::Build(camera, painter->PixelScale(), /*hurried=*/true);
        const bool coversAll = view.backdrop && view.viewport == Rect{0, 0, 1, 1};
        // Keeps the queue from growing over many skipped frames. A use count of 1 means that only
        // the queued view still holds the texture. A view of the same texture goes if the new one
        // covers it all or comes from the same camera, so two cameras that each film one half both
        // stay.
        std::erase_if(undeveloped, [&](const View& earlier) {
            const bool isAbandoned = earlier.target.use_count() == 1;
            return isAbandoned || (earlier.target == view.target && (coversAll || earlier.cameraId == view.cameraId));
        });
        undeveloped.push_back(std::move(view));
    });
}

Screenshot Renderer::TakeScreenshot() {
    if (!painter) throw std::runtime_error("There is no picture without OpenGL");
    return painter->ReadBack();
}

void Renderer::SaveScreenshot(const std::filesystem::path& path) {
    TakeScreenshot().Save(path);
}

}  // namespace engine
