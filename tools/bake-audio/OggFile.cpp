/*
 * Writes stereo signals as Ogg Vorbis and reads them back, in blocks of interleaved samples. For a
 * loop, WriteOgg repeats the first LoopSeam::kFrames frames at the end; ReadOgg has JoinSeam blend
 * that tail into the start and cut it off, which undoes the added length. Failures of the library
 * become exceptions that begin with the file name.
 */
#include "OggFile.h"

#include <sndfile.h>
#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include "engine/audio/LoopSeam.h"

namespace baker {
namespace {

constexpr size_t kBlockFrames = 4096;
constexpr double kQuality = 0.6;

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

SoundFile Open(const std::filesystem::path& file, int mode, SF_INFO& info) {
    SoundFile opened(sf_open(file.c_str(), mode, &info), sf_close);
    if (!opened) {
        throw std::runtime_error(file.string() + ": " + sf_strerror(nullptr));
    }
    return opened;
}

void JoinSeam(Signal& signal) {
    if (signal.Size() < 2 * engine::LoopSeam::kFrames) throw std::runtime_error("is too short to loop");
    // The tail carries on from frame end - 1, so blending it into the start lets the loop's last
    // frame run on into its first.
    const size_t end = signal.Size() - engine::LoopSeam::kFrames;
    for (size_t i = 0; i < engine::LoopSeam::kFrames; ++i) {
        signal.left[i] = engine::LoopSeam::Blend(signal.left[end + i], signal.left[i], i);
        signal.right[i] = engine::LoopSeam::Blend(signal.right[end + i], signal.right[i], i);
    }
    signal.Resize(end);
}

}  // namespace

void WriteOgg(const std::filesystem::path& file, Signal signal, bool loops) {
    for (size_t i = 0; loops && i < engine::LoopSeam::kFrames; ++i) {
        signal.left.push_back(signal.left[i]);
        signal.right.push_back(signal.right[i]);
    }
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = 2;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SoundFile out = Open(file, SFM_WRITE, info);
    double quality = kQuality;
    // The quality must be set before the first samples are written.
    sf_command(out.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    std::array<float, 2 * kBlockFrames> block{};
    for (size_t start = 0; start < signal.Size(); start += kBlockFrames) {
        // The last block may be short: 10000 frames go out as 4096, 4096 and 1808.
        const auto frames = static_cast<sf_count_t>(std::min(kBlockFrames, signal.Size() - start));
        for (sf_count_t i = 0; i < frames; ++i) {
            block[2 * i] = signal.left[start + i];
            block[2 * i + 1] = signal.right[start + i];
        }
        if (sf_writef_float(out.get(), block.data(), frames) != frames) {
            throw std::runtime_error(file.string() + ": " + sf_strerror(out.get()));
        }
    }
    // Closing writes the rest of the file and can fail, which the deleter would ignore. The
    // pointer is released first so that the file is not closed twice.
    if (sf_close(out.release()) != 0) {
        throw std::runtime_error(file.string() + ": cannot finish the file");
    }
}

Signal ReadOgg(const std::filesystem::path& file, bool loops) {
    // libsndfile wants the format field to be zero when it opens such a file for reading.
    SF_INFO info{};
    const SoundFile in = Open(file, SFM_READ, info);
    if (info.channels != 2) {
        throw std::runtime_error(file.string() + ": not stereo");
    }
    Signal signal;
    std::array<float, 2 * kBlockFrames> block{};
    while (const sf_count_t frames = sf_readf_float(in.get(), block.data(), kBlockFrames)) {
        for (sf_count_t i = 0; i < frames; ++i) {
            signal.left.push_back(block[2 * i]);
            signal.right.push_back(block[2 * i + 1]);
        }
    }
    if (loops) JoinSeam(signal);
    return signal;
}

}  // namespace baker
