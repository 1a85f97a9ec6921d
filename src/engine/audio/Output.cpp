#include "engine/audio/Output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdlib>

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

/// OpenAL reports every back end that it tries and fails; one warning of our own is enough.
void QuietenLibrary() {
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
}

}  // namespace

std::unique_ptr<Output> Output::OpenDevice() {
    QuietenLibrary();
    return OpenAlOutput::On(alcOpenDevice(nullptr), nullptr, /*loopback=*/false);
}

std::unique_ptr<Output> Output::OpenLoopback() {
    QuietenLibrary();
    constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                  ALC_STEREO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY,
                                  Audio::kSampleRate,
                                  0};
    return OpenAlOutput::On(alcLoopbackOpenDeviceSOFT(nullptr), kFormat, /*loopback=*/true);
}

}  // namespace engine
