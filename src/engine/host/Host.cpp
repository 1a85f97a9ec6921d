#include "engine/host/Host.h"

#include <SDL.h>

#include <random>
#include <thread>

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/host/DesktopOpener.h"
#include "engine/host/Window.h"
#include "engine/host/WindowInput.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Frame.h"
#include "engine/scene/ScenePreparation.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

/// A longer frame slows the game down instead of skipping what happens in it.
constexpr float kLongestFrame = 0.1f;
constexpr int kHiddenFrameRate = 15;
/// The pace once nothing has happened for so many frames, as in the pause menu.
constexpr int kRestingFrameRate = 30;
constexpr int kFramesBeforeRest = 60;
/// The pace of a scene left alone, where only its ambient motion goes on: slow swaying and drifting, which moves about
/// a pixel a frame at this rate. Whatever the player sets going, or whatever comes to an end, has the full rate.
constexpr int kAmbientFrameRate = 15;
constexpr std::chrono::seconds kCalmBeforeAmbient{2};

}  // namespace

void PrepareRun(const HostOptions& options) {
    if (!Assets::Exists("project"))
        throw std::runtime_error("the game's assets are missing from " + Assets::Root().string());
    if (options.dataDir.empty())
        Folders::UseStandard(options.folderName);
    else
        Folders::UseSingle(options.dataDir);
    Settings::Load();
    Screen::SetSize(options.size);
}

Host::Host(const HostOptions& options) : benchmark_(options.benchmark) {
    PrepareRun(options);
    // The workers read it while the window opens, and the sound device opens beside it.
    ScenePreparation::Expect({Scenes::Catalogue().at(0).name});
    {
        std::jthread sound;
        if (!benchmark_) sound = std::jthread([] { Audio::OpenDevice(); });
        window_ = std::make_unique<Window>(options.title, options.size, options.fullscreen, /*vsync=*/!benchmark_);
    }
    if (!benchmark_) {
        Random::Seed(std::random_device()());
        OpenSensors();
    }
    Application::SetUrlOpener(OpenOnDesktop);
    frameBegan_ = Clock::now();
}

Host::~Host() {
    Frame::Shutdown();
}

bool Host::Step() {
    const float seconds = AwaitFrame();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    SetPaused(!window_->IsVisible());

    Frame::Step(seconds, [this] {
        if (paused_) {
            presentedLast_ = false;
            return Renderer::SkipFrame();
        }
        const bool changed = Renderer::DrawFrame(window_->Picture());
        const bool presents = changed || benchmark_;
        // A lone frame, such as the first, is shown at once; one of a run may be shown as the next one begins.
        if (presents && presentedLast_) {
            Renderer::ShowLater([this] { window_->Present(); });
        } else if (presents) {
            window_->Present();
        }
        presentedLast_ = presents;
        restingFrames_ = changed ? 0 : std::min(restingFrames_ + 1, kFramesBeforeRest);
        // A frame in which nothing changed keeps the pace of those before it.
        isAmbient_ = (changed ? Renderer::OnlySceneryMoved() : isAmbient_) &&
                     frameBegan_ - lastInput_ >= kCalmBeforeAmbient && !Tween::IsAnyMoving() &&
                     !Animator::IsAnyPlaying();
    });

    window_->ShowCursor(Application::Cursor());
    if (std::exchange(keepsAwake_, Application::KeepsAwake()) != Application::KeepsAwake()) {
        keepsAwake_ ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
    return !Application::IsQuitting();
}

float Host::AwaitFrame() {
    // Where the driver ignores vsync, this keeps the pace. It aims a little short, so as never to miss a real one.
    const int visibleRate = restingFrames_ == kFramesBeforeRest ? kRestingFrameRate
                            : isAmbient_                        ? kAmbientFrameRate
                                                                : window_->RefreshRate();
    const std::chrono::duration<float> shortest(0.95f / static_cast<float>(paused_ ? kHiddenFrameRate : visibleRate));
    if (!benchmark_ && Clock::now() - frameBegan_ < shortest) {
        Renderer::ShowNow();
        std::this_thread::sleep_for(shortest - (Clock::now() - frameBegan_));
    }
    const Clock::time_point previous = std::exchange(frameBegan_, Clock::now());
    return std::min(std::chrono::duration<float>(frameBegan_ - previous).count(), kLongestFrame);
}

void Host::Handle(const SDL_Event& event) {
    restingFrames_ = 0;
    isAmbient_ = false;
    lastInput_ = Clock::now();
    // SDL also reports SIGINT and SIGTERM as this.
    if (event.type == SDL_QUIT) return Application::Quit();
    if (event.type != SDL_WINDOWEVENT) return FeedInput(event, *window_);
    Renderer::ForgetScreen();
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(true);
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(false);
}

void Host::SetFocus(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    if (!focused) InputFeed::ReleaseAll();
    Frame::NotifyFocus(focused);
    Preferences::Save();
}

void Host::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    Frame::NotifyPause(paused);
    Preferences::Save();
}

}  // namespace engine
