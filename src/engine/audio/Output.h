#pragma once

#include <memory>
#include <span>

namespace engine {

/// An open OpenAL device with its context. Streams play on the one opened last and must end before it does.
class Output {
public:
    /// Both give null when it cannot be had.
    static std::unique_ptr<Output> OpenDevice();
    static std::unique_ptr<Output> OpenLoopback();

    virtual ~Output() = default;
    /// Does nothing unless this is a loopback output.
    virtual void Mix(std::span<float> samples) = 0;
};

}  // namespace engine
