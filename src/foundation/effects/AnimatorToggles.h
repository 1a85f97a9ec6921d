#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "foundation/Prelude.h"

namespace game {

/// Sets the trigger "Shake" of its animator after a random wait.
class RandomShaker : public Component {
public:
    static void Describe(Type<RandomShaker>& type);

    /// Ignored during a wait.
    void StartWait();

    float minTime = 0;
    float maxTime = 0;

private:
    Routine WaitAndShake();
    bool _isShaking() const { return _wait.IsRunning(); }

    RoutineId _wait;
};

/// Flips the bool "Swapped" of its animator.
class Swappy : public Component {
public:
    static void Describe(Type<Swappy>& type);

    void Swap();
};

/// Turns a waterfall on and off: its animator, and the gradient along which its water dissolves.
class WaterfallControl : public Component {
public:
    static void Describe(Type<WaterfallControl>& type);

    void Activate() { Switch(gradOn, true); }
    void Deactivate() { Switch(gradOff, false); }

    std::shared_ptr<Texture> gradOn;
    std::shared_ptr<Texture> gradOff;
    Ref<MeshRenderer> mesh;
    Ref<Animator> anim;

private:
    void Switch(const std::shared_ptr<Texture>& gradient, bool isOn);
};

}  // namespace game
