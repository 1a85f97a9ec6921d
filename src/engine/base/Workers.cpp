#include "engine/base/Workers.h"

#include <malloc.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <thread>
#include <utility>
#include <vector>

namespace engine::Workers {
namespace {

class Pool {
public:
    void Add(std::function<void()> job) {
        const std::scoped_lock lock(mutex_);
        if (stopping_) return;
        ++unfinished_;
        jobs_.push_back(std::move(job));
        if (threads_.size() < kThreads) threads_.emplace_back([this] { Work(); });
        wake_.notify_one();
    }

    void Stop() {
        std::unique_lock lock(mutex_);
        stopping_ = true;
        wake_.notify_all();
        lock.unlock();
        for (std::thread& thread : threads_) thread.join();
        lock.lock();
        threads_.clear();
        jobs_.clear();
        unfinished_ = 0;
        stopping_ = false;
    }

private:
    static constexpr size_t kThreads = 3;

    void Work() {
        while (const std::function<void()> job = Next()) {
            try {
                job();
            } catch (const std::exception&) {
                // Whoever needs the result does the work again and hears of the error then.
            }
            // A spell of work leaves megabytes of scratch space free between the results, which malloc would keep.
            if (--unfinished_ == 0) malloc_trim(0);
        }
    }

    /// Empty when it is time to stop.
    std::function<void()> Next() {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return {};
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        return job;
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::atomic<size_t> unfinished_ = 0;
    bool stopping_ = false;
};

Pool& ThePool() {
    static auto* pool = new Pool;  // Never freed: a program may exit without stopping it.
    return *pool;
}

}  // namespace

void Add(std::function<void()> job) {
    ThePool().Add(std::move(job));
}

void Stop() {
    ThePool().Stop();
}

void ReturnFreeMemory() {
    ThePool().Add([] {});  // The pool trims whenever it runs out of work.
}

}  // namespace engine::Workers
