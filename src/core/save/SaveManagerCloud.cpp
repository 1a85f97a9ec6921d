/*
 * Mirrors the index and the current slot to two cloud snapshots and reads them back. Reading opens
 * a snapshot, compares its date with that of the last local save, and only then fetches and parses
 * the text. A failure on the way, or a local date that wins, leads to the caller's fallback, which
 * loads the local files. The answers arrive through callbacks, so loading a slot checks first
 * whether another slot has become current in the meantime.
 */
#include "core/save/SaveDate.h"
#include "core/save/SaveManager.h"
#include "core/save/SaveRepair.h"
#include "engine/services/Snapshots.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"

namespace game {
namespace {

constexpr int kCloudSlot = 0;

/// Every character beyond ASCII becomes one question mark.
std::string ToAscii(const std::string& utf8) {
    std::string ascii;
    for (const unsigned char byte : utf8) {
        // In UTF-8 the bytes after the first of a character have 10 as their top bits. For é, the
        // bytes C3 A9, C3 gives the question mark and A9 is skipped, so the character counts once.
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter) ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
    }
    return ascii;
}

/// Null when the text is no such record; the snapshot of that name is then set aside.
template <class Record>
std::shared_ptr<Record> ParseSnapshot(const char* name, const std::string& text) {
    auto record = std::make_shared<Record>();
    if (const Outcome parsed = Json::Read(ToAscii(text), *record); !parsed) {
        Log::Warning("Failed to load data from cloud. - {}", text.empty() ? "Empty" : parsed.error);
        Snapshots::SetAside({name});
        return nullptr;
    }
    Repair(*record);
    Log::Info("Succesfully loaded game from the cloud.");
    return record;
}

/// A local date that cannot be read wins too: the files at hand are the safer guess.
bool LocalFilesWin(const Snapshot& snapshot) {
    // With no local save on record there is nothing to compare, and the cloud copy is used.
    if (!Preferences::Has(SaveManager::LAST_LOCAL_SAVE_DATE_ID)) return false;
    const auto saved = SaveDate::Parse(Preferences::GetString(SaveManager::LAST_LOCAL_SAVE_DATE_ID));
    // The stored date has no fractions, so the snapshot's are cut off too. A snapshot of
    // 12:00:05.7 then ties with a local save of 12:00:05, and a tie goes to the local files.
    return !saved || std::chrono::floor<std::chrono::seconds>(snapshot.lastModified) <= *saved;
}

void WarnOfFailedSave(SnapshotStatus status) {
    Log::Warning("Failed to save data to cloud. - {}", EnumName(status));
}

}  // namespace

void SaveManager::SaveToCloudAndroid() {
    // The records themselves are held, so that a save made on the way out still reaches the cloud.
    WriteSnapshot(CLOUD_ID_FILEDATA, "Succesfully saved file data to the cloud.",
                  [index = saveFiles] { return Json::Write(*index); });
    WriteSnapshot(CLOUD_ID_SAVEDATA, "Succesfully saved save data to the cloud.",
                  [slot = currentSaveData] { return Json::Write(*slot); });
}

// The text is produced once the snapshot is open, so it holds the record as it is at that moment,
// not as it was at the call.
void SaveManager::WriteSnapshot(const char* name, const char* successMessage, std::function<std::string()> serialise) {
    Snapshots::Open(name, [successMessage, serialise](SnapshotStatus opened, const Snapshot& snapshot) {
        if (opened != SnapshotStatus::Success) return WarnOfFailedSave(opened);
        Snapshots::Commit(snapshot, ToAscii(serialise()), [successMessage](SnapshotStatus committed) {
            if (committed != SnapshotStatus::Success) return WarnOfFailedSave(committed);
            Log::Info("{}", successMessage);
        });
    });
}

void SaveManager::ReadSnapshot(const char* name, Action fallback, std::function<bool(const std::string&)> accept) {
    const auto giveUp = [fallback](SnapshotStatus status) {
        fallback();
        Log::Warning("Failed to load data from cloud. - {}", EnumName(status));
    };
    const auto onRead = WhileAlive([=](SnapshotStatus status, const std::string& bytes) {
        if (status != SnapshotStatus::Success) return giveUp(status);
        // Accept answers false for text it could not use, and the local files then take over just
        // as after a failed read.
        if (!accept(bytes)) fallback();
    });
    Snapshots::Open(name, WhileAlive([=](SnapshotStatus status, const Snapshot& snapshot) {
                        if (status != SnapshotStatus::Success) return giveUp(status);
                        if (!LocalFilesWin(snapshot)) return Snapshots::Read(snapshot, onRead);
                        fallback();
                        Log::Warning("A newer local file has been found on this device.");
                    }));
}

void SaveManager::OpenSaveFilesAndroid(Action fallback) {
    ReadSnapshot(CLOUD_ID_FILEDATA, std::move(fallback), [this](const std::string& text) {
        const auto index = ParseSnapshot<SaveFiles>(CLOUD_ID_FILEDATA, text);
        if (index) UseIndex(index);
        return index != nullptr;
    });
}

void SaveManager::LoadFromCloud(Action callback) {
    LoadFromCloudAndroid([this, callback] { LoadLocal(kCloudSlot, callback); }, callback);
}

void SaveManager::LoadFromCloudAndroid(Action fallback, Action callback) {
    // An answer that comes after another slot has been started is out of date.
    const auto isOvertaken = [this, before = currentSaveData] { return currentSaveData != before; };
    const auto fallBack = [=] {
        if (!isOvertaken()) fallback();
    };
    ReadSnapshot(CLOUD_ID_SAVEDATA, fallBack, [=, this](const std::string& text) {
        // An overtaken answer is not even parsed. Returning false leads to fallBack, which makes
        // the same check and does nothing, so the new slot stays and the callback is not run.
        const auto slot = isOvertaken() ? nullptr : ParseSnapshot<SaveData>(CLOUD_ID_SAVEDATA, text);
        if (!slot) return false;
        UseSlot(kCloudSlot, slot);
        if (callback) callback();
        return true;
    });
}

}  // namespace game
