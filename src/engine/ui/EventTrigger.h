/*
 * Turns pointer callbacks into SceneEvents that scene data or code can fill. Each override pairs
 * its callback with the SceneEvent of the same name and hands both to Relay, which passes on an
 * event with nothing bound and then raises it. OnScroll is not overridden, so the wheel keeps the
 * base behaviour and goes on to an ancestor.
 */
#pragma once

#include "engine/scene/SceneEvent.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

/// Lets scene data bind calls to pointer events. An event with nothing bound is passed on.
class EventTrigger : public Component, public PointerHandler {
public:
    static void Describe(Type<EventTrigger>& type);

    void OnPointerEnter(const PointerEvent& event) override { Relay(onEnter, event); }
    void OnPointerExit(const PointerEvent& event) override { Relay(onExit, event); }
    void OnPointerDown(const PointerEvent& event) override { Relay(onDown, event); }
    void OnPointerUp(const PointerEvent& event) override { Relay(onUp, event); }
    void OnPointerClick(const PointerEvent& event) override { Relay(onClick, event); }
    void OnBeginDrag(const PointerEvent& event) override { Relay(onBeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Relay(onDrag, event); }
    void OnEndDrag(const PointerEvent& event) override { Relay(onEndDrag, event); }
    void OnSelect(const PointerEvent& event) override { Relay(onSelect, event); }
    void OnDeselect(const PointerEvent& event) override { Relay(onDeselect, event); }

    SceneEvent onEnter, onExit, onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag, onSelect, onDeselect;

private:
    // Static, since the bound event and the pointer event are its only inputs.
    static void Relay(const SceneEvent& bound, const PointerEvent& event);
};

}  // namespace engine
