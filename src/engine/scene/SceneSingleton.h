#pragma once

#include "engine/scene/Scenes.h"

namespace engine {

/// Mixed into a manager that exists once: `class Inventory : public Component, public SceneSingleton<Inventory>`.
/// Its OnCreate calls ClaimInstance.
template <class T>
class SceneSingleton {
public:
    /// Searches the open scenes when none has registered yet; empty when there is none.
    static Ref<T> Instance() {
        if (!instance_) instance_ = Scenes::FindComponent<T>();
        return instance_;
    }
    /// Never searches, so it is cheap to ask each frame for a manager that may be absent.
    static Ref<T> RegisteredInstance() { return instance_; }

protected:
    /// The first one wins; false for a later copy.
    bool ClaimInstance() {
        if (!instance_) instance_ = static_cast<T*>(this);
        return instance_ == static_cast<T*>(this);
    }

private:
    static inline Ref<T> instance_;
};

}  // namespace engine
