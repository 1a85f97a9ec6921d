/*
 * Turns a camera's settings and its object's pose into matrices, and converts points between
 * world, viewport and screen. The conversions meet in HalfSizeAt, which gives the extent of the
 * view at a depth, and in ScreenRect, which places the viewport in pixels. Enabled cameras stand
 * in a shared roster, from which All and Main choose.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/base/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Roster.h"
#include "engine/scene/SceneObject.h"

namespace engine {

REGISTER_COMPONENT(Camera);

void Camera::Describe(Type<Camera>& type) {
    type.Base<Component>()
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearPlane", &Camera::nearPlane)
        .Field("farPlane", &Camera::farPlane)
        .Field("order", &Camera::order)
        .Field("viewport", &Camera::viewport)
        .Field("clear", &Camera::clear)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("eventMask", &Camera::eventMask)
        .Field("targetTexture", &Camera::targetTexture)
        .Method("Render", &Camera::Render);
}

std::vector<Ref<Camera>> Camera::All() {
    // A copy, so that sorting leaves the roster's own order alone; cameras of equal order keep
    // that order.
    std::vector<Ref<Camera>> cameras(Roster<Camera>::All().begin(), Roster<Camera>::All().end());
    std::ranges::stable_sort(cameras, {}, [](Ref<Camera> camera) { return camera->order; });
    return cameras;
}

Ref<Camera> Camera::Main() {
    Ref<Camera> firstOnScreen;
    for (const Ref<Camera> camera : All()) {
        // The tag wins at once, even for a camera that films into a texture; the fallback has to
        // wait until all are checked.
        if (camera->Object().Tag() == "MainCamera") return camera;
        if (!firstOnScreen && !camera->targetTexture) firstOnScreen = camera;
    }
    return firstOnScreen;
}

Rect Camera::ScreenRect() const {
    const Vec2 size = targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height()) : Screen::Size();
    // A viewport from 0.5 to 1 across 800 pixels covers 400 to 800.
    return Rect::FromMinMax(viewport.Min() * size, viewport.Max() * size);
}

float Camera::Aspect() const {
    const Rect rect = ScreenRect();
    // An empty viewport counts as square, which avoids a division by zero.
    return rect.width > 0 && rect.height > 0 ? rect.width / rect.height : 1;
}

Mat4 Camera::WorldToCamera() const {
    // The inverse of the object's pose without its scale: first the position is taken away, then
    // the rotation is undone by its conjugate.
    return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Mat4 Camera::Projection() const {
    if (!orthographic) return glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearPlane, farPlane);
    // An orthographic view is equally large at every distance, so 0 serves.
    const Vec2 half = HalfSizeAt(0);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vec2 Camera::HalfSizeAt(float distance) const {
    // With a field of view of 60 degrees, half the height at distance 10 is 10 * tan(30°), about
    // 5.77.
    return Vec2(Aspect(), 1) * (orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2));
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = TransformPoint(WorldToCamera(), world);
    const Vec2 half = HalfSizeAt(local.z);
    // A view without height, as at the eye of a perspective camera, gives the centre. Behind that
    // eye the half size is negative and the point comes out mirrored, so callers must check that z
    // is positive.
    return {half.y == 0 ? Vec2(0.5f) : 0.5f + 0.5f * Vec2(local) / half, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Vec3 local((Vec2(point) * 2.0f - 1.0f) * HalfSizeAt(point.z), point.z);
    return Object().Position() + Object().Rotation() * local;
}

Vec3 Camera::ViewportToScreenPoint(Vec3 point) const {
    const Rect rect = ScreenRect();
    return {rect.Min() + Vec2(point) * rect.Size(), point.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 point) const {
    const Rect rect = ScreenRect();
    // At least one pixel each way, so an empty viewport does not divide by zero.
    return {(Vec2(point) - rect.Min()) / glm::max(rect.Size(), 1.0f), point.z};
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const Vec3 origin = ViewportToWorldPoint({point, nearPlane});
    // Orthographic rays are parallel; perspective rays spread from the camera's position through
    // the point on the near plane.
    return {origin, orthographic ? Object().Forward() : Normalized(origin - Object().Position())};
}

void Camera::Render() {
    Renderer::Film(*this);
}

void Camera::OnEnable() {
    Roster<Camera>::Join(this);
}

void Camera::OnDisable() {
    Roster<Camera>::Leave(this);
}

}  // namespace engine
