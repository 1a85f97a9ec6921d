#pragma once

#include "foundation/Prelude.h"

namespace game {

/// A screen that switches its own object on and off, with a hook for either.
class ScreenBehaviour : public Component {
public:
    static void Describe(Type<ScreenBehaviour>& type);

    void OnCreate() override;

    virtual void Show() {}
    virtual void Hide() {}

    void activate(bool active = true);
    void activate(bool active, float delay);
    void deactivate() { activate(false); }
    bool isActive() const { return Object().IsActiveSelf(); }

    bool deactivateOnAwake = true;
};

}  // namespace game
