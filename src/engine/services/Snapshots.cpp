/*
 * Keeps each snapshot as one file in the cloud folder. Every call checks the name and the access
 * first and does its file work at once; only the answer waits, through Reply, for the next frame.
 * Open looks up the time of the last change but not the contents, which Read fetches.
 */
#include "engine/services/Snapshots.h"

#include "engine/services/Answers.h"
#include "engine/services/Profile.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

namespace engine::Snapshots {
namespace {

// For names that CheckAccess has passed: they hold neither '/' nor '.', so the path stays inside
// the folder.
std::filesystem::path FileOf(const std::string& name) {
    return std::filesystem::path(Settings::Current().cloudFolder) / name;
}

SnapshotStatus CheckAccess(const std::string& name) {
    // Takes an unsigned char because isalnum is undefined for negative values.
    const auto allowed = [](unsigned char letter) { return std::isalnum(letter) || letter == '_' || letter == '-'; };
    // An empty name needs its own test, as all_of is true for an empty range. "slot_1" passes,
    // while "a.sav" is bad input even when signed out.
    if (name.empty() || !std::ranges::all_of(name, allowed)) return SnapshotStatus::BadInputError;
    if (!Profile::IsSignedIn()) return SnapshotStatus::AuthenticationError;
    return Profile::IsOnline() ? SnapshotStatus::Success : SnapshotStatus::NetworkError;
}

template <class Answer, class... Results>
void Reply(Answer answer, Results... results) {
    // Binds copies, because the caller's locals are gone when the answer runs.
    if (answer) AnswerLater(std::bind_front(std::move(answer), std::move(results)...));
}

}  // namespace

void Open(const std::string& name, std::function<void(SnapshotStatus, const Snapshot&)> answer) {
    SnapshotStatus status = CheckAccess(name);
    Snapshot snapshot{name};
    // A missing file is no error: the status stays Success and the time stays at the epoch.
    if (status == SnapshotStatus::Success && Files::Exists(FileOf(name))) {
        std::error_code failure;
        const auto written = std::filesystem::last_write_time(FileOf(name), failure);
        if (failure) {
            status = SnapshotStatus::InternalError;
        } else {
            snapshot.lastModified = std::chrono::file_clock::to_sys(written);
        }
    }
    Reply(std::move(answer), status, snapshot);
}

void Read(const Snapshot& snapshot, std::function<void(SnapshotStatus, const std::string&)> answer) {
    SnapshotStatus status = CheckAccess(snapshot.name);
    std::optional<std::string> bytes;
    if (status == SnapshotStatus::Success && Files::Exists(FileOf(snapshot.name))) {
        bytes = Files::Read(FileOf(snapshot.name));
        if (!bytes) status = SnapshotStatus::InternalError;
    }
    // The bytes are empty both for a snapshot never committed and after a failure; the status
    // tells them apart.
    Reply(std::move(answer), status, bytes.value_or(""));
}

void Commit(const Snapshot& snapshot, const std::string& bytes, std::function<void(SnapshotStatus)> answer) {
    SnapshotStatus status = CheckAccess(snapshot.name);
    if (status == SnapshotStatus::Success && !Files::Write(FileOf(snapshot.name), bytes))
        status = SnapshotStatus::InternalError;
    Reply(std::move(answer), status);
}

void SetAside(const Snapshot& snapshot) {
    if (CheckAccess(snapshot.name) == SnapshotStatus::Success) Files::SetAside(FileOf(snapshot.name));
}

}  // namespace engine::Snapshots
