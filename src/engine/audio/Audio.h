#pragma once

#include <filesystem>
#include <span>

#include "engine/audio/SoundInstance.h"
#include "engine/base/Event.h"

/// Where sound goes. Until an output is opened nothing is heard, but instances play and end by the frame clock.
/// Frame::Shutdown frees every instance, closes the output and forgets what tests have defined.
namespace engine::Audio {

inline constexpr int kSampleRate = 44100;

/// Opens the system's sound device. Without one it warns and answers false.
bool OpenDevice();
/// Mixes into memory instead, as far as Mix asks.
bool OpenLoopback();
/// Fills `samples` with what comes next on the loopback output, left and right in turn.
void Mix(std::span<float> samples);

bool HasEvent(const std::string& path);
/// The paths of the instances that have been started and have not been stopped or ended, oldest first.
std::vector<std::string> Playing();
/// Raised with the path whenever an instance starts.
Event<const std::string&>& Started();

/// For tests: adds or hides an event with a silent one.
void Define(const std::string& path, float seconds, bool loops = false,
            const std::vector<std::string>& parameters = {});
/// For tests: plays the sounds baked into another folder than the game's.
void UseFolder(const std::filesystem::path& folder);

}  // namespace engine::Audio
