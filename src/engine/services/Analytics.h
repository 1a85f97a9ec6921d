#pragma once

#include <map>
#include <string>

namespace engine::Analytics {

/// Writes the event to the log. Nothing leaves the machine.
void Send(const std::string& event, const std::map<std::string, std::string>& values = {});

}  // namespace engine::Analytics
