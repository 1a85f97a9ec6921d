/*
 * Opens the index of slots, makes one slot current and writes both at the save points. The current
 * header is the same object that the index holds for that slot, so stamping it also changes the
 * index about to be written. Both ways of saving stamp first, write, and then let Conclude keep
 * the stamp or restore the old header. Since a write may still be running in the background, code
 * that swaps the index or slot, or starts another write, calls ConcludeWriting first.
 */
#include "core/save/SaveManager.h"

#include "core/DataManager.h"
#include "core/Priorities.h"
#include "core/SceneNames.h"
#include "core/UtilityManager.h"
#include "core/audio/AudioManager.h"
#include "core/localization/Language.h"
#include "core/save/SaveDate.h"
#include "core/save/SaveStorage.h"
#include "core/services/ServicesManager.h"
#include "engine/base/Workers.h"
#include "engine/services/ServiceDialog.h"
#include "engine/storage/Preferences.h"
#include "ui/tutorial/TutorialManager.h"
#include "world/navigation/NavigationManager.h"

namespace game {
namespace {

bool IsOnline() {
    const auto services = ServicesManager::Instance();
    return services && services->IsSignedInAndOnline();
}

/// What the menus call the place of a world.
std::string PlaceName(const std::string& world) {
    // Without a data manager, for a world it does not know, or when the name has no text, the
    // result is the menu label below.
    const auto data = DataManager::Instance();
    if (data && data->HasWorld(world)) {
        const auto name = Language::GetItem(data->GetSaveName(world));
        if (name) return name->values.at(0);
    }
    return "In Menu";
}

/// What the menus call the place where the player stands.
std::string LocationLabel() {
    const auto navigation = NavigationManager::Instance();
    return navigation ? PlaceName(navigation->CurrentWorld) : "In Menu";
}

}  // namespace

REGISTER_COMPONENT(SaveManager);

void SaveManager::Describe(Type<SaveManager>& type) {
    type.Base<Component>()
        .Priority(Priorities::kSaves)
        .Field("SaveEveryXTiles", &SaveManager::SaveEveryXTiles)
        .Method("Save", &SaveManager::Save)
        .Method("ResetSave", &SaveManager::ResetSave);
}

void SaveManager::Initiate() {
    // The exchange sets the flag and returns its old value, so a second call leaves here and the
    // index in use is kept.
    if (std::exchange(isInitialized, true)) return;
    filesPath = SaveStorage::IndexPath();
    OpenSaveFiles();
}

void SaveManager::OpenSaveFiles() {
    OpenSaveFilesLocal();
    // The local index is already in use by now. If the cloud's cannot be used, the fallback opens
    // the local one once more, and OnSaveFilesOpened is raised a second time.
    if (IsOnline()) OpenSaveFilesAndroid(Bind(this, &SaveManager::OpenSaveFilesLocal));
}

void SaveManager::OpenSaveFilesLocal() {
    const auto index = SaveStorage::ReadIndex();
    SaveStorage::RecoverHeaders(*index, PlaceName);
    UseIndex(index);
}

void SaveManager::UseIndex(std::shared_ptr<SaveFiles> index) {
    ConcludeWriting(/*waits=*/true);
    // A sign-in or a cloud read may answer when a game is already under way, and must not take its slot from it.
    if (currentFileData) {
        // Has to run before saveFiles is replaced, because CurrentSaveFileIndex reads the old
        // index. With slot 2 in play, the new index gets lastFileIndex 2 and the live header at
        // position 2, so later stamps still reach the index that is written.
        index->lastFileIndex = CurrentSaveFileIndex();
        index->fileData.at(index->lastFileIndex) = currentFileData;
    }
    saveFiles = std::move(index);
    OnSaveFilesOpened.Raise();
}

int SaveManager::GetSaveFileCount() const {
    return static_cast<int>(
        std::ranges::count_if(GetSaveFiles(), [](const auto& header) { return header != nullptr; }));
}

std::shared_ptr<SaveFileData> SaveManager::GetSaveFileByIndex(int index) {
    auto& headers = saveFiles->fileData;
    // Guarantees that position 0 exists for the last line: with five headers, index 7 gives
    // headers[0].
    if (headers.empty()) headers.push_back(std::make_shared<SaveFileData>());
    if (index < 0) return nullptr;
    return headers[index < std::ssize(headers) ? index : 0];
}

void SaveManager::LoadSave(int fileIndex, Action callback) {
    if (IsOnline()) {
        LoadFromCloud(std::move(callback));
    } else {
        LoadLocal(fileIndex, std::move(callback));
    }
}

void SaveManager::LoadLocal(int fileIndex, Action callback) {
    auto slot = SaveStorage::ReadSlot(fileIndex);
    // A game just started from the menu may exist only in memory, so a slot without a readable
    // file keeps the current data, and a blank record is made only when there is none.
    if (!slot) slot = currentSaveData ? currentSaveData : std::make_shared<SaveData>();
    UseSlot(fileIndex, std::move(slot));
    if (callback) callback();
}

void SaveManager::UseSlot(int fileIndex, std::shared_ptr<SaveData> slot) {
    // Comes before the header changes hands: a failed write restores its old header into
    // currentFileData, which must still be the header of the slot that was written.
    ConcludeWriting(/*waits=*/true);
    savePath = SaveStorage::SlotPath(fileIndex);
    auto& header = saveFiles->fileData.at(fileIndex);
    if (!header) header = std::make_shared<SaveFileData>();
    header->fileName = SaveStorage::SlotName(fileIndex);

    saveFiles->lastFileIndex = fileIndex;
    currentFileData = header;
    currentSaveData = std::move(slot);
    Language::ResetShowAmounts();
}

void SaveManager::ReplaceSave(int fileIndex) {
    // Dropping the old header makes UseSlot create a blank one; otherwise the old game's
    // isCompleted would carry over to the new game.
    saveFiles->fileData.at(fileIndex).reset();
    UseSlot(fileIndex, std::make_shared<SaveData>());
    Save();
}

void SaveManager::ResetSave() {
    // Copied by value, because ReplaceSave puts a blank slot in place of the one this is read
    // from.
    const SaveLocation location = Slot().location;
    ReplaceSave(CurrentSaveFileIndex());
    Slot().isStarted = true;
    Slot().location = location;
    Save();
    AudioManager::Instance()->StopAllSFX();
    Scenes::Load(kGameScene);
}

bool SaveManager::IsSavePossible() const {
    if (const auto tutorial = TutorialManager::Instance(); tutorial && tutorial->IsTutorialRunning()) return true;
    const auto utility = UtilityManager::Instance();
    return utility && !utility->HasActiveAnimations();
}

bool SaveManager::MaySaveNow() const {
    // Suspension and preview are tested before IsSavePossible, so a running tutorial cannot
    // override them. They refuse without a log entry.
    if (savingSuspended) return false;
    if (const auto utility = UtilityManager::Instance(); utility && utility->previewmode) return false;
    if (IsSavePossible()) return true;
    Log::Warning("Saving now wouldn't be wise!");
    return false;
}

void SaveManager::Save() {
    // The order matters: the cloud is written only after the local files have been written
    // successfully.
    if (MaySaveNow() && SaveLocal() && IsOnline()) SaveToCloud();
}

void SaveManager::SaveInBackground() {
    if (!MaySaveNow()) return;
    ConcludeWriting(/*waits=*/true);
    // Slot() throws when nothing is loaded, which has to happen before StampHeader dereferences
    // the current header.
    const SaveData& slot = Slot();
    headerBeforeWriting_ = StampHeader();
    SaveStorage::WriteInBackground(*saveFiles, slot);
    isWriting_ = true;
}

bool SaveManager::SaveLocal() {
    ConcludeWriting(/*waits=*/true);
    const SaveData& slot = Slot();
    const SaveFileData before = StampHeader();
    return Conclude(SaveStorage::Write(*saveFiles, slot), before);
}

SaveFileData SaveManager::StampHeader() {
    const SaveFileData before = *currentFileData;
    currentFileData->location = LocationLabel();
    currentFileData->dateLastSave = SaveDate::Format(std::chrono::system_clock::now());
    return before;
}

bool SaveManager::Conclude(const Outcome& written, const SaveFileData& before) {
    if (!written) {
        *currentFileData = before;
        Log::Error("The game could not be saved: {}", written.error);
        // With three failures in a row, the first queues the notice and the other two are only
        // logged; a success clears the flag again.
        if (!std::exchange(hasToldOfFailure_, true)) {
            const auto& lines = Language::GetItemOrKey("Saving.failed")->values;
            ServiceNotice::Queue("interface/services/save-failed",
                                 {{"Title", lines.at(0)}, {"Reason", lines.size() > 1 ? lines[1] : ""}});
        }
        return false;
    }
    hasToldOfFailure_ = false;
    // Written at once: after a crash, an old date would let an older cloud copy win.
    Preferences::SetString(LAST_LOCAL_SAVE_DATE_ID, currentFileData->dateLastSave);
    Preferences::Save();
    return true;
}

void SaveManager::ConcludeWriting(bool waits) {
    if (!isWriting_) return;
    // Update passes false, so a write still in progress yields no outcome and is asked about again
    // next frame.
    const std::optional<Outcome> written = SaveStorage::TakeBackgroundOutcome(waits);
    if (!written) return;
    isWriting_ = false;
    if (Conclude(*written, headerBeforeWriting_) && IsOnline()) SaveToCloud();
    // These saves follow a change of tile, which leaves much of what the last tile used free.
    Workers::ReturnFreeMemory();
}

}  // namespace game
