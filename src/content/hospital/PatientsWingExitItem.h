#pragma once

#include "items/variants/HiddenPortalItem.h"

namespace game {

/// The way from the wing's ground floor back into the main hall.
class PatientsWingExitItem : public HiddenPortalItem {
public:
    static void Describe(Type<PatientsWingExitItem>& type);

    void ExitPatientWing();
    std::shared_ptr<TileData> GetDestination() override;
    bool IsArrowVisible() override;
};

}  // namespace game
