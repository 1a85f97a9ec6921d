#pragma once

#include <string>

#include "engine/scene/Application.h"

namespace engine {

/// Hands an address to the desktop's own opener, and tells whether it took it, from a thread of its own: an opener
/// may wait until the program it starts has ended.
void OpenOnDesktop(const std::string& url, const Application::OpeningState& state);

}  // namespace engine
