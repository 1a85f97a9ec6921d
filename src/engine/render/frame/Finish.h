#pragma once

#include "engine/base/Math.h"

namespace engine {

struct PostProfile;

/// Any number of post-processing profiles folded into the few values of one pass.
struct Finish {
    /// Applies `profile` after those already stacked.
    void Stack(const PostProfile& profile);

    bool operator==(const Finish&) const = default;

    Mat4 grade{1};     ///< Of premultiplied sRGB colours.
    Vec4 vignette{0};  ///< Colour and opacity.
    float vignetteStart = 0;
    float grain = 0;
    float fringe = 0;
};

}  // namespace engine
