#pragma once

#include <cstddef>

/// A lossy codec errs differently at the two ends of a file, which would click. So a loop's file runs on into a copy of
/// its own beginning, and whoever plays it fades from that copy into the real beginning.
namespace engine::LoopSeam {

inline constexpr size_t kFrames = 1024;

inline float Blend(float copy, float beginning, size_t frame) {
    return copy + (beginning - copy) * static_cast<float>(frame) / kFrames;
}

}  // namespace engine::LoopSeam
