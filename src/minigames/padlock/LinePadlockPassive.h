#pragma once

#include "foundation/Prelude.h"

namespace game {

/// One peg of the padlock in the world.
class PadlockPegPassive : public Component {
public:
    static void Describe(Type<PadlockPegPassive>& type);

    void UpdateOrientation();

    /// Its place in the save's list.
    int ID = -1;
};

/// The padlock as it hangs in the world: it shuffles the pegs once a game, and shows how they were left.
class LinePadlockPassive : public Component {
public:
    static void Describe(Type<LinePadlockPassive>& type);

    /// Unless they are listed, the pegs are those below it.
    void OnLoaded() override;
    void OnStart() override;
    void UpdatePegs();

    std::vector<Ref<PadlockPegPassive>> Pegs;
};

}  // namespace game
