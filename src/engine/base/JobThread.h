#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

/// A thread of its own that works through the jobs it is given, skipping those that nobody holds any more.
template <class Job>
class JobThread {
public:
    enum class Order { OldestFirst, NewestFirst };

    JobThread(Order order, std::function<void(Job&)> work) : order_(order), work_(std::move(work)) {}

    void Add(std::weak_ptr<Job> job) {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
        wake_.notify_one();
    }

    bool HasJobs() {
        const std::scoped_lock lock(mutex_);
        return !jobs_.empty();
    }

private:
    void Run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
            const bool isNewest = order_ == Order::NewestFirst;
            const std::shared_ptr<Job> job = (isNewest ? jobs_.back() : jobs_.front()).lock();
            isNewest ? jobs_.pop_back() : jobs_.pop_front();
            lock.unlock();
            if (job) work_(*job);
        }
    }

    const Order order_;
    const std::function<void(Job&)> work_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::weak_ptr<Job>> jobs_;
    /// Last, so that it starts when the rest is ready and is stopped before the rest goes.
    std::jthread thread_{[this](const std::stop_token& stop) { Run(stop); }};
};

}  // namespace engine
