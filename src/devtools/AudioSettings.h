#pragma once

#include "foundation/Prelude.h"

namespace game {

/// The developer's panel of music parameters.
class AudioSettings : public Component {
public:
    static void Describe(Type<AudioSettings>& type);

    /// Lists the audio manager's music.
    void Init();
    /// Shows the panel exactly while its developer setting is on.
    void Check();

    std::vector<std::string> musicIds;
};

}  // namespace game
