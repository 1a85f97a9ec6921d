/*
 * Keeps what the game asks of its host in one shared record: the setters write it and the getters
 * hand it back, so the host has to poll for quitting, cursor and wakefulness. Opening an address
 * is different, as it calls the installed opener at once. The locale is worked out from the
 * environment on each call.
 */
#include "engine/scene/Application.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/Startup.h"
#include "engine/scene/Frame.h"

namespace engine::Application {
namespace {

struct Requests {
    bool quit = false;
    bool keepAwake = false;
    CursorShape cursor = CursorShape::Arrow;
    std::function<void(const std::string&, OpeningState)> urlOpener;
} requests;

}  // namespace

// Assigning a fresh record drops the opener too, so a run begun after Frame::Shutdown has to set
// one again.
ON_STARTUP {
    Frame::AddShutdown([] { requests = {}; });
}

void Quit() {
    requests.quit = true;
}
bool IsQuitting() {
    return requests.quit;
}

OpeningState OpenUrl(const std::string& url) {
    Log::Info("Opening {}", url);
    auto state = std::make_shared<std::atomic<Opening>>(Opening::Pending);
    if (requests.urlOpener) requests.urlOpener(url, state);
    return state;
}

void SetUrlOpener(std::function<void(const std::string&, OpeningState)> opener) {
    requests.urlOpener = std::move(opener);
}
std::string Version() {
    return GAME_VERSION;
}

std::string SystemCulture() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset, and the next one is tried.
        if (!value || !*value) continue;
        std::string culture = value;
        // Cuts off encoding and modifier: "de_AT.UTF-8" becomes "de_AT", which is returned as
        // "de-AT".
        culture = culture.substr(0, culture.find_first_of(".@"));
        // The plain locale ends the search: LC_ALL=C gives "en" even when LANG names a language.
        if (culture == "C" || culture == "POSIX") break;
        std::ranges::replace(culture, '_', '-');
        return culture;
    }
    return "en";
}

std::string SystemLanguage() {
    const std::string culture = SystemCulture();
    return culture.substr(0, culture.find('-'));
}

void SetCursor(CursorShape shape) {
    requests.cursor = shape;
}
CursorShape Cursor() {
    return requests.cursor;
}
void SetKeepAwake(bool keepAwake) {
    requests.keepAwake = keepAwake;
}
bool KeepsAwake() {
    return requests.keepAwake;
}

}  // namespace engine::Application
