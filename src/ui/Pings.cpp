/*
 * Keeps one pooled marker per instance ID and places it where the world camera sees the object.
 * Hiding only deactivates a marker and keeps its entry, so a later ShowPing reuses it. resetAll
 * resets the markers and forgets them.
 */
#include "ui/Pings.h"

#include "engine/render/Camera.h"
#include "foundation/pools/GenericPool.h"
#include "foundation/pools/PoolObjectScript.h"

namespace game {

REGISTER_COMPONENT(Pings);

void Pings::Describe(Type<Pings>& type) {
    type.Base<Component>()
        .Field("worldCamera", &Pings::worldCamera, Check::Required)
        .Method("HidePing", &Pings::HidePing)
        .Method("resetAll", &Pings::resetAll);
}

void Pings::ShowPing(PingType /*pingType*/, int instanceID, const SceneObject& origin) {
    // Projected once per call, so a marker follows a moving object only if ShowPing is called
    // again.
    const Vec3 point = worldCamera->WorldToScreenPoint(origin.Position());
    if (const auto known = allPings.find(instanceID); known != allPings.end()) {
        known->second->Object().SetPosition(point);
        known->second->Object().SetActive(true);
        return;
    }
    const Ref<PoolObjectScript> marker = GenericPool::Instance()->GetObject<PoolObjectScript>("Ping");
    marker->Activate(&Object(), point);
    allPings.emplace(instanceID, marker);
}

void Pings::HidePing(int instanceID) {
    // An unknown ID is ignored.
    if (const auto known = allPings.find(instanceID); known != allPings.end()) known->second->Object().SetActive(false);
}

void Pings::resetAll() {
    for (const auto& [id, marker] : allPings) marker->reset();
    // The entries must go with the reset, or ShowPing would revive a marker that has already been
    // reset.
    allPings.clear();
}

REGISTER_COMPONENT(PingObject);

void PingObject::Describe(Type<PingObject>& type) {
    type.Base<Component>();
}

REGISTER_COMPONENT(UIComponent);

void UIComponent::Describe(Type<UIComponent>& type) {
    type.Base<Component>();
}

}  // namespace game
