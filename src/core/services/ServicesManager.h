#pragma once

#include "core/RunLongManager.h"
#include "core/services/Achievement.h"

namespace game {

/// Signs the player in, reports achievements and asks for a rating.
class ServicesManager : public RunLongManager<ServicesManager> {
public:
    static void Describe(Type<ServicesManager>& type);
    void OnCreate() override;

    bool IsSignedIn() const;
    bool IsSignedInAndOnline() const;
    /// After a failure, or after signing out, later runs do not sign in by themselves.
    void SignIn(std::function<void(bool)> callback = {});
    void SignOut();

    void UnlockAchievement(const std::string& id);
    /// Lists every text of the section "Achievement": a name and a description each.
    void ShowAchievementsUI();
    void ResetAchievements();
    void RequestStoreReview();
};

}  // namespace game
