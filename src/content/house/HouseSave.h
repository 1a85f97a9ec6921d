#pragma once

#include "core/save/SaveManager.h"

namespace game {

/// The story flags of the house in the loaded slot.
inline SaveDataHouse& HouseSave() {
    return SaveManager::Instance()->Slot().house;
}

}  // namespace game
