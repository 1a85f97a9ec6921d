/*
 * Prints each message at once and passes it to listeners on the main thread only. Write raises the
 * event directly when called there; from other threads it queues the message under the mutex until
 * DeliverPending runs. The state is shared by all of these functions and is created on first use.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace engine {
namespace {

struct LogState {
    LogState() { printer.set_pattern("[%T] %^%l%$: %v"); }

    spdlog::logger printer{"game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    Event<LogLevel, const std::string&> logged;
    bool raising = false;
    std::atomic<int> errors = 0;
    std::mutex mutex;
    std::vector<std::pair<LogLevel, std::string>> pending;
};

LogState& State() {
    static auto* state = new LogState;  // Never freed: destructors of statics may still log.
    return *state;
}

// Set while statics are initialised, which normally happens on the main thread.
const std::thread::id kMainThread = std::this_thread::get_id();

spdlog::level::level_enum PrinterLevel(LogLevel level) {
    return level == LogLevel::Info      ? spdlog::level::info
           : level == LogLevel::Warning ? spdlog::level::warn
                                        : spdlog::level::err;
}

// The flag has no lock, so this must run on the main thread alone.
void Tell(LogLevel level, const std::string& message) {
    // What a listener logs is printed, but not fed back to it.
    if (std::exchange(State().raising, true)) return;
    // An exception from a listener is logged while the flag is still set, so it is printed and
    // counted without starting another round.
    Guarded(nullptr, [&] { State().logged.Raise(level, message); });
    State().raising = false;
}

}  // namespace

void Log::Write(LogLevel level, const std::string& message) {
    State().printer.log(PrinterLevel(level), message);
    if (level == LogLevel::Error) ++State().errors;
    if (std::this_thread::get_id() == kMainThread) return Tell(level, message);
    const std::lock_guard lock(State().mutex);
    State().pending.emplace_back(level, message);
}

void Log::SetPrintLevel(LogLevel level) {
    State().printer.set_level(PrinterLevel(level));
}

Event<LogLevel, const std::string&>& Log::MessageLogged() {
    return State().logged;
}

int Log::ErrorCount() {
    return State().errors;
}

// The queue is swapped out and the lock released before listeners run, so other threads can keep
// logging meanwhile; what they add waits for the next call.
void Log::DeliverPending() {
    std::unique_lock lock(State().mutex);
    const auto messages = std::exchange(State().pending, {});
    lock.unlock();
    for (const auto& [level, message] : messages) Tell(level, message);
}

void LogFailure(Handle who, const std::exception& failure) {
    // The handle yields null if the object was destroyed during the callback; the message then
    // goes out without a name.
    if (const Referable* culprit = who.Target()) return Log::Error("{}: {}", culprit->DebugName(), failure.what());
    Log::Error("{}", failure.what());
}

}  // namespace engine
