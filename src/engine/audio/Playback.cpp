/*
 * Runs one sound on a clock of its own and drives a Stream when there is something to hear. Start
 * picks a take and resets clock and fade; Step moves them on, feeds the stream and stops the
 * playback at its end. Without a stream, the take's length alone decides the end. Volume, fade and
 * parameter meet in ApplyGains, which has to run after a change to any of them.
 */
#include "engine/audio/Playback.h"

#include "engine/base/Log.h"

namespace engine {

Playback::Playback(std::string path, std::shared_ptr<SoundEvent> event)
    : path_(std::move(path)), event_(std::move(event)) {
    for (const std::string& name : event_->parameters) parameters_[name] = 0;
}

float Playback::Parameter(const std::string& name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? 0 : found->second;
}

void Playback::Start(const std::optional<std::filesystem::path>& folder) {
    // The count lies in the shared event, so its instances go round the takes together: with 3
    // takes, starts play 0, 1, 2, 0. There must be at least one take, which SoundCatalogue::Find
    // sees to.
    take_ = &event_->takes[event_->timesStarted++ % event_->takes.size()];
    state_ = PlaybackState::Playing;
    position_ = 0;
    fade_ = 1;
    stream_.reset();
    if (!folder || take_->files.empty()) return;

    std::vector<std::filesystem::path> files;
    for (const std::string& file : take_->files) files.push_back(*folder / file);
    try {
        stream_ = std::make_unique<Stream>(files, event_->loops);
    } catch (const std::runtime_error& failure) {
        Log::Warning("{} stays silent: {}", path_, failure.what());
        return;
    }
    // Gains and pause go in before Feed, which starts the sources unless the stream is paused.
    ApplyGains();
    stream_->SetPaused(paused_);
    stream_->Feed();
}

void Playback::Stop(StopMode mode) {
    const bool fades =
        mode == StopMode::AllowFadeOut && state_ != PlaybackState::Stopped && !paused_ && event_->release > 0;
    state_ = fades ? PlaybackState::Stopping : PlaybackState::Stopped;
    if (fades) return;
    position_ = 0;
    stream_.reset();
}

void Playback::SetVolume(float volume) {
    // A NaN compares false and so becomes 0, like a negative volume.
    volume_ = volume > 0 ? volume : 0;
    ApplyGains();
}

void Playback::SetPaused(bool paused) {
    paused_ = paused;
    if (stream_) stream_->SetPaused(paused);
}

void Playback::SetParameter(const std::string& name, float value) {
    const auto found = parameters_.find(name);
    if (found == parameters_.end()) return;
    found->second = value > 0 ? Clamp01(value) : 0;
    ApplyGains();
}

void Playback::Step(float seconds) {
    // A pause holds a playing sound only. A release that has begun runs on, so the stop still
    // comes.
    if (state_ == PlaybackState::Stopped || (paused_ && state_ == PlaybackState::Playing)) return;
    position_ += seconds;
    const bool overdue = position_ >= take_->seconds;
    // With a take of 10 seconds, a loop at 10.5 goes back to 0.5, while a sound that does not loop
    // rests at 10.
    if (overdue)
        position_ = event_->loops && take_->seconds > 0 ? std::fmod(position_, take_->seconds) : take_->seconds;
    if (state_ == PlaybackState::Stopping) {
        // Stop enters this state only with a release above 0, so the division holds. With a
        // release of 2 seconds, a step of 0.5 takes off 0.25.
        fade_ = std::max(fade_ - seconds / event_->release, 0.0f);
        ApplyGains();
    }
    // A stream ends when its buffers have been heard, whatever the clock says.
    const bool ended = stream_ ? !stream_->Feed() : overdue && !event_->loops;
    if (ended || fade_ <= 0) Stop(StopMode::Immediate);
}

void Playback::ApplyGains() {
    if (!stream_) return;
    const float parameter = event_->parameters.empty() ? 0 : Parameter(event_->parameters.front());
    for (size_t stem = 0; stem < take_->files.size(); ++stem) {
        // The fade is squared, so halfway through it leaves a quarter of the gain.
        stream_->SetGain(stem, volume_ * fade_ * fade_ * event_->StemGain(stem, parameter));
    }
}

}  // namespace engine
