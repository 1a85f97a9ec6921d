#pragma once

#include <filesystem>

#include "core/RunLongManager.h"
#include "core/save/SaveData.h"
#include "core/save/SaveFiles.h"
#include "engine/storage/Files.h"

namespace game {

/// Owns the index and the loaded slot, reads and writes their files, and mirrors them to the cloud.
/// The game writes into `currentSaveData` as things change; the files are written whole at the save points.
class SaveManager : public RunLongManager<SaveManager> {
public:
    static constexpr const char* CLOUD_ID_FILEDATA = "VOD_CLOUD_FILES";
    static constexpr const char* CLOUD_ID_SAVEDATA = "VOD_CLOUD_SAVE";
    static constexpr const char* LAST_LOCAL_SAVE_DATE_ID = "DATE_LAST_LOCAL_SAVE";

    static void Describe(Type<SaveManager>& type);
    void OnCreate() override { ClaimForRun(); }
    void Update() override { ConcludeWriting(/*waits=*/false); }
    void OnDestroy() override { ConcludeWriting(/*waits=*/true); }

    /// Opens the index, once per run.
    void Initiate();
    /// From the cloud when online, with the local index standing in until that answers.
    void OpenSaveFiles();
    void OpenSaveFilesLocal();

    /// How many headers are present.
    int GetSaveFileCount() const;
    const std::vector<std::shared_ptr<SaveFileData>>& GetSaveFiles() const { return saveFiles->fileData; }
    /// Null for an absent header or a negative index; an index past the end gives slot 0.
    std::shared_ptr<SaveFileData> GetSaveFileByIndex(int index);
    std::shared_ptr<SaveFileData> GetLastSave() { return GetSaveFileByIndex(CurrentSaveFileIndex()); }
    int CurrentSaveFileIndex() const { return saveFiles->lastFileIndex; }

    /// Online, it is the cloud's one slot that loads, later and into slot 0.
    void LoadSave(int fileIndex, Action callback = {});
    void LoadLastSave(Action callback = {}) { LoadSave(CurrentSaveFileIndex(), std::move(callback)); }
    void LoadLocal(int fileIndex, Action callback = {});
    /// Starts a new game in the slot. From the menu it reaches the disk at the game's first save point.
    void ReplaceSave(int fileIndex);
    /// Restarts the current slot where the player stands.
    void ResetSave();

    /// Not outside the game scene, nor while an animation is marked as running; always during the tutorial.
    bool IsSavePossible() const;
    /// The save point.
    void Save();
    /// The save point of a change of tile: the same, but the files are written while play goes on. A failure is told,
    /// and the header set back, in a later frame, and before anything else touches the files.
    void SaveInBackground();
    /// Waits until a save that is being written is on the disk, and tells how it went.
    void FinishWriting() { ConcludeWriting(/*waits=*/true); }
    /// Writes both files or neither, and tells which.
    bool SaveLocal();
    void SaveToCloud() { SaveToCloudAndroid(); }

    /// The loaded slot; throws while there is none.
    SaveData& Slot() const;
    std::shared_ptr<SaveDataTile> GetTileById(int tileId, bool createIfNotExists);
    std::shared_ptr<SaveDataItem> GetItemById(int itemId, bool createIfNotExists);
    bool ItemSaveExists(int itemId, std::shared_ptr<SaveDataItem>& item);
    void ItemAdd(int itemId) { GetItemById(itemId, true); }
    void AddContainer(int moduleId, int orientation, int itemId, int zoomId);
    void RemoveContainer(int moduleId);

    /// Given no record, these five work on one that is thrown away.
    static void SetBool(const std::shared_ptr<SaveDataItem>& saveData, int moduleId, bool value);
    static void SetInt(const std::shared_ptr<SaveDataItem>& saveData, int moduleId, int value);
    static void SetCustom(const std::shared_ptr<SaveDataItem>& saveData, std::shared_ptr<SaveCustom> custom);
    static std::shared_ptr<SaveModuleTween> GetTween(const std::shared_ptr<SaveDataItem>& saveData, int moduleId);
    static std::shared_ptr<SaveModuleAnimation> GetAnimation(const std::shared_ptr<SaveDataItem>& saveData,
                                                             int moduleId);

    /// Records every parameter of every piece of music as it is now.
    void CreateMusicData();
    void SaveMusicData(const std::string& musicName, const std::string& parameterName, float value);

    /// Raised whenever an index has been opened; the cloud's arrives some frames after it was asked for.
    Event<> OnSaveFilesOpened;

    int SaveEveryXTiles = 1;
    /// While the game's own tests play, no save point writes anything.
    bool savingSuspended = false;
    bool isInitialized = false;
    bool HasSeenSplash = false;
    std::filesystem::path filesPath;
    std::filesystem::path savePath;
    std::shared_ptr<SaveFiles> saveFiles = std::make_shared<SaveFiles>();
    /// Both null until a slot is loaded or started.
    std::shared_ptr<SaveFileData> currentFileData;
    std::shared_ptr<SaveData> currentSaveData;

private:
    /// Not in a preview, and not while anything is animating; says why not in the log.
    bool MaySaveNow() const;
    /// Dates the header and says what it was before.
    SaveFileData StampHeader();
    /// Sets the header back after a failed write and tells the player, or records the date of a successful one.
    bool Conclude(const Outcome& written, const SaveFileData& before);
    /// Of the write in the background, if there is one and it is over, or `waits` for it.
    void ConcludeWriting(bool waits);

    void UseIndex(std::shared_ptr<SaveFiles> index);
    void UseSlot(int fileIndex, std::shared_ptr<SaveData> slot);

    void SaveToCloudAndroid();
    void OpenSaveFilesAndroid(Action fallback);
    void LoadFromCloud(Action callback);
    void LoadFromCloudAndroid(Action fallback, Action callback);
    /// `accept` answers whether it could use the text.
    void ReadSnapshot(const char* name, Action fallback, std::function<bool(const std::string&)> accept);
    void WriteSnapshot(const char* name, const char* what, std::function<std::string()> serialise);

    bool isWriting_ = false;
    SaveFileData headerBeforeWriting_;
    /// The player hears of a failure once, until a save succeeds again.
    bool hasToldOfFailure_ = false;
};

}  // namespace game
