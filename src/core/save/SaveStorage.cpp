#include "core/save/SaveStorage.h"

#include "core/save/SaveRepair.h"
#include "engine/storage/Json.h"

namespace game::SaveStorage {
namespace {

namespace fs = std::filesystem;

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
    return std::make_shared<Record>();
}

fs::path Staged(fs::path path) {
    return path += ".new";
}

Outcome Commit(const fs::path& path) {
    std::error_code failure;
    fs::rename(Staged(path), path, failure);
    return {failure ? path.string() + ": " + failure.message() : ""};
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
    const auto text = Files::Exists(IndexPath()) ? Files::Read(IndexPath()) : "";
    return text == "" ? std::make_shared<SaveFiles>() : Parse<SaveFiles>(IndexPath(), text);
}

std::shared_ptr<SaveData> ReadSlot(int slot) {
    const fs::path path = SlotPath(slot);
    return Files::Exists(path) ? Parse<SaveData>(path, Files::Read(path)) : nullptr;
}

Outcome Write(const SaveFiles& index, const SaveData& slot) {
    // Both are on disk before either takes an old file's place, and the index never speaks of a slot that is not there.
    const fs::path slotPath = SlotPath(index.lastFileIndex);
    Outcome outcome = Files::Write(Staged(IndexPath()), Json::Write(index));
    if (outcome) outcome = Files::Write(Staged(slotPath), Json::Write(slot));
    if (outcome) outcome = Commit(slotPath);
    if (outcome) outcome = Commit(IndexPath());
    if (!outcome) {
        std::error_code ignored;
        fs::remove(Staged(IndexPath()), ignored);
        fs::remove(Staged(slotPath), ignored);
    }
    return outcome;
}

}  // namespace game::SaveStorage
