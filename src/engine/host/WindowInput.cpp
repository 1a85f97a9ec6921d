/*
 * Translates SDL events into InputFeed calls and keeps no state of its own. FeedInput chooses by
 * event type; mouse and finger positions go through the window's ToScreen as fractions of its
 * size, and sensor readings are told apart by the sensor that sent them. Sensor updates need
 * OpenSensors to have run first.
 */
#include "engine/host/WindowInput.h"

#include <SDL.h>

#include "engine/host/Window.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        // A key that types a character has that character as its SDL code, so 'r' (114) passes
        // through unchanged. SDL's codes for arrows, modifiers and the like lie far above 128 and
        // end as Key::None unless a case above names them.
        default: return code < static_cast<int>(Key::Up) ? Key(code) : Key::None;
    }
}

void MoveMouse(int x, int y, const Window& window) {
    // Adding 0.5 aims at the middle of the pixel: x = 0 in a window 800 wide becomes 0.5 / 800.
    InputFeed::MovePointer(window.ToScreen((Vec2(x, y) + 0.5f) / window.Size()));
}

void FeedButton(const SDL_MouseButtonEvent& event, const Window& window) {
    // SDL numbers left, middle and right from 1 to 3; the side buttons come after them and are
    // dropped.
    if (event.button > SDL_BUTTON_RIGHT) return;
    const MouseButton button = event.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                               : event.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                                  : MouseButton::Middle;
    // Queued ahead of the button, so that the click is seen where it happened.
    MoveMouse(event.x, event.y, window);
    InputFeed::SetButton(button, event.state == SDL_PRESSED);
}

void FeedSensor(const SDL_SensorEvent& event) {
    const Vec3 reading(event.data[0], event.data[1], event.data[2]);
    const SDL_SensorType type = SDL_SensorGetType(SDL_SensorFromInstanceID(event.which));
    // At rest SDL reads about +9.8 upwards, so an upright device gives (0, -1, 0) here.
    if (type == SDL_SENSOR_ACCEL) InputFeed::SetAcceleration(-reading / SDL_STANDARD_GRAVITY);
    if (type == SDL_SENSOR_GYRO) InputFeed::SetRotationRate(reading);
}

}  // namespace

void OpenSensors() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int sensor = 0; sensor < SDL_NumSensors(); ++sensor) SDL_SensorOpen(sensor);
}

void FeedInput(const SDL_Event& event, const Window& window) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return MoveMouse(event.motion.x, event.motion.y, window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FeedButton(event.button, window);
        case SDL_MOUSEWHEEL: return InputFeed::TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return InputFeed::SetFinger(event.tfinger.fingerId, window.ToScreen({event.tfinger.x, event.tfinger.y}),
                                        event.type != SDL_FINGERUP);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!event.key.repeat) InputFeed::SetKey(KeyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            return;
        case SDL_SENSORUPDATE: return FeedSensor(event.sensor);
    }
}

}  // namespace engine
