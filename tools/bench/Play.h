#pragma once

#include <string>

namespace bench {

struct PlayOptions {
    std::string script;
    int games = 1;
    int drawEvery = 1;
};

/// Plays a script in a window and with sound, at a fixed time step, and prints the longest frames, the time that the
/// game's logic takes and the memory in use.
int Play(const PlayOptions& options);

}  // namespace bench
