/*
 * Splits a counted loop between the calling thread and a small standing team of helpers. The
 * caller publishes the callback and count as a new numbered round under mutex_, wakes the helpers,
 * then works beside them. Each thread claims indices one at a time through the atomic ticket_, and
 * the caller returns once finished_ reaches the count.
 */
#include "engine/base/Parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::Parallel {
namespace {

/// Threads for work that a frame waits on, so that it never queues behind what the workers prepare.
class Team {
public:
    Team() {
        // hardware_concurrency may report 0, which clamps to no helpers, so For runs its loop
        // inline; 8 threads give 7, capped at 6.
        const int helpers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, kMostHelpers);
        for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { Help(); });
    }

    ~Team() {
        {
            // Setting the flag under the mutex keeps a helper from missing it between testing its
            // condition and going to sleep.
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    void For(int count, const std::function<void(int)>& body) {
        if (count <= 0) return;
        if (count == 1 || threads_.empty()) {
            for (int i = 0; i < count; ++i) body(i);
            return;
        }
        // Held for the whole round, since there is one set of round fields; a body must therefore
        // not start another shared loop.
        const std::scoped_lock caller(callerMutex_);
        {
            const std::scoped_lock lock(mutex_);
            body_ = &body;
            count_ = count;
            finished_ = 0;
            ++round_;
            ticket_ = static_cast<std::uint64_t>(round_) << 32;
        }
        wake_.notify_all();
        Share(body, count, round_);
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return finished_ == count_; });
        // A helper that wakes after the round sees null and keeps waiting, so it never picks up a
        // callback whose lifetime has ended.
        body_ = nullptr;
    }

private:
    static constexpr int kMostHelpers = 6;

    void Help() {
        std::uint32_t seen = 0;
        for (;;) {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || (round_ != seen && body_); });
            if (stopping_) return;
            seen = round_;
            const std::function<void(int)>& body = *body_;
            const int count = count_;
            lock.unlock();
            Share(body, count, seen);
        }
    }

    /// A late thread may still be looking for work of a round that is over: the ticket tells it so.
    bool Claim(std::uint32_t round, int count, int& index) {
        std::uint64_t ticket = ticket_.load();
        for (;;) {
            const auto claimed = static_cast<int>(ticket & 0xffffffffu);
            if (ticket >> 32 != round || claimed >= count) return false;
            // Comparing the whole ticket checks round and index in one step. With round 3 and two
            // calls handed out, the halves are 3 and 2; success takes index 2 and leaves 3 and 3.
            // The low half stops at count, so it never carries into the round.
            if (ticket_.compare_exchange_weak(ticket, ticket + 1)) {
                index = claimed;
                return true;
            }
        }
    }

    void Share(const std::function<void(int)>& body, int count, std::uint32_t round) {
        int done = 0;
        for (int i = 0; Claim(round, count, i);) {
            body(i);
            ++done;
        }
        // A thread that claimed nothing may belong to a finished round, so it must leave the
        // totals alone.
        if (done == 0) return;
        const std::scoped_lock lock(mutex_);
        finished_ += done;
        if (finished_ == count_) done_.notify_one();
    }

    std::vector<std::thread> threads_;
    std::mutex callerMutex_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int)>* body_ = nullptr;
    int count_ = 0;
    /// The round above, and the number of calls handed out in it.
    std::atomic<std::uint64_t> ticket_ = 0;
    int finished_ = 0;
    std::uint32_t round_ = 0;
    bool stopping_ = false;
};

}  // namespace

void For(int count, const std::function<void(int)>& body) {
    static Team team;
    team.For(count, body);
}

}  // namespace engine::Parallel
