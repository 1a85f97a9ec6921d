#pragma once

#include "minigames/padlock/Padlock.h"

namespace game {

/// The school gate's padlock. The save keeps its numbers; its clues are the street's four mailboxes, and opening it
/// before they are all done earns the achievement for solving without clues.
class SchoolGatePadlock : public Padlock {
public:
    static void Describe(Type<SchoolGatePadlock>& type) { type.Base<Padlock>(); }

    /// Shows the saved numbers, without opening even if they are right.
    void Activate() override;
    /// Saves the numbers.
    void ChangedDial() override;

protected:
    void Opened() override;
};

}  // namespace game
