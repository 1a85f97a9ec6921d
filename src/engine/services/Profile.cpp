/*
 * Keeps achievement percentages in one JSON file and the signed-in flag in memory. Each query or
 * stored report loads the file afresh, so nothing is cached. A report is written during the call,
 * while its answer, like signing in itself, waits in the shared answer queue.
 */
#include "engine/services/Profile.h"

#include "engine/base/Log.h"
#include "engine/base/Startup.h"
#include "engine/scene/Frame.h"
#include "engine/services/Answers.h"
#include "engine/storage/Json.h"
#include "engine/storage/Settings.h"

namespace engine::Profile {
namespace {

struct Record {
    static void Describe(Type<Record>& type) { type.Field("achievements", &Record::achievements); }

    std::map<std::string, double> achievements;
};

bool signedIn = false;

std::filesystem::path File() {
    return Folders::Saves() / "profile.json";
}

/// A damaged file is set aside, so that the next report does not write over it.
Record Load() {
    Record record;
    if (!Files::Exists(File())) return record;
    if (const auto text = Files::Read(File()); text && Json::Read(*text, record)) return record;
    Log::Warning("The profile is damaged; it is kept as {}", Files::SetAside(File()).value_or(File()).string());
    return {};
}

bool Store(const std::string& achievement, double percent) {
    Record record = Load();
    double& progress = record.achievements[achievement];
    // Keeps progress from going down and spares a write: with 40 stored, a report of 30 succeeds
    // and leaves the file alone.
    if (progress >= percent) return true;
    progress = percent;
    const Outcome written = Files::Write(File(), Json::Write(record));
    if (!written) Log::Warning("Cannot store the achievement {}: {}", achievement, written.error);
    return static_cast<bool>(written);
}

}  // namespace

ON_STARTUP {
    Frame::AddShutdown([] {
        SettleAnswers();  // The last save may still be on its way to the cloud.
        // Cleared after settling, because a pending SignIn sets the flag and the answers may start
        // work that needs it.
        signedIn = false;
    });
}

void SignIn(std::function<void(bool)> answer) {
    AnswerLater([answer = std::move(answer)] {
        signedIn = true;
        if (answer) answer(true);
    });
}

void SignOut() {
    signedIn = false;
}

bool IsSignedIn() {
    return signedIn;
}

bool IsOnline() {
    // Taking an error code makes a missing or unreachable folder read as false instead of
    // throwing.
    std::error_code unreachable;
    return signedIn && std::filesystem::is_directory(Settings::Current().cloudFolder, unreachable);
}

void ReportProgress(const std::string& achievement, double percent, std::function<void(bool)> answer) {
    // The checks run before Store, so a refused report never touches the file. A report of 150 is
    // stored as 100.
    const bool stored =
        signedIn && !achievement.empty() && percent >= 0 && Store(achievement, std::min(percent, kComplete));
    if (answer) AnswerLater(std::bind_front(std::move(answer), stored));
}

double Progress(const std::string& achievement) {
    // An unknown id is added to the temporary record only, and reads as 0.
    return Load().achievements[achievement];
}

}  // namespace engine::Profile
