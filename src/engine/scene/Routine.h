#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

namespace engine {

struct RoutineRun;

/// A sequence that spans frames. Start it with Component::StartRoutine, or `co_await` it inside another.
/// Take parameters by value, and never write one as a lambda with captures: they would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine finished) noexcept;
        };

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineRun* run = nullptr;
        Coroutine caller;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Coroutine caller);
    void await_resume() const;

private:
    friend struct RoutineRun;
    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

/// What a routine waits for. It never goes on in the frame in which it began to wait, except at that frame's end.
struct Wait {
    enum class Kind { Frame, EndOfFrame, Seconds, UnscaledSeconds, Condition };

    Kind kind = Kind::Frame;
    double seconds = 0;
    bool (*holds)(const Wait&) = nullptr;

    bool await_ready() const { return holds && holds(*this); }
    void await_suspend(Routine::Coroutine waiting);
    void await_resume() const {}
};

inline Wait NextFrame() {
    return {};
}
/// Goes on after this frame has been drawn.
inline Wait WaitEndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
inline Wait WaitSeconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait WaitUnscaledSeconds(float seconds) {
    return {Wait::Kind::UnscaledSeconds, seconds};
}

/// Does not wait when the predicate already holds.
template <class Predicate>
struct WaitUntil : Wait {
    static_assert(std::is_trivially_copyable_v<Predicate>, "g++ 12 destroys temporaries in a co_await twice");

    explicit WaitUntil(Predicate condition)
        : Wait{Kind::Condition, 0,
               [](const Wait& self) { return bool(static_cast<const WaitUntil&>(self).predicate()); }},
          predicate(condition) {}

    Predicate predicate;
};

/// Names a started routine. `co_await` it to wait for its end.
struct RoutineId {
    uint64_t value = 0;

    bool IsRunning() const;
    /// Harmless when it has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;
    auto operator co_await() const {
        return WaitUntil([id = *this] { return !id.IsRunning(); });
    }
};

}  // namespace engine
