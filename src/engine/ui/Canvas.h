#pragma once

#include "engine/render/CanvasSource.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Graphic;

enum class CanvasMode {
    Overlay,  ///< Over everything; world positions are screen pixels.
    Camera,   ///< Fills its camera's view at `planeDistance`. Without a camera it is an overlay.
    World     ///< Stands in the scene like any object, for every camera that sees its layer.
};

/// The root of a piece of interface: draws the graphics below it in sibling order and finds the one under a point.
/// A canvas inside another takes that one's mode and camera.
class Canvas : public Component, public CanvasSource {
public:
    static void Describe(Type<Canvas>& type);

    /// Those that are enabled, and either outermost or sorted on their own.
    static const std::vector<Ref<Canvas>>& Drawn();

    CanvasMode Mode() const;
    void SetMode(CanvasMode mode);
    Ref<Camera> WorldCamera() const { return Root().camera_; }
    void SetWorldCamera(Ref<Camera> camera);
    /// The camera through which screen points reach it; null for an overlay.
    const Camera* EventCamera() const;
    /// Screen pixels per interface unit.
    float ScaleFactor() const;
    RectTransform& GetRect() const { return RectTransform::Of(Object()); }
    const Canvas& Root() const;
    /// Sizes and places an outermost screen canvas. Happens by itself before every picture.
    void FitToScreen();

    /// The topmost graphic that takes the pointer at a screen point; null when there is none.
    Graphic* Raycast(Vec2 screenPoint) const;

    bool IsOverlay() const override { return Mode() == CanvasMode::Overlay; }
    bool IsSeenBy(const Camera& camera) const override;
    int SortingOrder() const override { return sortingOrder; }
    void CollectBatches(std::vector<FlatBatch>& batches, float pixelScale) override;

    void OnLoaded() override { FitToScreen(); }
    void OnEnable() override;
    void OnDisable() override { Enlist(false); }
    void OnParentChanged() override;

    float planeDistance = 10;
    int sortingOrder = 0;
    /// Inside another canvas: draw by `sortingOrder` and outside any mask, not in sibling order.
    bool overrideSorting = false;
    /// For a world canvas: how finely its text and icons are drawn, in pixels per unit.
    float pixelsPerUnit = 1;

private:
    void Enlist(bool drawn);

    CanvasMode mode_ = CanvasMode::Camera;
    Ref<Camera> camera_;
};

}  // namespace engine
