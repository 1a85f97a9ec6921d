#pragma once

union SDL_Event;

namespace engine {

class Window;

/// Starts the tilt sensors, where the machine has any.
void OpenSensors();
/// Passes a mouse, touch, key or sensor event on to the game's input; ignores any other.
void FeedInput(const SDL_Event& event, const Window& window);

}  // namespace engine
