/*
 * Lays the achievement list over the game as a service dialogue and hands announcements to the
 * shared notice queue. What counts as earned comes from the profile, and the asset gets the counts
 * as arguments before the rows' texts are filled in by index.
 */
#include "engine/services/AchievementsScreen.h"

#include <fmt/core.h>

#include "engine/base/Screen.h"
#include "engine/services/Profile.h"
#include "engine/services/ServiceDialog.h"

namespace engine::AchievementsScreen {
namespace {

Ref<ServiceDialog> dialog;

bool IsEarned(const AchievementInfo& achievement) {
    return Profile::Progress(achievement.id) >= Profile::kComplete;
}

}  // namespace

void Show(const std::string& title, const std::string& closeLabel, const std::vector<AchievementInfo>& achievements) {
    Close();
    std::vector<AchievementInfo> rows = achievements;
    // Stable, so that both groups keep the caller's order. With B and D earned out of A, B, C, D
    // the rows become B, D, A, C and `earned` is 2.
    const auto earned = static_cast<size_t>(std::stable_partition(rows.begin(), rows.end(), IsEarned) - rows.begin());

    Yaml arguments = Yaml::Map();
    arguments.Set("total", Yaml::Scalar(std::to_string(rows.size())));
    arguments.Set("earned", Yaml::Scalar(std::to_string(earned)));
    arguments.Set("portrait", Yaml::Scalar(Screen::Height() > Screen::Width() ? "1" : "0"));
    dialog = &ServiceDialog::Open("interface/services/achievements", arguments);
    dialog->SetText("Title", title);
    dialog->SetText("CloseLabel", closeLabel);
    for (size_t i = 0; i < rows.size(); ++i) {
        dialog->SetText(fmt::format("Name{}", i), rows[i].name);
        dialog->SetText(fmt::format("Description{}", i), rows[i].description);
    }
}

bool IsShowing() {
    return dialog && dialog->IsOpen();
}

void Close() {
    // Choosing nothing marks the dialogue closed at once, so a second call changes nothing.
    if (dialog) dialog->Choose("");
}

void Announce(const std::string& heading, const AchievementInfo& achievement) {
    ServiceNotice::Queue("interface/services/achievement-earned", {{"Heading", heading}, {"Name", achievement.name}});
}

bool IsAnnouncing() {
    return ServiceNotice::IsQueueShowing();
}

}  // namespace engine::AchievementsScreen
