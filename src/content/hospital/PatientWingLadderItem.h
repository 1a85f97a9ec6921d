#pragma once

#include "items/variants/HiddenPortalItem.h"

namespace game {

/// A ladder between two rooms on neighbouring floors. It is climbed by a tap, never offered as a way on.
class PatientWingLadderItem : public HiddenPortalItem {
public:
    static void Describe(Type<PatientWingLadderItem>& type);

    void UseLadder();

    /// Up to the floor above, whose number is one lower.
    bool isUp = true;
};

}  // namespace game
