#include "engine/render/frame/OcclusionJob.h"

#include <condition_variable>
#include <thread>

namespace engine {
namespace {

/// Takes the newest job first: it is the likeliest to be on screen.
class Worker {
public:
    static Worker& Get() {
        static Worker worker;
        return worker;
    }

    void Add(const std::shared_ptr<OcclusionJob>& job) {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(job);
        wake_.notify_one();
    }

    bool HasJobs() {
        const std::lock_guard lock(mutex_);
        return !jobs_.empty();
    }

private:
    void Run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
            const std::shared_ptr<OcclusionJob> job = jobs_.back().lock();
            jobs_.pop_back();
            lock.unlock();
            if (job) job->Field();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::vector<std::weak_ptr<OcclusionJob>> jobs_;
    std::jthread thread_{[this](const std::stop_token& stop) { Run(stop); }};
};

}  // namespace

std::shared_ptr<OcclusionJob> OcclusionJob::Start(std::vector<OcclusionField::Source> sources) {
    auto job = std::make_shared<OcclusionJob>();
    job->sources_ = std::move(sources);
    Worker::Get().Add(job);
    return job;
}

bool OcclusionJob::AnyWaiting() {
    return Worker::Get().HasJobs();
}

std::shared_ptr<const OcclusionField> OcclusionJob::Field() {
    std::call_once(once_, [this] {
        field_ = std::make_shared<OcclusionField>(sources_);
        sources_.clear();
        done_ = true;
    });
    return field_;
}

}  // namespace engine
