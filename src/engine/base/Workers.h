#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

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
            value_ = make_();
            make_ = nullptr;
        }
        return *value_;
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
