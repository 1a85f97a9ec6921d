#include "engine/audio/Output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/Audio.h"

namespace engine {
namespace {

class OpenAlOutput final : public Output {
public:
    /// Takes over the device, which may be null.
    static std::unique_ptr<Output> On(ALCdevice* device, const ALCint* attributes, bool loopback) {
        if (!device) return nullptr;
        ALCcontext* context = alcCreateContext(device, attributes);
        if (!context) {
            alcCloseDevice(device);
            return nullptr;
        }
        alcMakeContextCurrent(context);
        return std::make_unique<OpenAlOutput>(device, context, loopback);
    }

    OpenAlOutput(ALCdevice* device, ALCcontext* context, bool loopback)
        : device_(device), context_(context), loopback_(loopback) {}

    ~OpenAlOutput() override {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    void Mix(std::span<float> samples) override {
        if (loopback_) alcRenderSamplesSOFT(device_, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
    }

private:
    ALCdevice* device_;
    ALCcontext* context_;
    bool loopback_;
};

/// While it lives, nothing reaches the standard error stream. OpenAL and its back ends print a screenful there for
/// every device that they try in vain, where one warning of our own is enough.
class Hush {
public:
    Hush() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    Hush(const Hush&) = delete;
    ~Hush() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_ = dup(STDERR_FILENO);
};

}  // namespace

std::unique_ptr<Output> Output::OpenDevice() {
    const Hush hush;
    // Sounds play dry, so no voice needs the effect sends that OpenAL would otherwise set aside for each.
    constexpr ALCint kAttributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    return OpenAlOutput::On(alcOpenDevice(nullptr), kAttributes, /*loopback=*/false);
}

std::unique_ptr<Output> Output::OpenLoopback() {
    const Hush hush;
    constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                  ALC_STEREO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY,
                                  Audio::kSampleRate,
                                  ALC_MAX_AUXILIARY_SENDS,
                                  0,
                                  0};
    return OpenAlOutput::On(alcLoopbackOpenDeviceSOFT(nullptr), kFormat, /*loopback=*/true);
}

}  // namespace engine
