#include "engine/audio/Stream.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/audio/LoopSeam.h"
#include "engine/base/JobThread.h"

namespace engine {
namespace {

constexpr int kChannels = 2;
constexpr sf_count_t kBufferFrames = 4096;
constexpr ALint kBuffers = 22;
/// The ring is filled over several frames, so that starting a sound does not cost one.
constexpr ALint kBuffersPerFeed = 5;

}  // namespace

/// Reads one file in order, a buffer at a time, ahead of need on the decoding thread. Whichever thread comes to the
/// next buffer decodes it, so the buffers are the same, in the same order, however far ahead that thread has got.
class Stream::Decoder {
public:
    using Buffer = std::vector<float>;
    struct Decoded {
        Buffer samples;
        /// 0 at the end.
        sf_count_t frames = 0;
    };

    Decoder(const std::filesystem::path& path, bool loops)
        : file_(sf_open(path.c_str(), SFM_READ, &info_), sf_close), loops_(loops) {}

    bool IsOpen() const { return file_ != nullptr; }
    const SF_INFO& Info() const { return info_; }

    /// The next buffer. Its samples go back by GiveBack once they are queued.
    Decoded Take() {
        if (auto ready = TakeReady()) return std::move(*ready);
        const std::scoped_lock reading(reading_);
        // The decoding thread may have finished one meanwhile.
        if (auto ready = TakeReady()) return std::move(*ready);
        Decoded next = DecodeOne();
        if (next.frames <= 0) Keep({{}, next.frames});
        return next;
    }

    void GiveBack(Buffer samples) {
        const std::scoped_lock lock(mutex_);
        spare_.push_back(std::move(samples));
    }

    /// Decodes what the next feed may ask for. For the decoding thread.
    void WorkAhead() {
        while (true) {
            const std::scoped_lock reading(reading_);
            {
                const std::scoped_lock lock(mutex_);
                if (ready_.size() >= kBuffersPerFeed || (!ready_.empty() && ready_.back().frames <= 0)) return;
            }
            Keep(DecodeOne());
        }
    }

private:
    std::optional<Decoded> TakeReady() {
        const std::scoped_lock lock(mutex_);
        if (ready_.empty()) return std::nullopt;
        // The end stays, since reading on past it meets it again.
        if (ready_.front().frames <= 0) return Decoded{{}, ready_.front().frames};
        Decoded next = std::move(ready_.front());
        ready_.pop_front();
        return next;
    }

    void Keep(Decoded decoded) {
        const std::scoped_lock lock(mutex_);
        ready_.push_back(std::move(decoded));
    }

    /// Under reading_.
    Decoded DecodeOne() {
        Decoded next;
        {
            const std::scoped_lock lock(mutex_);
            if (!spare_.empty()) {
                next.samples = std::move(spare_.back());
                spare_.pop_back();
            }
        }
        next.samples.resize(kBufferFrames * kChannels);
        next.frames = Decode(next.samples.data());
        return next;
    }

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

    /// Held while the file is read, which only one thread does at a time.
    std::mutex reading_;
    SF_INFO info_{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file_;
    bool loops_;
    sf_count_t position_ = 0;

    /// Over what is decoded and what is spare.
    std::mutex mutex_;
    std::deque<Decoded> ready_;
    std::vector<Buffer> spare_;
};

JobThread<Stream::Decoder>& Stream::DecodingThread() {
    // Never freed: a program may exit while it decodes.
    static auto* thread =
        new JobThread<Decoder>(JobThread<Decoder>::Order::OldestFirst, [](Decoder& decoder) { decoder.WorkAhead(); });
    return *thread;
}

/// One file on one OpenAL source, with a ring of buffers between them.
class Stream::Stem {
public:
    Stem(const std::filesystem::path& path, bool loops) : decoder_(std::make_shared<Decoder>(path, loops)) {
        if (!decoder_->IsOpen() || decoder_->Info().channels != kChannels)
            throw std::runtime_error("cannot play " + path.string());
        alGetError();
        alGenSources(1, &source_);
        if (alGetError() != AL_NO_ERROR) throw std::runtime_error("too many sounds at once");
        alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alGenBuffers(kBuffers, buffers_.data());
        // While the other stems open and this thread fills the earlier ones.
        DecodingThread().Add(decoder_);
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
        const ALint room = kBuffers - Ask(AL_BUFFERS_QUEUED);
        ALint queued = 0;
        for (ALint due = std::min(room, kBuffersPerFeed); due > 0; --due, ++queued) {
            Decoder::Decoded next = decoder_->Take();
            if (next.frames <= 0) break;
            const ALuint buffer = buffers_[nextBuffer_++ % kBuffers];
            alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, next.samples.data(),
                         static_cast<ALsizei>(next.frames * kChannels * sizeof(float)), decoder_->Info().samplerate);
            alSourceQueueBuffers(source_, 1, &buffer);
            decoder_->GiveBack(std::move(next.samples));
        }
        if (queued > 0) DecodingThread().Add(decoder_);
    }

private:
    std::shared_ptr<Decoder> decoder_;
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
