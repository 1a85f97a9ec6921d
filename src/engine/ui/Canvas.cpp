/*
 * Fits screen canvases to the screen or to their camera's view, paints the objects below a canvas
 * and finds the graphic under a point. Painting and raycasting walk the same tree in opposite
 * orders, so what is painted last is hit first. A nested canvas asks its root for mode, camera and
 * scale. The list of drawn canvases is shared: enabling, disabling and reparenting keep it
 * current, and the layout phase goes through it each frame.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Frame.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/drawing/Painter.h"

namespace engine {

REGISTER_COMPONENT(Canvas);

namespace {

constexpr int kCreationPriority = 50;

// Only Enlist changes this. It removes a canvas before adding it, so each stands here at most
// once, the latest enlisted last.
std::vector<Ref<Canvas>> drawnCanvases;

// Looks at the component's own switch only. Whether an object is active is tested by FollowsParent
// on the way down.
template <class T>
T* Enabled(const SceneObject& object) {
    T* component = object.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

/// False for a child that is hidden or has a place of its own in the drawing order.
bool FollowsParent(const SceneObject& child) {
    if (!child.IsActiveSelf()) return false;
    const Canvas* canvas = child.Get<Canvas>();
    // A disabled canvas hides everything below it, while an enabled one without `overrideSorting`
    // is treated like any other child.
    return !canvas || (canvas->IsEnabled() && !canvas->overrideSorting);
}

// Paints an object before its children and the children in order, so later ones cover earlier
// ones. Alpha multiplies on the way down: a group at 0.5 inside another at 0.5 paints at 0.25.
void PaintTree(const SceneObject& object, const Mat4& toPixels, float alpha, Painter& painter) {
    if (const auto* group = Enabled<CanvasGroup>(object)) alpha *= Clamp01(group->alpha);
    // Nothing below could be seen either, so the whole branch is skipped. This must stay ahead of
    // PushClip, or a clip would be left without its PopClip.
    if (alpha <= 0 || object.LocalScale().x == 0 || object.LocalScale().y == 0) return;

    if (auto* graphic = Enabled<Graphic>(object)) graphic->Draw(painter, toPixels, alpha);
    const auto* mask = Enabled<Mask>(object);
    // Pushed after the object's own graphic is drawn, so the mask clips the children but not that
    // graphic.
    if (mask) painter.PushClip(mask->Region(toPixels));
    for (const SceneObject* child : object.Children()) {
        if (FollowsParent(*child)) PaintTree(*child, toPixels * child->Local().Matrix(), alpha, painter);
    }
    if (mask) painter.PopClip();
}

// Tries the children from last to first and the object's own graphic after them, so the first hit
// is the topmost. Alpha plays no part: a group faded to 0 still stops the pointer until
// `blocksRaycasts` is off.
Graphic* RaycastTree(SceneObject& object, Vec2 point, const Camera* camera) {
    const auto* group = Enabled<CanvasGroup>(object);
    const auto* raycaster = object.Get<GraphicRaycaster>();
    if ((group && !group->blocksRaycasts) || (raycaster && !raycaster->IsEnabled())) return nullptr;

    // A function rather than a value, so the conversion is made only for objects with a mask or a
    // graphic that takes the pointer.
    const auto localPoint = [&] { return RectTransform::Of(object).ScreenToLocal(point, camera); };
    if (const auto* mask = Enabled<Mask>(object); mask && !mask->Contains(localPoint())) return nullptr;
    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
        if (!FollowsParent(**child)) continue;
        if (Graphic* hit = RaycastTree(**child, point, camera)) return hit;
    }
    auto* graphic = Enabled<Graphic>(object);
    return graphic && graphic->raycastTarget && graphic->Contains(localPoint()) ? graphic : nullptr;
}

}  // namespace

ON_STARTUP {
    Frame::AddSystem(FramePhase::Layout, [] {
        for (const Ref<Canvas>& canvas : drawnCanvases) canvas->FitToScreen();
    });
}

void Canvas::Describe(Type<Canvas>& type) {
    type.Base<Component>()
        .Priority(kCreationPriority)
        .Field("mode", &Canvas::mode_)
        .Field("camera", &Canvas::camera_)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("pixelsPerUnit", &Canvas::pixelsPerUnit);
}

const std::vector<Ref<Canvas>>& Canvas::Drawn() {
    return drawnCanvases;
}

// Camera mode without a camera counts as an overlay. Both are the defaults, so a new outermost
// canvas is an overlay until it is given a camera.
CanvasMode Canvas::Mode() const {
    const Canvas& root = Root();
    return root.mode_ == CanvasMode::Camera && !root.camera_ ? CanvasMode::Overlay : root.mode_;
}

// On a nested canvas this only stores the value, because Mode asks the root.
void Canvas::SetMode(CanvasMode mode) {
    mode_ = mode;
    FitToScreen();
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    camera_ = camera;
    FitToScreen();
}

const Camera* Canvas::EventCamera() const {
    return IsOverlay() ? nullptr : WorldCamera().Get();
}

float Canvas::ScaleFactor() const {
    const auto* scaler = Enabled<CanvasScaler>(Root().Object());
    return scaler && Mode() != CanvasMode::World ? scaler->ScaleFactor(Screen::Size()) : 1;
}

// Starts the search at the parent, so that a canvas does not find itself. Nothing is cached, so
// the answer holds right after reparenting.
const Canvas& Canvas::Root() const {
    const Canvas* outer = Object().Parent() ? Object().Parent()->GetInParents<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

// An overlay is centred on the screen in pixels. On a 3840 x 2160 screen with a scale factor of 2
// it becomes 1920 x 1080 units large, at (1920, 1080), with scale 2.
void Canvas::FitToScreen() {
    if (mode_ == CanvasMode::World || &Root() != this) return;
    const float scaleFactor = ScaleFactor();
    Vec2 size = Screen::Size() / scaleFactor;
    Transform pose{.position = Vec3(Screen::Size() / 2.0f, 0), .scale = Vec3(scaleFactor)};
    if (const Camera* camera = EventCamera()) {
        const auto inView = [&](float x, float y) { return camera->ViewportToWorldPoint({x, y, planeDistance}); };
        size = camera->ScreenRect().Size() / scaleFactor;
        // The scale is the height of the view at `planeDistance` over the canvas height in units:
        // 10 world units over 1000 give 0.01.
        pose = {inView(0.5f, 0.5f), camera->Object().Rotation(),
                Vec3(glm::distance(inView(0, 0), inView(0, 1)) / size.y)};
    }
    RectTransform& rect = GetRect();
    // With both anchors in one point the size delta is the size itself, whatever the parent's
    // size.
    rect.SetAnchors(Vec2(0.5f));
    rect.SetPivot(Vec2(0.5f));
    rect.SetSizeDelta(size);

    // The pose so far is in world space and SetLocal needs it relative to the parent: under a
    // parent of scale 2, a wanted scale of 1 becomes 0.5. A parent flattened to 0 on an axis
    // cannot be divided out, so the old pose stays.
    if (const SceneObject* parent = Object().Parent()) {
        const Vec3 parentScale = parent->WorldScale();
        if (parentScale.x * parentScale.y * parentScale.z == 0) return;
        pose = {parent->InverseTransformPoint(pose.position), glm::inverse(parent->Rotation()) * pose.rotation,
                pose.scale / parentScale};
    }
    const Transform& now = Object().Local();
    // Written only on a change, so a canvas at rest is not touched every frame.
    if (pose.position != now.position || pose.rotation != now.rotation || pose.scale != now.scale)
        Object().SetLocal(pose);
}

Graphic* Canvas::Raycast(Vec2 screenPoint) const {
    const Camera* camera = EventCamera();
    // No camera is fine for an overlay only. A world canvas without one, or a canvas whose camera
    // is off, takes no pointer.
    if (!IsOverlay() && !(camera && camera->IsActiveAndEnabled())) return nullptr;
    return RaycastTree(Object(), screenPoint, camera);
}

bool Canvas::IsSeenBy(const Camera& camera) const {
    return Mode() == CanvasMode::World ? camera.cullingMask.Contains(Object().Layer()) : WorldCamera() == &camera;
}

void Canvas::CollectBatches(std::vector<FlatBatch>& batches, float pixelScale) {
    const Canvas& root = Root();
    const bool onScreen = Mode() != CanvasMode::World;
    const float scale = pixelScale * (onScreen ? ScaleFactor() : root.pixelsPerUnit);
    const Rect& area = root.GetRect().LocalRect();
    // Moves the lower corner of the root's rectangle to pixel (0, 0). With a corner at (-960,
    // -540) and scale 2, x = -960 lands on 0 and x = 960 on 3840.
    const Mat4 rootToPixels = Transform{.position = Vec3(-area.Min() * scale, 0), .scale = Vec3(scale)}.Matrix();

    Mat4 toRoot(1);
    float alpha = 1;
    // For a canvas sorted on its own inside another, gathers the transforms and group alphas
    // between it and the root. Alpha starts at the parent, because PaintTree applies the canvas's
    // own group. For the root itself the loop does not run.
    for (const SceneObject* object = &Object(); object != &root.Object(); object = object->Parent()) {
        toRoot = object->Local().Matrix() * toRoot;
        if (const auto* group = Enabled<CanvasGroup>(*object->Parent())) alpha *= Clamp01(group->alpha);
    }
    Painter painter(batches, root.Object().LocalToWorld() * glm::inverse(rootToPixels));
    if (onScreen) painter.SetScreenSize(area.Size() * scale);
    PaintTree(Object(), rootToPixels * toRoot, alpha, painter);
}

void Canvas::OnEnable() {
    FitToScreen();
    // A nested canvas without its own sorting stays off the list, since its parent's tree paints
    // it and it would otherwise appear twice. The list takes up `overrideSorting` only here, so
    // set it before enabling.
    Enlist(overrideSorting || &Root() == this);
}

void Canvas::OnParentChanged() {
    // A new parent can turn a root into a nested canvas or back, so the size and the place in the
    // list are worked out again.
    if (IsActiveAndEnabled()) OnEnable();
}

void Canvas::Enlist(bool drawn) {
    std::erase_if(drawnCanvases, [this](Ref<Canvas> canvas) { return !canvas || canvas == this; });
    if (drawn) drawnCanvases.push_back(this);
    SetDrawn(drawn);
}

}  // namespace engine
