#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace engine {

/// A few threads that work ahead of need. Nothing may depend on when, or whether, they get to a job.
namespace Workers {

/// Jobs start in the order of adding. What one throws is dropped.
void Add(std::function<void()> job);
/// Waits for the jobs that have started and forgets the others.
void Stop();
/// Once the jobs added before are done, hands the memory that malloc holds free back to the system, away from the
/// game's thread. For after a large release, such as a scene's.
void ReturnFreeMemory();

}  // namespace Workers

/// A value that is made once, by whichever thread wants it first.
template <class T>
class Lazy {
public:
    explicit Lazy(std::function<T()> make) : make_(std::move(make)) {}

    /// After a failure the next call tries again, so whoever needs the value hears of the error.
    const T& Get() {
        const std::scoped_lock lock(mutex_);
        if (!value_) {
            if (!make_) throw std::logic_error("the value has been taken");
            value_ = make_();
            make_ = nullptr;
        }
        return *value_;
    }

    /// For its last holder: the value itself, made now if need be, after which there is none.
    T Take() {
        const std::scoped_lock lock(mutex_);
        if (!value_) {
            if (!make_) throw std::logic_error("the value has been taken");
            return std::exchange(make_, nullptr)();
        }
        T value = std::move(*value_);
        value_.reset();
        return value;
    }

    /// The value once it is made, without waiting for a thread that is making it.
    const T* IfMade() {
        const std::unique_lock lock(mutex_, std::try_to_lock);
        return lock.owns_lock() && value_ ? &*value_ : nullptr;
    }

    /// Has a worker make the value, unless it has been given up by then.
    static void MakeAhead(std::weak_ptr<Lazy> wanted) {
        Workers::Add([wanted] {
            if (const auto lazy = wanted.lock()) lazy->Get();
        });
    }

private:
    std::mutex mutex_;
    std::function<T()> make_;
    std::optional<T> value_;
};

}  // namespace engine
