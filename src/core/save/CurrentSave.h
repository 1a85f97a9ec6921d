#pragma once

#include "core/save/SaveManager.h"

namespace game {

/// The loaded slot, and the story flags of its areas. They throw while no slot is loaded.
inline SaveData& CurrentSave() {
    return SaveManager::Instance()->Slot();
}

inline SaveDataHouse& HouseSave() {
    return CurrentSave().house;
}

inline SaveDataApartments& ApartmentsSave() {
    return CurrentSave().apartments;
}

inline SaveDataSuburbs& SuburbsSave() {
    return CurrentSave().suburbs;
}

inline SaveDataHospital& HospitalSave() {
    return CurrentSave().hospital;
}

inline SaveDataTreehouse& TreehouseSave() {
    return CurrentSave().treehouse;
}

}  // namespace game
