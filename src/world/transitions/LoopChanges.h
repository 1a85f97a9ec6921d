#pragma once

#include "foundation/Prelude.h"

namespace game {

/// The sound loops that some piece of code started and stopped, so that a drag that runs back can take it back.
class LoopChanges {
public:
    static LoopChanges During(const Action& change);

    void Undo() const;

private:
    std::vector<std::string> started;
    std::vector<std::string> stopped;
};

}  // namespace game
