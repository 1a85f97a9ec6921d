/*
 * Connects the game to the player's profile, the achievements screen and the rating prompt. On
 * creation it signs in by itself unless a stored preference forbids it, and each sign-in result
 * updates that preference. A successful sign-in also has the save manager open its files.
 * Achievement names and descriptions come from the language texts, found by a common prefix in
 * front of the id.
 */
#include "core/services/ServicesManager.h"

#include "core/Priorities.h"
#include "core/localization/Language.h"
#include "core/save/SaveManager.h"
#include "engine/services/AchievementsScreen.h"
#include "engine/services/Profile.h"
#include "engine/services/RatePrompt.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"

namespace game {

// A missing value is read as 1, so the very first run tries to sign in.
constexpr const char* kAllowSignIn = "ALLOW_SIGN_IN";
// The dot belongs to the prefix: it keeps out the texts of a section whose name merely begins with
// the same word.
constexpr std::string_view kAchievementTexts = "Achievement.";

REGISTER_COMPONENT(ServicesManager);

void ServicesManager::Describe(Type<ServicesManager>& type) {
    type.Base<Component>()
        .Priority(Priorities::kRunLong)
        .Method("ShowAchievementsUI", &ServicesManager::ShowAchievementsUI)
        .Method("ResetAchievements", &ServicesManager::ResetAchievements)
        .Method("RequestStoreReview", &ServicesManager::RequestStoreReview);
}

void ServicesManager::OnCreate() {
    // Without the claim, neither the rating prompt nor the sign-in is started from here.
    if (!ClaimForRun()) return;
    RatePrompt::SetUp(engine::Settings::Current().storeAddress, {.requiresInternet = true});
    if (Preferences::GetInt(kAllowSignIn, 1) == 1) SignIn();
}

bool ServicesManager::IsSignedIn() const {
    return Profile::IsSignedIn();
}

bool ServicesManager::IsSignedInAndOnline() const {
    return Profile::IsOnline();
}

void ServicesManager::SignIn(std::function<void(bool)> callback) {
    Profile::SignIn(WhileAlive([callback](bool succeeded) {
        Log::Info("{}", succeeded ? "Authentication succeeded." : "Authentication failed. ");
        // The caller hears the result first, before the preference changes and before the save
        // files are opened.
        if (callback) callback(succeeded);
        // One failure switches off the automatic sign-in until a later call to `SignIn` succeeds.
        Preferences::SetInt(kAllowSignIn, succeeded ? 1 : 0);
        if (const auto saves = SaveManager::Instance(); saves && succeeded) saves->OpenSaveFiles();
    }));
}

void ServicesManager::SignOut() {
    Profile::SignOut();
    Preferences::SetInt(kAllowSignIn, 0);
}

void ServicesManager::UnlockAchievement(const std::string& id) {
    // Read before the report, which itself completes the achievement. One that was complete
    // already is reported again but not announced.
    const bool isNew = Profile::Progress(id) < Profile::kComplete;
    Profile::ReportProgress(id, Profile::kComplete, [id, isNew](bool succeeded) {
        Log::Info("{}{}", succeeded ? "Succesfully reported achievement: " : "Failed to report achievement: ", id);
        if (!succeeded || !isNew) return;
        // The id "first" would look up "Achievement.first". Without such a text the achievement is
        // still reported, only not announced.
        const auto text = Language::GetItem(std::string(kAchievementTexts) + id);
        if (!text) return;
        // The first value is the name and the last the description; a text with a single value
        // serves as both.
        AchievementsScreen::Announce(Language::Text("Services.earned"),
                                     {id, text->values.front(), text->values.back()});
    });
}

void ServicesManager::ShowAchievementsUI() {
    std::vector<AchievementInfo> achievements;
    for (const auto& item : Language::GetItemsStartingWith(kAchievementTexts)) {
        // Cuts the prefix off again, so that the screen gets the same bare id that
        // `UnlockAchievement` works with.
        achievements.push_back({item->id.substr(kAchievementTexts.size()), item->values.front(), item->values.back()});
    }
    AchievementsScreen::Show(Language::Text("Services.achievements"), Language::Text("Services.close"), achievements);
}

// Changes nothing and only logs, so scene data can still call it by name.
void ServicesManager::ResetAchievements() {
    Log::Warning("Achievements can only be reset from the console of the game services' provider.");
}

void ServicesManager::RequestStoreReview() {
    RatePrompt::Show({.title = Language::Text("Rate Us.title"),
                      .message = Language::Text("Rate Us.description"),
                      .rate = Language::Text("Rate Us.rate"),
                      .postpone = Language::Text("Rate Us.later"),
                      .reject = Language::Text("Rate Us.never")});
}

}  // namespace game
