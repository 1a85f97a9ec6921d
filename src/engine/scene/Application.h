#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// The look of the mouse pointer.
enum class CursorShape { Arrow, Hand, Magnifier, Hidden };

/// What the game may ask of the program around it. The host acts on the requests; without one they are only noted.
namespace Application {

/// Ends the run after this frame.
void Quit();
bool IsQuitting();
/// What became of a request to open an address, known once the program that was asked has answered. One that is
/// never answered, such as a browser that is still open, stays pending.
enum class Opening { Pending, Opened, Failed };
using OpeningState = std::shared_ptr<std::atomic<Opening>>;

/// A web address or a file: address. Without an opener it is only noted, and stays pending.
OpeningState OpenUrl(const std::string& url);
/// The opener may answer on any thread.
void SetUrlOpener(std::function<void(const std::string&, OpeningState)> opener);

std::string Version();
/// The user's locale, such as "de-AT"; "en" when unknown.
std::string SystemCulture();
/// Its first part, such as "de".
std::string SystemLanguage();

void SetCursor(CursorShape shape);
CursorShape Cursor();
void SetKeepAwake(bool keepAwake);
bool KeepsAwake();

}  // namespace Application

}  // namespace engine
