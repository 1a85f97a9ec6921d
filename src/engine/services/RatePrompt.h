#pragma once

#include <string>

/// Asks the player to rate the game. Its look is the asset interface/services/rate-prompt.
namespace engine::RatePrompt {

/// What must hold before the prompt shows. Times are in seconds.
struct Conditions {
    int minimumLaunches = 0;
    int minimumCustomEvents = 0;
    double delayAfterInstall = 0;
    double delayAfterLaunch = 0;
    double postponeCooldown = 0;
    /// Always met: on a desktop it is the browser that finds out.
    bool requiresInternet = false;
};

/// The prompt's words, in the player's language.
struct Texts {
    std::string title;
    std::string message;
    std::string rate;
    std::string postpone;
    std::string reject;
};

/// Once per run; counts as a launch. With an empty address the prompt never shows.
void SetUp(const std::string& storeAddress, const Conditions& conditions);
void CountCustomEvent();
/// Shows it if the conditions hold and the player has neither rated nor refused; answers whether it did.
bool Show(const Texts& texts);
bool IsShowing();

}  // namespace engine::RatePrompt
