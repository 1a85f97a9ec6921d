#pragma once

#include <chrono>
#include <optional>
#include <string>

/// The dates of saves, as the player reads them: local time to the second.
namespace game::SaveDate {

using Time = std::chrono::system_clock::time_point;

std::string Format(Time time);
std::optional<Time> Parse(const std::string& text);

}  // namespace game::SaveDate
