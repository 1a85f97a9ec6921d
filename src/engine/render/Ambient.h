#pragma once

#include "engine/base/Color.h"

namespace engine {

enum class AmbientMode {
    Hemisphere,  ///< The colour from above, and a dimmer, warmer bounce from below.
    Flat,        ///< The colour from all sides.
};

/// The light that comes from everywhere, shared by all cameras. Like all light, its colour is linear.
struct Ambient {
    static Ambient& Current() {
        static Ambient ambient;
        return ambient;
    }

    AmbientMode mode = AmbientMode::Hemisphere;
    Color color{0.42f, 0.46f, 0.58f, 1};
    float intensity = 1;
};

}  // namespace engine
