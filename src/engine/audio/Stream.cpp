#include "engine/audio/Stream.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/audio/LoopSeam.h"

namespace engine {
namespace {

constexpr int kChannels = 2;
constexpr sf_count_t kBufferFrames = 4096;
constexpr ALint kBuffers = 22;
/// The ring is filled over several frames, so that starting a sound does not cost one.
constexpr ALint kBuffersPerFeed = 5;

}  // namespace

/// One file on one OpenAL source, with a ring of buffers between them.
class Stream::Stem {
public:
    Stem(const std::filesystem::path& path, bool loops)
        : file_(sf_open(path.c_str(), SFM_READ, &info_), sf_close), loops_(loops) {
        if (!file_ || info_.channels != kChannels) throw std::runtime_error("cannot play " + path.string());
        alGetError();
        alGenSources(1, &source_);
        if (alGetError() != AL_NO_ERROR) throw std::runtime_error("too many sounds at once");
        alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alGenBuffers(kBuffers, buffers_.data());
    }

    ~Stem() {
        alDeleteSources(1, &source_);
        alDeleteBuffers(kBuffers, buffers_.data());
    }

    ALuint Source() const { return source_; }
    ALint Ask(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source_, property, &value);
        return value;
    }

    void DropHeard(ALint count) {
        std::array<ALuint, kBuffers> heard{};
        alSourceUnqueueBuffers(source_, count, heard.data());
    }

    void Fill() {
        std::array<float, kBufferFrames * kChannels> samples;
        const ALint room = kBuffers - Ask(AL_BUFFERS_QUEUED);
        for (ALint due = std::min(room, kBuffersPerFeed); due > 0; --due) {
            const sf_count_t frames = Decode(samples.data());
            if (frames <= 0) return;
            const ALuint buffer = buffers_[nextBuffer_++ % kBuffers];
            alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, samples.data(),
                         static_cast<ALsizei>(frames * kChannels * sizeof(float)), info_.samplerate);
            alSourceQueueBuffers(source_, 1, &buffer);
        }
    }

private:
    /// Gives up to kBufferFrames; 0 at the end.
    sf_count_t Decode(float* samples) {
        constexpr sf_count_t kSeam = LoopSeam::kFrames;
        const sf_count_t left = info_.frames - (loops_ ? kSeam : 0) - position_;
        if (left > 0 || !loops_) {
            const sf_count_t frames = sf_readf_float(file_.get(), samples, std::min(left, kBufferFrames));
            position_ += frames;
            return frames;
        }
        std::array<float, kSeam * kChannels> copy{};
        sf_readf_float(file_.get(), copy.data(), kSeam);
        sf_seek(file_.get(), 0, SEEK_SET);
        position_ = sf_readf_float(file_.get(), samples, kSeam);
        for (size_t i = 0; i < copy.size(); ++i) samples[i] = LoopSeam::Blend(copy[i], samples[i], i / kChannels);
        return position_;
    }

    SF_INFO info_{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file_;
    bool loops_;
    sf_count_t position_ = 0;
    ALuint source_ = 0;
    std::array<ALuint, kBuffers> buffers_{};
    size_t nextBuffer_ = 0;
};

Stream::Stream(const std::vector<std::filesystem::path>& files, bool loops) {
    for (const auto& file : files) {
        sources_.push_back(stems_.emplace_back(std::make_unique<Stem>(file, loops))->Source());
    }
}

Stream::~Stream() = default;

void Stream::SetGain(size_t stem, float gain) {
    alSourcef(sources_[stem], AL_GAIN, gain);
}

void Stream::SetPaused(bool paused) {
    paused_ = paused;
    if (paused) alSourcePausev(static_cast<ALsizei>(sources_.size()), sources_.data());
}

bool Stream::Feed() {
    // Every stem drops and queues alike, so that they also start again alike. One that has run dry counts all its
    // buffers as heard, and the others are then no further than a moment from their own end.
    const bool playing =
        std::ranges::all_of(stems_, [](const auto& stem) { return stem->Ask(AL_SOURCE_STATE) == AL_PLAYING; });
    const bool dry =
        std::ranges::any_of(stems_, [](const auto& stem) { return stem->Ask(AL_SOURCE_STATE) == AL_STOPPED; });
    const auto count = static_cast<ALsizei>(sources_.size());
    if (dry) alSourceStopv(count, sources_.data());

    ALint heard = kBuffers;
    for (const auto& stem : stems_) heard = std::min(heard, stem->Ask(AL_BUFFERS_PROCESSED));
    for (const auto& stem : stems_) stem->DropHeard(heard);
    if (dry) alSourceRewindv(count, sources_.data());
    for (const auto& stem : stems_) stem->Fill();

    if (stems_.empty() || stems_.front()->Ask(AL_BUFFERS_QUEUED) == 0) return false;
    if (!playing && !paused_) alSourcePlayv(count, sources_.data());
    return true;
}

}  // namespace engine
