/*
 * Renders notes to a stereo signal with FluidSynth. Play turns the notes into messages sorted by
 * frame, then alternates between rendering up to a message and sending it, and at the end lets the
 * releases ring out. The synthesiser is created by the first Play and kept, so each call starts by
 * clearing what an earlier one left in the channels.
 */
#include "Orchestra.h"

#include <fluidsynth.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <stdexcept>

namespace baker {
namespace {

constexpr double kRingOut = 3.5;
// FluidSynth counts MIDI channels in sixteens. The 33rd note shares its channel with the first.
constexpr int kChannels = 32;
constexpr int kExpressionController = 11;
constexpr double kSwellStep = 0.02;

constexpr auto kInstruments = std::to_array<Instrument>({
    {"piano", 0},       {"electric-piano", 4}, {"celesta", 8},        {"glockenspiel", 9}, {"music-box", 10},
    {"vibraphone", 11}, {"marimba", 12},       {"tubular-bells", 14}, {"organ", 19},       {"accordion", 21},
    {"guitar", 24},     {"upright-bass", 32},  {"violin", 40},        {"viola", 41},       {"cello", 42},
    {"contrabass", 43}, {"pizzicato", 45},     {"harp", 46},          {"strings", 49},     {"choir", 52},
    {"horn", 60},       {"oboe", 68},          {"clarinet", 71},      {"flute", 73},       {"kalimba", 108},
});

struct Message {
    enum class Kind { NoteOff, Expression, NoteOn };

    size_t frame;
    Kind kind;
    int channel;
    int key;
    int value;
};

/// Each note takes the next channel, so that it swells alone and a repeated key does not cut the one before.
std::vector<Message> ToMessages(std::span<const Note> notes, bool swell) {
    std::vector<Message> messages;
    int channel = 0;
    for (const Note& note : notes) {
        channel = (channel + 1) % kChannels;
        for (double time = 0; swell && time < note.length; time += kSwellStep) {
            // The arch rises from 0 to 1 and falls back. The power moves its top forward to about
            // 40% of the note, as 0.4 to the power of 0.75 is about 0.5. Expression thus starts at
            // 88 and stays within 127, the highest MIDI value.
            const double arch = std::sin(kPi * std::pow(time / note.length, 0.75));
            messages.push_back(
                {Frames(note.start + time), Message::Kind::Expression, channel, 0, static_cast<int>(88 + 39 * arch)});
        }
        messages.push_back({Frames(note.start), Message::Kind::NoteOn, channel, note.key, note.velocity});
        messages.push_back({Frames(note.start + note.length), Message::Kind::NoteOff, channel, note.key, 0});
    }
    // The sort must be stable: a swell's first Expression shares its frame with the NoteOn but was
    // added before it, so the note starts at the right level.
    std::ranges::stable_sort(messages, {}, &Message::frame);
    return messages;
}

}  // namespace

std::span<const Instrument> Instruments() {
    return kInstruments;
}

struct Orchestra::Synth {
    explicit Synth(const std::string& soundFont) {
        static std::mutex setUp;  // FluidSynth's one-time tables are not built under a lock.
        // Held to the end of the constructor, so workers also load their fonts one after another.
        const std::scoped_lock lock(setUp);
        const char* noDrivers[] = {nullptr};
        // The empty list registers no audio drivers; Play pulls the samples itself with
        // fluid_synth_write_float.
        fluid_audio_driver_register(noDrivers);
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        settings.reset(new_fluid_settings());
        fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(settings.get(), "synth.midi-channels", kChannels);
        fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
        fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
        synth.reset(new_fluid_synth(settings.get()));
        font = fluid_synth_sfload(synth.get(), soundFont.c_str(), /*reset_presets=*/0);
        if (font == FLUID_FAILED) {
            throw std::runtime_error("cannot load the sound font " + soundFont);
        }
    }

    // The settings stand before the synthesiser so that they are destroyed after it, as it uses
    // them until then.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
    int font = 0;
};

Orchestra::Orchestra(std::string soundFont) : soundFont_(std::move(soundFont)) {}

// Defined here because destroying the unique_ptr needs the whole of Synth, which the header only
// declares.
Orchestra::~Orchestra() = default;

Signal Orchestra::Play(int program, std::span<const Note> notes, bool swell) {
    if (!synth_) {
        synth_ = std::make_unique<Synth>(soundFont_);
    }
    fluid_synth_t* synth = synth_->synth.get();
    for (int channel = 0; channel < kChannels; ++channel) {
        fluid_synth_all_sounds_off(synth, channel);
        // FluidSynth keeps the tenth channel for drums by default, while the notes here take every
        // channel in turn.
        fluid_synth_set_channel_type(synth, channel, CHANNEL_TYPE_MELODIC);
        fluid_synth_program_select(synth, channel, synth_->font, 0, program);
        // A swell can leave the expression below full, which would quieten the next call's notes.
        fluid_synth_cc(synth, channel, kExpressionController, 127);
    }

    Signal signal;
    const auto renderUntil = [&](size_t frame) {
        const size_t done = signal.Size();
        if (frame > done) {
            signal.Resize(frame);
            fluid_synth_write_float(synth, static_cast<int>(frame - done), &signal.left[done], 0, 1,
                                    &signal.right[done], 0, 1);
        }
    };
    for (const Message& message : ToMessages(notes, swell)) {
        renderUntil(message.frame);
        switch (message.kind) {
            case Message::Kind::NoteOn: fluid_synth_noteon(synth, message.channel, message.key, message.value); break;
            case Message::Kind::NoteOff: fluid_synth_noteoff(synth, message.channel, message.key); break;
            case Message::Kind::Expression:
                fluid_synth_cc(synth, message.channel, kExpressionController, message.value);
                break;
        }
    }
    // Ending on a whole block leaves nothing in the synthesiser for the next call to hear.
    const auto block = static_cast<size_t>(fluid_synth_get_internal_bufsize(synth));
    // With a block of 64, 1000 frames would be cut to 960. The signal starts empty on each call,
    // so this multiple falls on a block boundary only because the call before ended on one.
    renderUntil((signal.Size() + Frames(kRingOut)) / block * block);
    signal.TrimTail();
    return signal;
}

}  // namespace baker
