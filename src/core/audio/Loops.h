#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Sound loops that last for a visit to a tile. Both calls go by what is really playing, so they stay right when the
/// story has moved on since the arrival, or a drag has run back.
namespace Loops {

inline constexpr float kVisitFadeTime = 1;

/// Does nothing for an empty path or one that is playing.
void Start(const std::string& path, float fadeInTime = kVisitFadeTime);
/// Does nothing for a path that is not playing.
void Stop(const std::string& path, float fadeOutTime = kVisitFadeTime);

}  // namespace Loops

}  // namespace game
