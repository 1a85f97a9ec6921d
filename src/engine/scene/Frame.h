#pragma once

#include "engine/base/Event.h"

namespace engine {

/// The points in a frame at which the engine's libraries do their work, in order. OnStart hooks run before Input,
/// Update hooks, delayed calls and routines after Pointer, and LateUpdate hooks before Layout.
enum class FramePhase { Input, Interface, Pointer, Tweens, Animation, Physics, Layout, Audio, Count };

/// One turn of the game's world.
namespace Frame {

/// Advances the clock and runs every phase, then `draw`, end-of-frame routines, destruction and scene changes.
void Step(float seconds, const Action& draw = {});

/// From ON_STARTUP.
void AddSystem(FramePhase phase, void (*step)());
/// From ON_STARTUP: how a library forgets its state at Shutdown.
void AddShutdown(void (*shutdown)());

void NotifyFocus(bool focused);
void NotifyPause(bool paused);
/// Tells every component that the application quits, disables and frees everything, and resets the libraries.
/// A new run may begin afterwards.
void Shutdown();

}  // namespace Frame

}  // namespace engine
