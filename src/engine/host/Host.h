#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/base/Math.h"

union SDL_Event;

namespace engine {

class Window;

/// How a program wants its window, its folders and its clock.
struct HostOptions {
    std::string title;
    /// Of the folders for saves and settings.
    std::string folderName;
    /// When set, holds saves and settings both, in place of the standard folders.
    std::string dataDir;
    IVec2 size{1280, 720};
    bool fullscreen = false;
    /// Draws as fast as it can, without sound.
    bool benchmark = false;
};

/// Finds the assets, chooses the folders, reads the settings and fixes the screen size. Throws when it cannot.
void PrepareRun(const HostOptions& options);

/// The program around the game: window, sound device and frame loop. Shuts the game down when it goes.
class Host {
public:
    /// Throws, with one clear line, when the game cannot run here.
    explicit Host(const HostOptions& options);
    ~Host();

    /// Runs one frame. False once the player or the game has asked to quit.
    bool Step();

private:
    using Clock = std::chrono::steady_clock;

    void Handle(const SDL_Event& event);
    void SetFocus(bool focused);
    void SetPaused(bool paused);
    float AwaitFrame();

    std::unique_ptr<Window> window_;
    Clock::time_point frameBegan_;
    bool benchmark_;
    /// Since the picture last changed or the player last did anything.
    int restingFrames_ = 0;
    /// Whether the last frame only carried on the ambient motion of a scene left alone.
    bool isAmbient_ = false;
    Clock::time_point lastInput_;
    bool focused_ = true;
    bool paused_ = false;
    bool keepsAwake_ = true;
    bool presentedLast_ = false;
};

}  // namespace engine
