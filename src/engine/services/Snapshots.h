#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace engine {

/// EnumName gives a status as text.
enum class SnapshotStatus { Success, AuthenticationError, NetworkError, BadInputError, InternalError };

/// An opened cloud save.
struct Snapshot {
    std::string name;
    /// The epoch for one that was never committed.
    std::chrono::system_clock::time_point lastModified;
};

/// Saved games in the cloud folder, one file each, so the last one written wins. Answers come at the start of the
/// next frame, in the order of asking; those still owed when the application quits are given before it does.
namespace Snapshots {

/// A name has letters, digits, '_' and '-' only.
void Open(const std::string& name, std::function<void(SnapshotStatus, const Snapshot&)> answer);
/// One that was never committed reads as empty.
void Read(const Snapshot& snapshot, std::function<void(SnapshotStatus, const std::string& bytes)> answer);
void Commit(const Snapshot& snapshot, const std::string& bytes, std::function<void(SnapshotStatus)> answer);
/// Keeps a snapshot that makes no sense under another name, where the next commit will not replace it.
void SetAside(const Snapshot& snapshot);

}  // namespace Snapshots

}  // namespace engine
