#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>

#include "engine/base/Event.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The game's log. An error fails any test or playthrough that did not expect it.
namespace Log {

/// Any thread may write; listeners hear of messages from other threads at the next frame.
void Write(LogLevel level, const std::string& message);
/// Messages below this level are not printed. Listeners still hear them.
void SetPrintLevel(LogLevel level);
/// The message hook.
Event<LogLevel, const std::string&>& MessageLogged();
int ErrorCount();
void DeliverPending();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

void LogFailure(Handle who, const std::exception& failure);

/// Runs one callback into game code. What it throws is logged with the name of `who` (may be null); play goes on.
template <class F>
void Guarded(const Referable* who, F&& callback) {
    const Handle handle(who);
    try {
        callback();
    } catch (const std::exception& failure) {
        LogFailure(handle, failure);
    }
}

}  // namespace engine
