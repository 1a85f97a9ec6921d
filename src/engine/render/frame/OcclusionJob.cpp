/*
 * Builds a field once, on the worker or on the first thread that asks for it. Both go through
 * `Field`, whose once flag lets one caller build while the others wait for the same result.
 */
#include "engine/render/frame/OcclusionJob.h"

#include "engine/base/JobThread.h"

namespace engine {
namespace {

/// Takes the newest job first: it is the likeliest to be on screen.
JobThread<OcclusionJob>& Worker() {
    static JobThread<OcclusionJob> worker(JobThread<OcclusionJob>::Order::NewestFirst,
                                          [](OcclusionJob& job) { job.Field(); });
    return worker;
}

}  // namespace

std::shared_ptr<OcclusionJob> OcclusionJob::Start(std::vector<OcclusionField::Source> sources) {
    auto job = std::make_shared<OcclusionJob>();
    job->sources_ = std::move(sources);
    Worker().Add(job);
    return job;
}

bool OcclusionJob::AnyWaiting() {
    return Worker().HasJobs();
}

std::shared_ptr<const OcclusionField> OcclusionJob::Field() {
    std::call_once(once_, [this] {
        field_ = std::make_shared<OcclusionField>(sources_);
        sources_.clear();
        // Set last, so that whoever sees it true finds the field built.
        done_ = true;
    });
    return field_;
}

}  // namespace engine
