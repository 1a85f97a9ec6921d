#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/Prelude.h"

namespace game {

/// What the menus show of a slot. A slot without a location is empty.
struct SaveFileData {
    static void Describe(Type<SaveFileData>& type);

    std::string fileName;
    std::string dateLastSave;
    std::string location;
    bool isCompleted = false;
};

/// The index of the save slots.
struct SaveFiles {
    static constexpr int kSlotCount = 5;

    static void Describe(Type<SaveFiles>& type);

    int lastFileIndex = -1;
    std::vector<std::shared_ptr<SaveFileData>> fileData = std::vector<std::shared_ptr<SaveFileData>>(kSlotCount);
    std::string LastLanguage;  ///< Unused, like the volumes: these live in the preferences.
    float MusicVolume = 1;
    float SFXVolume = 1;
};

}  // namespace game
