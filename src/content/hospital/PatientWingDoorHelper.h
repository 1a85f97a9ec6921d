#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Which rooms of the patient wing the player has been through. It reads and writes the save's table alone.
class PatientWingDoorHelper {
public:
    /// Nothing happens for a number that the save's table does not hold.
    static void MarkAsEntered(int number);
    static bool HasAlreadyEntered(int number);
};

}  // namespace game
