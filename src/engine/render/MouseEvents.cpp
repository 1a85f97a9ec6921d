// Turns the pointer into the OnMouse hooks of the components beside a collider.

#include "engine/base/Startup.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

Ref<SceneObject> hovered;
Ref<SceneObject> pressed;

/// Asks the cameras from the topmost down. One that paints a backdrop hides those under it.
Ref<SceneObject> ObjectUnder(Vec2 point) {
    const auto cameras = Camera::All();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        const Camera& eye = **camera;
        if (eye.targetTexture || !eye.ScreenRect().Contains(point)) continue;
        const float reach = eye.farPlane - eye.nearPlane;
        // A layer must be both drawn by the camera and open to its events. The ray reaches as far
        // as the planes are apart, 99.5 for planes at 0.5 and 100.
        if (const auto hit = Physics::Raycast(eye.ScreenPointToRay(point), eye.cullingMask & eye.eventMask, reach)) {
            return &hit->collider->Object();
        }
        if (eye.clear == Camera::Clear::Color) break;
    }
    return nullptr;
}

void Send(Ref<SceneObject> object, void (Component::*hook)()) {
    if (object && object->IsActive()) object->Notify(hook);
}

void SendMouseEvents() {
    const Ref<SceneObject> under = ObjectUnder(Input::MousePosition());
    if (under != hovered) {
        // hovered is updated before the hook runs, and the old object hears of the exit before the
        // new one of the enter.
        Send(std::exchange(hovered, under), &Component::OnMouseExit);
        Send(under, &Component::OnMouseEnter);
    }
    Send(under, &Component::OnMouseOver);

    if (Input::WasPressed()) {
        pressed = under;
        Send(pressed, &Component::OnMouseDown);
    } else if (Input::IsHeld()) {
        // Dragging stays with the object that was pressed, even when the pointer has left it.
        Send(pressed, &Component::OnMouseDrag);
    } else {
        // Clearing pressed here makes a release count once; in later idle frames released is null
        // and Send does nothing. A click needs the pointer to be still over the pressed object and
        // comes before OnMouseUp, which is sent even after a cancelled touch.
        const Ref<SceneObject> released = std::exchange(pressed, nullptr);
        const bool canceled = Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Canceled;
        if (released == under && !canceled) Send(released, &Component::OnMouseClick);
        Send(released, &Component::OnMouseUp);
    }
}

}  // namespace

ON_STARTUP {
    Frame::AddSystem(FramePhase::Pointer, SendMouseEvents);
}

}  // namespace engine
