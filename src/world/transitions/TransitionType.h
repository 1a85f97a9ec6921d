#pragma once

namespace game {

/// How one tile gives way to the next.
enum class TransitionType {
    DEFAULT,
    ASCEND,
    DESCEND,
    DIRECTION,
    CROSSUP,
    CROSSDOWN,
    FADEOUTIN,
    FADEOUTEPIGRAPH,
    FADEOUTINFAST,
    SHIFTEDTRANSITION,
    DRAGDIRECTION,
    WATERVIGNETTE,
};

}  // namespace game
