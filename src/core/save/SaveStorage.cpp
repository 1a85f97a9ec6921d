/*
 * Keeps an index and its slot files as JSON text in the saves folder. Reading runs from text
 * through parsing to `Repair`; a file that fails to parse is moved aside and a fresh record stands
 * in for it. Writing stages both new files beside the old ones and then renames them, the slot
 * before the index. A background write leaves its result in two variables shared by the functions
 * here, and reads and writes first wait for it. Those variables have no lock, so the calls must
 * come from one thread.
 */
#include "core/save/SaveStorage.h"

#include <future>

#include "core/save/SaveDate.h"
#include "core/save/SaveRepair.h"
#include "engine/storage/Json.h"

namespace game::SaveStorage {
namespace {

namespace fs = std::filesystem;

// A missing text takes the same path as text that does not parse. The type of the record selects
// the matching `Repair`.
template <class Record>
std::shared_ptr<Record> Parse(const fs::path& path, const std::optional<std::string>& text) {
    auto record = std::make_shared<Record>();
    const Outcome parsed = text ? Json::Read(*text, *record) : Outcome{"the file cannot be read"};
    if (parsed) {
        Repair(*record);
        return record;
    }
    const auto aside = Files::SetAside(path);
    Log::Warning("Problem loading savefiles: {} ({})", parsed.error,
                 aside ? "kept as " + aside->filename().string() : "it could not be moved aside");
    // The record that failed is not handed on, since parsing may have stopped halfway through
    // filling it.
    return std::make_shared<Record>();
}

// Appends to the name, so "SaveData0.dat" becomes "SaveData0.dat.new". Staying in the same folder
// lets `Commit` finish with a mere rename.
fs::path Staged(fs::path path) {
    return path += ".new";
}

Outcome Commit(const fs::path& path) {
    std::error_code failure;
    fs::rename(Staged(path), path, failure);
    return {failure ? path.string() + ": " + failure.message() : ""};
}

Outcome WriteBoth(const fs::path& indexPath, const std::string& index, const fs::path& slotPath,
                  const std::string& slot) {
    // Both are on disk before either takes an old file's place, and the index never speaks of a slot that is not there.
    Outcome outcome = Files::Write(Staged(indexPath), index);
    // Each step runs only if the one before succeeded, so a failed write leaves both old files
    // untouched.
    if (outcome) outcome = Files::Write(Staged(slotPath), slot);
    if (outcome) outcome = Commit(slotPath);
    if (outcome) outcome = Commit(indexPath);
    if (!outcome) {
        std::error_code ignored;
        fs::remove(Staged(indexPath), ignored);
        fs::remove(Staged(slotPath), ignored);
    }
    return outcome;
}

/// At most one write at a time is under way in the background; whoever comes next waits for it.
std::future<Outcome> backgroundWrite;
// Holds a finished write's outcome until `TakeBackgroundOutcome` fetches it; the outcome of a
// later background write replaces one not yet fetched.
std::optional<Outcome> backgroundOutcome;

void AwaitWriting() {
    // `get` blocks until the write is over and leaves the future invalid, so a second call returns
    // at once.
    if (backgroundWrite.valid()) backgroundOutcome = backgroundWrite.get();
}

}  // namespace

std::string SlotName(int slot) {
    return fmt::format("SaveData{}", slot);
}

fs::path IndexPath() {
    return Folders::Saves() / "SaveFiles.dat";
}

fs::path SlotPath(int slot) {
    if (slot < 0 || slot >= SaveFiles::kSlotCount)
        throw std::out_of_range(fmt::format("There is no save slot {}", slot));
    return Folders::Saves() / (SlotName(slot) + ".dat");
}

std::shared_ptr<SaveFiles> ReadIndex() {
    AwaitWriting();
    // A missing index is no problem: it gives a fresh one without going through `Parse`, so
    // nothing is logged or set aside.
    const auto text = Files::Exists(IndexPath()) ? Files::Read(IndexPath()) : "";
    return text == "" ? std::make_shared<SaveFiles>() : Parse<SaveFiles>(IndexPath(), text);
}

std::shared_ptr<SaveData> ReadSlot(int slot) {
    AwaitWriting();
    const fs::path path = SlotPath(slot);
    return Files::Exists(path) ? Parse<SaveData>(path, Files::Read(path)) : nullptr;
}

void RecoverHeaders(SaveFiles& index, const std::function<std::string(const std::string& world)>& placeName) {
    // A slot counts as known only if its header has a file name. `at` throws if `fileData` is
    // shorter than the slot count, so the index must have been repaired.
    const auto knows = [&](int slot) {
        const auto& header = index.fileData.at(slot);
        return header && !header->fileName.empty();
    };
    // Decided before the loop, because the loop itself fills in headers and moves `lastFileIndex`.
    const bool namesLast = index.lastFileIndex >= 0 && knows(index.lastFileIndex);
    std::optional<fs::file_time_type> newest;
    for (int slot = 0; slot < SaveFiles::kSlotCount; ++slot) {
        if (knows(slot)) continue;
        const auto record = ReadSlot(slot);
        std::error_code failure;
        // Asked after `ReadSlot`, which waits for a pending write. If it has just set the file
        // aside, nothing is left at this path and the slot is skipped.
        const fs::file_time_type written = fs::last_write_time(SlotPath(slot), failure);
        if (!record || !record->isStarted || failure) continue;
        // The file clock may count from another epoch than the system clock, so the time is
        // converted before it is formatted.
        const auto when =
            std::chrono::time_point_cast<SaveDate::Time::duration>(fs::file_time_type::clock::to_sys(written));
        index.fileData.at(slot) =
            std::make_shared<SaveFileData>(SaveFileData{.fileName = SlotName(slot),
                                                        .dateLastSave = SaveDate::Format(when),
                                                        .location = placeName(record->location.world)});
        Log::Warning("The save index had lost {}, and has it back", SlotName(slot));
        // With slots 0, 1 and 3 recovered and written at 10:00, 12:00 and 11:00, the last slot
        // becomes 0, then 1, and stays 1. On equal times the lower slot stays.
        if (namesLast || (newest && written <= *newest)) continue;
        newest = written;
        index.lastFileIndex = slot;
    }
}

Outcome Write(const SaveFiles& index, const SaveData& slot) {
    AwaitWriting();
    // `lastFileIndex` alone decides which file receives the slot, so it must be set beforehand. If
    // it is out of range, `SlotPath` throws before anything is written.
    return WriteBoth(IndexPath(), Json::Write(index), SlotPath(index.lastFileIndex), Json::Write(slot));
}

void WriteInBackground(const SaveFiles& index, const SaveData& slot) {
    // Collects the earlier write's outcome, which would be lost when its future is replaced below.
    AwaitWriting();
    const fs::path slotPath = SlotPath(index.lastFileIndex);
    const std::string indexText = Json::Write(index);
    const std::string slotText = Json::Write(slot);
    try {
        // The thread gets its own copies of paths and texts, so the game may change both records
        // while the write is under way.
        backgroundWrite = std::async(std::launch::async, WriteBoth, IndexPath(), indexText, slotPath, slotText);
    } catch (const std::system_error&) {
        // Without a thread to spare, the frame waits after all.
        backgroundOutcome = WriteBoth(IndexPath(), indexText, slotPath, slotText);
    }
}

std::optional<Outcome> TakeBackgroundOutcome(bool waits) {
    // Waiting for zero seconds only asks whether the write is over, so without `waits` this never
    // blocks.
    if (backgroundWrite.valid() &&
        (waits || backgroundWrite.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
        AwaitWriting();
    }
    // Hands out each outcome once, including one that another call collected while it waited.
    return std::exchange(backgroundOutcome, std::nullopt);
}

}  // namespace game::SaveStorage
