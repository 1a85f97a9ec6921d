/*
 * Drives the game one fixed step at a time and feeds it pointer, button and key input. Everything
 * that takes time comes down to RunFrame, which counts the frame and throws once an error has been
 * logged; only Shot steps by itself. WaitFor turns a changing aim into a steady point, which
 * Press, GlideTo and Release then use.
 */
#include "Player.h"

#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Frame.h"
#include "engine/ui/EventSystem.h"

namespace autoplay {

Player::Player(std::filesystem::path shotFolder)
    : shotFolder_(std::move(shotFolder)), stepper_([] { Frame::Step(kFrameTime, &Renderer::SkipFrame); }) {
    // The context exists only when there is a folder, and Shot goes by it to decide whether to
    // draw.
    if (shotFolder_.empty()) return;
    std::filesystem::create_directories(shotFolder_);
    context_ = std::make_unique<OffscreenContext>(Screen::Width(), Screen::Height());
}

Player::~Player() {
    Frame::Shutdown();
}

void Player::RunFrame() {
    stepper_();
    ++framesPlayed_;
    if (Log::ErrorCount() > 0) throw std::runtime_error("an error was logged");
}

void Player::Wait(float seconds) {
    // Rounds to whole frames: 0.1 seconds are three frames, and less than half a frame is none.
    for (int frames = RoundToInt(seconds / kFrameTime); frames > 0; --frames) RunFrame();
}

void Player::WaitUntil(const std::string& wanted, const std::function<bool()>& holds, float patience) {
    // The condition is checked before the first frame, so one that already holds costs no time.
    for (float waited = 0; !holds(); waited += kFrameTime) {
        if (waited > patience) throw std::runtime_error("gave up waiting for " + wanted);
        RunFrame();
    }
}

Vec2 Player::WaitFor(const std::string& wanted, const Aim& aim) {
    constexpr float kBetweenLooks = 0.1f;
    constexpr float kSteadyPixels = 4;
    std::optional<Vec2> before;
    for (float waited = 0; waited < kPatience; waited += kBetweenLooks) {
        const std::optional<Vec2> now = aim();
        // Needs two looks a tenth of a second apart that differ by less than four pixels, so a
        // place still sliding is not returned.
        if (now && before && glm::distance(*now, *before) < kSteadyPixels) return *now;
        before = now;
        // No item of the tile can be found while the pointer rests on the interface.
        if (!now && !Input::IsHeld() && EventSystem::IsPointerOverInterface()) InputFeed::MovePointer({1, 1});
        Wait(kBetweenLooks);
    }
    throw std::runtime_error("could not reach " + wanted);
}

void Player::Press(Vec2 point, MouseButton button) {
    InputFeed::MovePointer(point);
    // Lets the game see the pointer at the point before the button goes down.
    RunFrame();
    InputFeed::SetButton(button, true);
    RunFrame();
}

void Player::GlideTo(Vec2 point, float seconds) {
    const Vec2 from = Input::MousePosition();
    // At least one frame, so that even a glide of no length reaches its end.
    const int frames = std::max(1, RoundToInt(seconds / kFrameTime));
    for (int frame = 1; frame <= frames; ++frame) {
        InputFeed::MovePointer(Lerp(from, point, static_cast<float>(frame) / frames));
        RunFrame();
    }
}

void Player::Release(MouseButton button) {
    InputFeed::SetButton(button, false);
    RunFrame();
    RunFrame();
}

void Player::Tap(Vec2 point, MouseButton button) {
    Press(point, button);
    Release(button);
}

void Player::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    GlideTo(to, seconds);
    Wait(0.1f);
    Release();
}

void Player::Hit(Key key) {
    // The key is down for one frame and up for the next, so each hit is complete on return.
    for (const bool down : {true, false}) {
        InputFeed::SetKey(key, down);
        RunFrame();
    }
}

// Runs one frame that is not added to framesPlayed_.
void Player::Shot(const std::string& name) {
    // The frame passes whether it is drawn or not, so that a run goes the same way with and without pictures.
    if (!context_) return stepper_();
    Frame::Step(kFrameTime, [&] {
        Renderer::DrawFrame(context_->Area());
        Renderer::SaveScreenshot(shotFolder_ / (name + ".png"));
    });
}

}  // namespace autoplay
