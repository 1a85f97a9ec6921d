/*
 * Queues what the window reports and replays it into a state that holds still while the game reads
 * it. InputFeed appends reports; BeginFrame, run in the Input phase, copies the current state to
 * the previous one and then applies reports from the front until one has to wait. The queries get
 * presses, releases and movement by comparing those two states. The wheel is summed beside the
 * queue, and sensor readings go straight into the state.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <deque>
#include <optional>
#include <vector>

#include "engine/base/Startup.h"
#include "engine/scene/Frame.h"

namespace engine {
namespace {

constexpr size_t kKeyCount = 256;
constexpr size_t kButtonCount = 3;

/// Something the window reported that the game has not seen yet.
struct Report {
    enum class Kind { Move, Button, Key, OtherFinger, ReleaseAll };

    Kind kind;
    // A button, a key or a finger number, depending on `kind`.
    int code = 0;
    bool down = false;
    Vec2 position{0};
};

/// A row of buttons or keys, now and a frame ago.
template <size_t N>
struct Switches {
    std::bitset<N> now, before;

    // The cast turns a negative code into a huge one, so one comparison rejects both ends of the
    // range.
    bool Held(auto code) const { return static_cast<size_t>(code) < N && now[static_cast<size_t>(code)]; }
    bool Changed(auto code) const { return static_cast<size_t>(code) < N && (now ^ before)[static_cast<size_t>(code)]; }
};

struct InputState {
    std::deque<Report> reports;
    // Set and cleared as reports are queued, so it can be ahead of the buttons, which change when
    // reports are applied.
    std::optional<int64_t> pointerFinger;
    Vec2 pendingWheel{0};

    Vec2 position{0}, previousPosition{0}, wheel{0};
    Switches<kButtonCount> buttons;
    Switches<kKeyCount> keys;
    // Tells a release by ReleaseAll from an ordinary one; it lasts for the frame in which that
    // report is applied.
    bool canceled = false;
    Touch pointerTouch;
    std::vector<Touch> otherTouches;
    Vec3 acceleration{0, -1, 0};
    std::optional<Vec3> rotationRate;
} state;

// The frame of the release counts too, or nobody would see the pointer's touch end.
bool PointerTouches() {
    return Input::IsHeld() || Input::WasReleased();
}

bool ApplyOtherFinger(const Report& report) {
    const auto touch = std::ranges::find(state.otherTouches, report.code, &Touch::fingerId);
    if (touch == state.otherTouches.end()) {
        // A lift without a known touch is used up without effect, as after ReleaseAll has already
        // ended that touch.
        if (report.down) state.otherTouches.push_back({report.code, TouchPhase::Began, report.position});
        return true;
    }
    // Began and the end each need a frame of their own, so further reports of this finger wait.
    // Moves within one frame add up: from x = 0 to 3 and then to 5 the delta is 3, then 3 + 5 - 3
    // = 5.
    if (touch->phase == TouchPhase::Began || touch->HasEnded()) return false;
    *touch = {report.code, report.down ? TouchPhase::Moved : TouchPhase::Ended, report.position,
              touch->delta + report.position - touch->position};
    return true;
}

/// False when the report must wait for the next frame, so that no edge is lost and each is seen where it happened.
bool Apply(const Report& report) {
    // One edge of a button or key a frame is the limit. Later moves wait as well, since they would
    // carry the pointer away from the place of the press.
    const bool hadEdge = state.buttons.now != state.buttons.before || state.keys.now != state.keys.before;
    switch (report.kind) {
        case Report::Kind::Move:
            if (!hadEdge) state.position = report.position;
            return !hadEdge;
        case Report::Kind::Button:
            // A drag is seen to arrive before it is seen to end.
            if (hadEdge || (!report.down && state.position != state.previousPosition)) return false;
            state.buttons.now[report.code] = report.down;
            return true;
        case Report::Kind::Key:
            if (!hadEdge) state.keys.now[report.code] = report.down;
            return !hadEdge;
        case Report::Kind::OtherFinger: return ApplyOtherFinger(report);
        case Report::Kind::ReleaseAll:
            if (hadEdge) return false;
            state.buttons.now.reset();
            state.keys.now.reset();
            state.canceled = true;
            // The touches stay in the list for this frame, so that the game can see them canceled;
            // the next BeginFrame removes them.
            for (Touch& touch : state.otherTouches) touch.phase = TouchPhase::Canceled;
            return true;
    }
    return true;
}

TouchPhase PointerPhase() {
    // Asked before the movement, because the pointer may have jumped to the place of the press in
    // this same frame.
    if (Input::WasPressed()) return TouchPhase::Began;
    if (Input::WasReleased()) return state.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    return Input::MouseDelta() == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
}

// The copies must be made before reports are applied, or no edge would show. If a press and its
// release arrive together, this frame applies the press and leaves the release at the front of the
// queue; the next frame applies it.
void BeginFrame() {
    state.previousPosition = state.position;
    state.buttons.before = state.buttons.now;
    state.keys.before = state.keys.now;
    state.wheel = std::exchange(state.pendingWheel, Vec2(0));
    state.canceled = false;
    std::erase_if(state.otherTouches, std::mem_fn(&Touch::HasEnded));
    // A touch without a report this frame stays Stationary, with its delta back at zero.
    for (Touch& touch : state.otherTouches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};

    while (!state.reports.empty() && Apply(state.reports.front())) state.reports.pop_front();
    // Finger 0 is the pointer; the others are numbered from 1. A press gets no delta, because the
    // way from the last touch to this one is not a drag.
    state.pointerTouch = {0, PointerPhase(), state.position, Input::WasPressed() ? Vec2(0) : Input::MouseDelta()};
}

}  // namespace

ON_STARTUP {
    Frame::AddSystem(FramePhase::Input, &BeginFrame);
    Frame::AddShutdown([] { state = {}; });
}

namespace Input {

Vec2 MousePosition() {
    return state.position;
}
Vec2 MouseDelta() {
    return state.position - state.previousPosition;
}
Vec2 Wheel() {
    return state.wheel;
}
bool IsHeld(MouseButton button) {
    return state.buttons.Held(button);
}
bool WasPressed(MouseButton button) {
    return state.buttons.Changed(button) && IsHeld(button);
}
bool WasReleased(MouseButton button) {
    return state.buttons.Changed(button) && !IsHeld(button);
}
int TouchCount() {
    return PointerTouches() + static_cast<int>(state.otherTouches.size());
}

const Touch& GetTouch(int index) {
    // While the pointer touches, the other touches move up by one: index 1 is then
    // otherTouches[0], which is otherwise index 0. A negative index becomes a huge one in at() and
    // throws too.
    return index == 0 && PointerTouches() ? state.pointerTouch : state.otherTouches.at(index - PointerTouches());
}

bool IsHeld(Key key) {
    return state.keys.Held(key);
}
bool WasPressed(Key key) {
    return state.keys.Changed(key) && IsHeld(key);
}
bool WasReleased(Key key) {
    return state.keys.Changed(key) && !IsHeld(key);
}
bool ConsumePress(Key key) {
    if (!WasPressed(key)) return false;
    // Makes the key look held since the last frame: WasPressed turns false while IsHeld stays
    // true. The next BeginFrame overwrites this bit.
    state.keys.before[static_cast<size_t>(key)] = true;
    return true;
}
bool AnyKeyPressed() {
    return (state.keys.now & ~state.keys.before).any();
}

bool AnyActivity() {
    // Letting go of a key does not count by itself, but letting go of the pointer does, through
    // TouchCount.
    return state.keys.now.any() || state.buttons.now.any() || TouchCount() > 0 || MouseDelta() != Vec2(0) ||
           Wheel() != Vec2(0);
}

Vec3 Acceleration() {
    return state.acceleration;
}
bool HasGyroscope() {
    return state.rotationRate.has_value();
}
Vec3 RotationRate() {
    return state.rotationRate.value_or(Vec3(0));
}

}  // namespace Input

namespace InputFeed {

void MovePointer(Vec2 position) {
    state.reports.push_back({Report::Kind::Move, 0, false, position});
}
void SetButton(MouseButton button, bool down) {
    state.reports.push_back({Report::Kind::Button, static_cast<int>(button), down});
}
void TurnWheel(Vec2 notches) {
    state.pendingWheel += notches;
}

void SetKey(Key key, bool down) {
    // The range is checked here because Apply indexes the bitset with the code unchecked.
    if (static_cast<size_t>(key) < kKeyCount) state.reports.push_back({Report::Kind::Key, static_cast<int>(key), down});
}

void SetFinger(int64_t finger, Vec2 position, bool down) {
    // A new finger becomes the pointer only when no other touch is left. If the pointer's finger
    // lifts while a second one stays, the second does not take over.
    const bool lands = down && !state.pointerFinger && state.otherTouches.empty();
    if (lands) state.pointerFinger = finger;
    if (state.pointerFinger != finger) {
        constexpr int64_t kIdMask = 0xffff;
        // Masking keeps the number within an int, and adding 1 keeps it off 0, the pointer's
        // number: finger 7 becomes 8.
        state.reports.push_back({Report::Kind::OtherFinger, static_cast<int>(finger & kIdMask) + 1, down, position});
        return;
    }
    MovePointer(position);
    // The button follows the position, so the edge is seen at the finger's place. A finger that
    // merely moves sends no button.
    if (lands || !down) SetButton(MouseButton::Left, down);
    if (!down) state.pointerFinger.reset();
}

void SetAcceleration(Vec3 acceleration) {
    state.acceleration = acceleration;
}
void SetRotationRate(Vec3 rate) {
    state.rotationRate = rate;
}

void ReleaseAll() {
    // Forgotten at once, whereas buttons, keys and touches are let go when the queue reaches the
    // report.
    state.pointerFinger.reset();
    state.reports.push_back({Report::Kind::ReleaseAll});
}

}  // namespace InputFeed

}  // namespace engine
