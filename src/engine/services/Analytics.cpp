/*
 * Writes an event and its values as one Info line, such as "Analytics: win level=3", with keys in
 * sorted order.
 */
#include "engine/services/Analytics.h"

#include "engine/base/Log.h"

namespace engine::Analytics {

void Send(const std::string& event, const std::map<std::string, std::string>& values) {
    std::string line = "Analytics: " + event;
    for (const auto& [key, value] : values) line += fmt::format(" {}={}", key, value);
    Log::Write(LogLevel::Info, line);
}

}  // namespace engine::Analytics
