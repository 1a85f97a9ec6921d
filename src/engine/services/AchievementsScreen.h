#pragma once

#include <string>
#include <vector>

namespace engine {

/// An achievement as the player reads it.
struct AchievementInfo {
    std::string id;
    std::string name;
    std::string description;
};

/// The list of achievements, over everything else, with the profile's completed ones marked.
/// Its look is the asset interface/services/achievements.
namespace AchievementsScreen {

void Show(const std::string& title, const std::string& closeLabel, const std::vector<AchievementInfo>& achievements);
bool IsShowing();
void Close();

/// Tells for a few seconds, in a corner and out of the way of play, that an achievement was earned; several in a row
/// take turns. Its look is the asset interface/services/achievement-earned.
void Announce(const std::string& heading, const AchievementInfo& achievement);
bool IsAnnouncing();

}  // namespace AchievementsScreen

}  // namespace engine
