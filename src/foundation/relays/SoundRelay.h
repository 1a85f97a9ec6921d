#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Base of the relays through which a clip plays sounds, by their index in a list.
class SoundRelay : public Component {
public:
    static void Describe(Type<SoundRelay>& type);

    void PlaySFX(int pathIndex);
    void StartLoopingSFX(int pathIndex);
    void StopLoopingSFX(int pathIndex);

    std::vector<std::string> AudioPaths;
};

}  // namespace game
