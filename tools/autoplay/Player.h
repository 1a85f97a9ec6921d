#pragma once

#include <filesystem>

#include "engine/input/Input.h"
#include "foundation/Prelude.h"

namespace engine {
class OffscreenContext;
}

namespace autoplay {

using namespace game;

/// Looks for a place on the screen; empty while there is none.
using Aim = std::function<std::optional<Vec2>()>;

/// Runs the game at a fixed time step and acts on it only as a person can: by pointer and keys.
/// Whatever fails, an error in the log included, throws.
class Player {
public:
    static constexpr float kFrameTime = 1.0f / 30;
    /// How many seconds of play anything may take to come about.
    static constexpr float kPatience = 40;

    /// Without a folder, nothing is ever drawn.
    explicit Player(std::filesystem::path shotFolder);
    ~Player();

    /// Runs each frame of kFrameTime in place of the plain, undrawn step.
    void SetStepper(Action stepper) { stepper_ = std::move(stepper); }

    void RunFrame();
    int FramesPlayed() const { return framesPlayed_; }
    void Wait(float seconds);
    /// `wanted` completes "gave up waiting for ...".
    void WaitUntil(const std::string& wanted, const std::function<bool()>& holds, float patience = kPatience);
    /// Waits until `aim` finds a place and that place has stopped moving.
    Vec2 WaitFor(const std::string& wanted, const Aim& aim);

    void Press(Vec2 point, MouseButton button = MouseButton::Left);
    void GlideTo(Vec2 point, float seconds);
    void Release(MouseButton button = MouseButton::Left);
    void Tap(Vec2 point, MouseButton button = MouseButton::Left);
    void Tap(const std::string& wanted, const Aim& aim) { Tap(WaitFor(wanted, aim)); }
    /// Holds still for a moment before letting go, so that nothing is flung.
    void Drag(Vec2 from, Vec2 to, float seconds = 0.5f);
    void Hit(Key key);

    void Shot(const std::string& name);

private:
    std::filesystem::path shotFolder_;
    std::unique_ptr<OffscreenContext> context_;
    Action stepper_;
    int framesPlayed_ = 0;
};

}  // namespace autoplay
