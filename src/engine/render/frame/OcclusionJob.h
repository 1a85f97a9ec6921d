#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/render/frame/OcclusionField.h"

namespace engine {

/// An occlusion field being built on the one worker thread. A job that nobody holds any more is dropped.
class OcclusionJob {
public:
    static std::shared_ptr<OcclusionJob> Start(std::vector<OcclusionField::Source> sources);
    /// Whether a job is queued that the worker has not begun.
    static bool AnyWaiting();

    bool IsDone() const { return done_; }

    /// Waits for the worker, or does the work here if the worker has not begun it.
    std::shared_ptr<const OcclusionField> Field();

private:
    std::vector<OcclusionField::Source> sources_;
    std::shared_ptr<const OcclusionField> field_;
    std::once_flag once_;
    std::atomic<bool> done_ = false;
};

}  // namespace engine
