/*
 * Binds scene data to pointer events: Describe exposes ten SceneEvents by name, and the handlers
 * in the header send each one through Relay.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

REGISTER_COMPONENT(EventTrigger);

void EventTrigger::Describe(Type<EventTrigger>& type) {
    type.Base<Component>()
        .Field("onEnter", &EventTrigger::onEnter)
        .Field("onExit", &EventTrigger::onExit)
        .Field("onDown", &EventTrigger::onDown)
        .Field("onUp", &EventTrigger::onUp)
        .Field("onClick", &EventTrigger::onClick)
        .Field("onBeginDrag", &EventTrigger::onBeginDrag)
        .Field("onDrag", &EventTrigger::onDrag)
        .Field("onEndDrag", &EventTrigger::onEndDrag)
        .Field("onSelect", &EventTrigger::onSelect)
        .Field("onDeselect", &EventTrigger::onDeselect);
}

void EventTrigger::Relay(const SceneEvent& bound, const PointerEvent& event) {
    // Calls from data and listeners from code both count as bound; with neither, the event is
    // marked to go on.
    if (bound.Calls().empty() && !bound.HasListeners()) event.PassOn();
    bound.Raise();
}

}  // namespace engine
