#pragma once

#include <cstdint>

namespace engine {

/// The frame clock, in seconds. Scaled time stands still while the game is paused.
class Time {
public:
    static float Delta() { return delta_; }
    static float UnscaledDelta() { return unscaledDelta_; }
    static double Now() { return now_; }
    static double UnscaledNow() { return unscaledNow_; }
    static int64_t FrameCount() { return frame_; }
    static float Scale() { return scale_; }
    /// Takes effect from the next frame.
    static void SetScale(float scale) { scale_ = scale > 0 ? scale : 0; }

    static void Advance(float seconds) {
        unscaledDelta_ = seconds;
        delta_ = seconds * scale_;
        unscaledNow_ += unscaledDelta_;
        now_ += delta_;
        ++frame_;
    }

private:
    static inline float delta_ = 0, unscaledDelta_ = 0, scale_ = 1;
    static inline double now_ = 0, unscaledNow_ = 0;
    static inline int64_t frame_ = 0;
};

}  // namespace engine
