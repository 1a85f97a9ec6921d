#pragma once

#include <filesystem>

#include "core/save/SaveData.h"
#include "core/save/SaveFiles.h"
#include "engine/storage/Files.h"

/// The save files on disk. What is read has been repaired; what cannot be read is set aside, never overwritten.
namespace game::SaveStorage {

std::string SlotName(int slot);
std::filesystem::path IndexPath();
/// Throws for a slot that does not exist.
std::filesystem::path SlotPath(int slot);

/// A fresh one when there is no usable file.
std::shared_ptr<SaveFiles> ReadIndex();
/// Null when there is no file, and a fresh one when it is unusable.
std::shared_ptr<SaveData> ReadSlot(int slot);
/// Gives a header again to each slot file that holds a game the index has lost, naming its place by its world. Where
/// the index names no last slot, the newest of them becomes the last, so that the game can be continued.
void RecoverHeaders(SaveFiles& index, const std::function<std::string(const std::string& world)>& placeName);
/// Writes the index and its last slot, both or neither.
Outcome Write(const SaveFiles& index, const SaveData& slot);
/// The same, except that only the texts are made here and the files are written on a thread of their own, so that no
/// frame waits for the disk. The other calls here wait for it first, so saves still reach the disk in their order.
void WriteInBackground(const SaveFiles& index, const SaveData& slot);
/// How the last background write went, once it is over; empty before then, or when it has been told already.
std::optional<Outcome> TakeBackgroundOutcome(bool waits);

}  // namespace game::SaveStorage
