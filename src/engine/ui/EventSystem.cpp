/*
 * Turns the mouse or touch input of each frame into pointer events for the objects of the
 * interface. Step finds the graphic under the pointer, updates hovering and then handles a press,
 * a hold or a release, and scrolling. Send calls one object's handlers, and Bubble climbs through
 * the parents until one keeps the event. What must last from press to release, as well as the
 * selection, is held in one shared state.
 */
#include "engine/ui/EventSystem.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

constexpr float kDragThreshold = 10;

using Hook = void (PointerHandler::*)(const PointerEvent&);

struct PointerState {
    PointerEvent event;
    /// The object under the pointer and its ancestors.
    std::vector<Ref<SceneObject>> hovered;
    /// The graphic's object that was pressed, while the press may still become a click or a drag.
    Ref<SceneObject> pressed;
    // The object that kept OnPointerDown, empty if none did. It limits which objects a release may
    // click.
    Ref<SceneObject> pressHandler;
    // Set once an object keeps the start of a drag. From then on it alone gets OnDrag, wherever
    // the pointer goes, and the release is no click.
    Ref<SceneObject> dragHandler;
    Ref<SceneObject> selected;
    bool overInterface = false;
};

PointerState state;

/// Calls the hook on an object's handlers. True when one of them kept the event.
bool Send(Ref<SceneObject> object, Hook hook) {
    if (!object) return false;
    // Gathered first, because a handler may switch the object off and the others still hear of the same event.
    std::vector<Ref<Component>> listeners;
    for (const auto& component : object->Components()) {
        if (component->IsActiveAndEnabled()) listeners.push_back(component.get());
    }
    bool kept = false;
    for (const Ref<Component>& listener : listeners) {
        auto* handler = dynamic_cast<PointerHandler*>(listener.Get());
        if (!handler) continue;
        // Each listener gets its own copy, so one that passes the event on does not speak for the
        // others.
        const PointerEvent event = state.event;
        Guarded(listener.Get(), [&] { (handler->*hook)(event); });
        kept |= !event.passedOn;
    }
    return kept;
}

/// Offers hooks to an object and then to its ancestors, and gives the first that keeps one.
Ref<SceneObject> Bubble(Ref<SceneObject> object, std::initializer_list<Hook> hooks) {
    // One test is enough for the whole climb, because AllowsInteraction looks at the ancestors
    // too.
    if (!object || !CanvasGroup::AllowsInteraction(*object)) return {};
    for (; object; object = object->Parent()) {
        bool kept = false;
        // All hooks go to one object before the climb goes on, so an object that keeps only OnDrag
        // can still become the drag handler.
        for (const Hook hook : hooks) kept |= Send(object, hook);
        // The object may be gone after its own handlers ran, and then there is no parent to go on
        // to.
        if (kept || !object) break;
    }
    return object;
}

void UpdateHover() {
    std::vector<Ref<SceneObject>> now;
    if (state.event.hit && CanvasGroup::AllowsInteraction(*state.event.hit)) {
        for (SceneObject* object = state.event.hit.Get(); object; object = object->Parent()) now.push_back(object);
    }
    // Exits are sent before enters, and objects in both lists hear nothing. Moving from one button
    // to another in the same panel, the first gets an exit and the second an enter, but the panel
    // neither.
    const auto before = std::exchange(state.hovered, now);
    for (const auto& object : before) {
        if (std::find(now.begin(), now.end(), object) == now.end()) Send(object, &PointerHandler::OnPointerExit);
    }
    for (const auto& object : now) {
        if (std::find(before.begin(), before.end(), object) == before.end())
            Send(object, &PointerHandler::OnPointerEnter);
    }
}

void Press() {
    state.event.pressPosition = state.event.position;
    state.pressed = state.event.hit;
    const auto* selectable = state.pressed ? state.pressed->GetInParents<Selectable>() : nullptr;
    // Happens before OnPointerDown. A press on nothing selectable, or on a control that is not
    // interactable, clears the selection.
    EventSystem::Select(selectable && selectable->IsInteractable() ? &selectable->Object() : nullptr);
    state.pressHandler = Bubble(state.pressed, {&PointerHandler::OnPointerDown});
}

void Hold() {
    if (state.event.delta == Vec2(0)) return;
    if (state.dragHandler) {
        Send(state.dragHandler, &PointerHandler::OnDrag);
    } else if (glm::distance(state.event.position, state.event.pressPosition) > kDragThreshold) {
        // While nobody keeps the drag, it is offered again at each further movement. The distance
        // counts from the press, so slow movement adds up.
        state.dragHandler = Bubble(state.pressed, {&PointerHandler::OnBeginDrag, &PointerHandler::OnDrag});
    }
}

void Release(bool mayClick) {
    // The press is cleared from the state before any handler runs; the rest works on these copies.
    const Ref<SceneObject> pressHandler = std::exchange(state.pressHandler, {});
    const Ref<SceneObject> dragHandler = std::exchange(state.dragHandler, {});
    // Climbs from the pressed graphic until it contains the released one. Press a button's label
    // and let go on its icon, and the click goes to the button.
    Ref<SceneObject> shared = std::exchange(state.pressed, {});
    Bubble(pressHandler ? pressHandler : shared, {&PointerHandler::OnPointerUp});
    Send(dragHandler, &PointerHandler::OnEndDrag);
    if (!mayClick || dragHandler || !state.event.hit || !CanvasGroup::AllowsInteraction(*state.event.hit)) return;

    while (shared && !state.event.hit->IsWithin(*shared)) shared = shared->Parent();
    // Sliding off a button must not click the panel behind it.
    if (shared && (!pressHandler || shared->IsWithin(*pressHandler))) Bubble(shared, {&PointerHandler::OnPointerClick});
}

void Step() {
    PointerEvent& event = state.event;
    event.position = Input::MousePosition();
    event.delta = Input::MouseDelta();
    event.scroll = Input::Wheel();
    const Graphic* graphic = EventSystem::Raycast(event.position);
    event.hit = graphic ? &graphic->Object() : nullptr;
    state.overInterface = graphic != nullptr;

    // Hovering comes first, so an object hears OnPointerEnter before OnPointerDown, even when a
    // touch brings both in one frame.
    UpdateHover();
    if (Input::WasPressed()) {
        Press();
    } else if (Input::WasReleased()) {
        // A touch that was canceled still ends the press and the drag, but does not click.
        Release(Input::TouchCount() == 0 || Input::GetTouch(0).phase != TouchPhase::Canceled);
    } else if (Input::IsHeld()) {
        Hold();
    }
    if (event.scroll != Vec2(0)) Bubble(event.hit, {&PointerHandler::OnScroll});
}

/// Greater is drawn later.
auto DrawingRank(const Canvas& canvas) {
    const Camera* camera = canvas.EventCamera();
    // Compared from left to right. Overlays come above any camera's canvases, then the higher
    // sorting order wins, then the nearer plane: a distance of 5 beats 10, because -5 is greater
    // than -10.
    return std::tuple(camera ? static_cast<float>(camera->order) : INFINITY, canvas.sortingOrder,
                      camera ? -canvas.Root().planeDistance : 0);
}

}  // namespace

ON_STARTUP {
    Frame::AddSystem(FramePhase::Interface, Step);
    Frame::AddShutdown([] { state = {}; });
}

bool EventSystem::IsPointerOverInterface() {
    return state.overInterface;
}

Graphic* EventSystem::Raycast(Vec2 screenPoint) {
    const Canvas* topmost = nullptr;
    Graphic* hit = nullptr;
    for (const Ref<Canvas>& canvas : Canvas::Drawn()) {
        // Ranks are compared before the costlier walk through the tree. On equal ranks the canvas
        // later in the list wins. Only a canvas that was hit becomes `topmost`, so one that was
        // missed does not hide those below.
        if (topmost && DrawingRank(*canvas) < DrawingRank(*topmost)) continue;
        if (Graphic* graphic = canvas->Raycast(screenPoint)) {
            topmost = canvas.Get();
            hit = graphic;
        }
    }
    return hit;
}

Ref<SceneObject> EventSystem::Selected() {
    return state.selected;
}

void EventSystem::Select(Ref<SceneObject> object) {
    if (object == state.selected) return;
    // The selection changes before either hook runs, so a handler that asks for Selected gets the
    // new object. Null clears the selection, as Send ignores it.
    Send(std::exchange(state.selected, object), &PointerHandler::OnDeselect);
    Send(object, &PointerHandler::OnSelect);
}

}  // namespace engine
