/*
 * Reads and changes the records inside the loaded slot, in memory only; the files follow at the
 * next save point. Ids and records lie in parallel lists, so Put and Fetch look an id up in one
 * list and use the same position in the other. The methods that work on the slot go through
 * Slot(), which throws when none is loaded, while the static ones work on an item record handed to
 * them.
 */
#include "core/audio/AudioManager.h"
#include "core/save/SaveManager.h"
#include "foundation/helpers/Lists.h"

namespace game {
namespace {

// With ids 7 and 9, putting 9 replaces the value at position 1, while putting 4 appends to both
// lists. Appending to only one would shift later entries against their ids.
template <class Value>
void Put(std::vector<int>& ids, std::vector<Value>& values, int id, Value value) {
    const int index = IndexOf(ids, id);
    if (index >= 0) {
        values.at(index) = std::move(value);
    } else {
        ids.push_back(id);
        values.push_back(std::move(value));
    }
}

// The pointer returned is shared with the list, so changes made through it land in the slot
// without being stored again. A missing id gives null unless `create` is set.
template <class Record>
std::shared_ptr<Record> Fetch(std::vector<int>& ids, std::vector<std::shared_ptr<Record>>& records, int id,
                              bool create) {
    const int index = IndexOf(ids, id);
    if (index >= 0) return records.at(index);
    if (!create) return nullptr;
    ids.push_back(id);
    return records.emplace_back(std::make_shared<Record>());
}

}  // namespace

SaveData& SaveManager::Slot() const {
    if (!currentSaveData) throw std::logic_error("No save slot is loaded");
    return *currentSaveData;
}

std::shared_ptr<SaveDataTile> SaveManager::GetTileById(int tileId, bool createIfNotExists) {
    return Fetch(Slot().tileIds, Slot().tiles, tileId, createIfNotExists);
}

std::shared_ptr<SaveDataItem> SaveManager::GetItemById(int itemId, bool createIfNotExists) {
    return Fetch(Slot().itemIds, Slot().items, itemId, createIfNotExists);
}

bool SaveManager::ItemSaveExists(int itemId, std::shared_ptr<SaveDataItem>& item) {
    item = GetItemById(itemId, false);
    return item != nullptr;
}

// Assigns into the fetched record, so a module already listed is overwritten in place and does not
// get a second entry.
void SaveManager::AddContainer(int moduleId, int orientation, int itemId, int zoomId) {
    *Fetch(Slot().containerIds, Slot().containers, moduleId, true) = SaveDataContainer(orientation, itemId, zoomId);
}

void SaveManager::RemoveContainer(int moduleId) {
    SaveData& slot = Slot();
    const int index = IndexOf(slot.containerIds, moduleId);
    if (index < 0) return;
    // Both lists lose the same position: removing 5 from ids 3, 5 and 8 moves 8 and its container
    // to position 1 together.
    slot.containerIds.erase(slot.containerIds.begin() + index);
    slot.containers.erase(slot.containers.begin() + index);
}

void SaveManager::SetBool(const std::shared_ptr<SaveDataItem>& saveData, int moduleId, bool value) {
    if (saveData) Put(saveData->boolModuleIds, saveData->boolModules, moduleId, value);
}

void SaveManager::SetInt(const std::shared_ptr<SaveDataItem>& saveData, int moduleId, int value) {
    if (saveData) Put(saveData->intModuleIds, saveData->intModules, moduleId, value);
}

void SaveManager::SetCustom(const std::shared_ptr<SaveDataItem>& saveData, std::shared_ptr<SaveCustom> custom) {
    // Null is replaced by an empty record, so `custom` is set after this call whenever there is an
    // item record.
    if (saveData) saveData->custom = custom ? std::move(custom) : std::make_shared<SaveCustom>();
}

std::shared_ptr<SaveModuleTween> SaveManager::GetTween(const std::shared_ptr<SaveDataItem>& saveData, int moduleId) {
    if (!saveData) return std::make_shared<SaveModuleTween>();
    return Fetch(saveData->tweenModuleIds, saveData->tweenModules, moduleId, true);
}

std::shared_ptr<SaveModuleAnimation> SaveManager::GetAnimation(const std::shared_ptr<SaveDataItem>& saveData,
                                                               int moduleId) {
    if (!saveData) return std::make_shared<SaveModuleAnimation>();
    return Fetch(saveData->aniModuleIds, saveData->aniModules, moduleId, true);
}

void SaveManager::CreateMusicData() {
    auto& pieces = Slot().saveDataMusic;
    // Starts from nothing, so a repeated call does not list a piece twice.
    pieces.clear();
    for (const auto& [path, music] : AudioManager::Instance()->MusicInstances) {
        SaveDataMusic& piece = pieces.emplace_back();
        piece.MusicName = path;
        for (const SoundParameter& parameter : music->GetParameters()) {
            piece.Parameters.push_back({parameter.name, music->GetParameterValue(parameter.name)});
        }
    }
}

void SaveManager::SaveMusicData(const std::string& musicName, const std::string& parameterName, float value) {
    auto& pieces = Slot().saveDataMusic;
    // Fills the same vector that `pieces` refers to, so the search below sees the new entries. A
    // name missing from a list that already has entries is logged and not added.
    if (pieces.empty()) CreateMusicData();

    const auto piece = std::ranges::find(pieces, musicName, &SaveDataMusic::MusicName);
    if (piece == pieces.end()) return Log::Error("Music name not found: {}", musicName);
    const auto parameter = std::ranges::find(piece->Parameters, parameterName, &ParameterData::Name);
    if (parameter == piece->Parameters.end()) {
        return Log::Error("Paraneter name '{}' was not found in music: {}", parameterName, musicName);
    }
    parameter->Value = value;
}

}  // namespace game
