/*
 * Converts save dates to text and back through one shared pattern, so what Format writes, Parse
 * can read, with fractions of a second dropped.
 */
#include "core/save/SaveDate.h"

#include <ctime>
#include <iomanip>
#include <sstream>

namespace game::SaveDate {

constexpr const char* kForm = "%Y-%m-%d %H:%M:%S";

std::string Format(Time time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::ostringstream text;
    text << std::put_time(&local, kForm);
    return text.str();
}

std::optional<Time> Parse(const std::string& text) {
    std::tm local{};
    const char* end = strptime(text.c_str(), kForm, &local);
    if (!end || *end != '\0') return std::nullopt;
    // A negative flag makes mktime work out daylight saving itself; the zero from the initialiser
    // would claim standard time and shift summer dates.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    // This also catches the -1 that mktime returns on failure.
    if (seconds < 0 || seconds > std::chrono::system_clock::to_time_t(Time::max())) return std::nullopt;
    return std::chrono::system_clock::from_time_t(seconds);
}

}  // namespace game::SaveDate
