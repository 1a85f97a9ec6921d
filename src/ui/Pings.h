#pragma once

#include <map>

#include "foundation/Prelude.h"
#include "items/ItemTypes.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

class PoolObjectScript;

/// Pooled markers over points of the world, one per object that asks.
class Pings : public Component {
public:
    static void Describe(Type<Pings>& type);

    void ShowPing(PingType pingType, int instanceID, const SceneObject& origin);
    void HidePing(int instanceID);
    void resetAll();

    Ref<Camera> worldCamera;

private:
    std::map<int, Ref<PoolObjectScript>> allPings;
};

/// Marks an object as one of the pings.
class PingObject : public Component {
public:
    static void Describe(Type<PingObject>& type);
};

/// Marks an object as belonging to the interface.
class UIComponent : public Component {
public:
    static void Describe(Type<UIComponent>& type);
};

}  // namespace game
