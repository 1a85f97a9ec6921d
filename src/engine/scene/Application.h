#pragma once

#include <functional>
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
/// A web address or a file: address.
void OpenUrl(const std::string& url);
void SetUrlOpener(std::function<void(const std::string&)> opener);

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
