#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

template <class Job>
class JobThread;

/// Plays stereo files of equal length in step, decoding two seconds ahead of what is heard.
class Stream {
public:
    /// Silent until the first Feed. Throws when a file cannot be read or the output has no voice left.
    Stream(const std::vector<std::filesystem::path>& files, bool loops);
    ~Stream();

    void SetGain(size_t stem, float gain);
    void SetPaused(bool paused);
    /// Call every frame. Decodes what is due, and starts again where it was if a long frame has let it run dry.
    /// False once everything has been heard.
    bool Feed();

private:
    class Decoder;
    class Stem;

    /// Decoding is most of what sound costs a frame, so one thread of its own does it between frames.
    static JobThread<Decoder>& DecodingThread();

    std::vector<std::unique_ptr<Stem>> stems_;
    std::vector<unsigned> sources_;
    bool paused_ = false;
};

}  // namespace engine
