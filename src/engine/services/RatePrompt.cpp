/*
 * Decides when to ask for a rating and remembers the reply. SetUp comes first, since Show needs
 * its address and conditions. Counts, time stamps and the final answer live in the preferences and
 * span runs, while `prompt` holds the state of this run. The dialogue that Show opens passes the
 * player's choice to Answer.
 */
#include "engine/services/RatePrompt.h"

#include <chrono>

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/Application.h"
#include "engine/scene/Frame.h"
#include "engine/services/ServiceDialog.h"
#include "engine/storage/Preferences.h"

namespace engine::RatePrompt {
namespace {

const std::string kLaunches = "RatePrompt.Launches";
const std::string kCustomEvents = "RatePrompt.CustomEvents";
const std::string kInstalledAt = "RatePrompt.InstalledAt";
const std::string kPostponedAt = "RatePrompt.PostponedAt";
const std::string kAnswered = "RatePrompt.Answered";

struct Prompt {
    std::string storeAddress;
    Conditions conditions;
    double launchedAt = 0;
    Ref<ServiceDialog> dialog;
} prompt;

int64_t Now() {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

void Stamp(const std::string& key) {
    Preferences::SetString(key, std::to_string(Now()));
}

double SecondsSince(const std::string& stamp) {
    // A clock that was set back gives 0 rather than a negative time. A stamp that does not parse
    // counts as 0, the epoch, so the time since then exceeds any ordinary delay.
    return std::max(static_cast<double>(Now()) - ParseNumber(Preferences::GetString(stamp)).value_or(0), 0.0);
}

// Install and postponement are measured by the wall clock because they span runs; the delay after
// launch uses this run's unscaled time.
bool IsDue() {
    const Conditions& conditions = prompt.conditions;
    return !prompt.storeAddress.empty() && !Preferences::Has(kAnswered) &&
           Preferences::GetInt(kLaunches) >= conditions.minimumLaunches &&
           Preferences::GetInt(kCustomEvents) >= conditions.minimumCustomEvents &&
           SecondsSince(kInstalledAt) >= conditions.delayAfterInstall &&
           Time::UnscaledNow() - prompt.launchedAt >= conditions.delayAfterLaunch &&
           SecondsSince(kPostponedAt) >= conditions.postponeCooldown;
}

void Answer(const std::string& choice) {
    if (choice == "rate" || choice == "reject") {
        Preferences::SetString(kAnswered, choice);
    } else {
        // The back key gives an empty choice and lands here too, so it restarts the cooldown.
        Stamp(kPostponedAt);
    }
    Preferences::Save();
    if (choice == "rate") Application::OpenUrl(prompt.storeAddress);
}

}  // namespace

ON_STARTUP {
    Frame::AddShutdown([] { prompt = {}; });
}

void SetUp(const std::string& storeAddress, const Conditions& conditions) {
    prompt = {storeAddress, conditions, Time::UnscaledNow()};
    // Without an address the launch is not counted and no install time is stamped.
    if (storeAddress.empty()) return;
    // Stamped once, because a later launch must not restart the delay after install.
    if (!Preferences::Has(kInstalledAt)) Stamp(kInstalledAt);
    Preferences::Increment(kLaunches);
}

void CountCustomEvent() {
    Preferences::Increment(kCustomEvents);
}

bool Show(const Texts& texts) {
    if (IsShowing() || !IsDue()) return false;
    prompt.dialog = &ServiceDialog::Open("interface/services/rate-prompt", {}, Answer);
    prompt.dialog->SetText("Title", texts.title);
    prompt.dialog->SetText("Message", texts.message);
    prompt.dialog->SetText("RateLabel", texts.rate);
    prompt.dialog->SetText("PostponeLabel", texts.postpone);
    prompt.dialog->SetText("RejectLabel", texts.reject);
    return true;
}

bool IsShowing() {
    return prompt.dialog && prompt.dialog->IsOpen();
}

}  // namespace engine::RatePrompt
