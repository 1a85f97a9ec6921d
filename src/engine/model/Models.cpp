#include "engine/model/Models.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <ranges>
#include <thread>
#include <unordered_map>

#include "engine/base/AssetChecks.h"
#include "engine/base/Assets.h"
#include "engine/base/Startup.h"
#include "engine/model/ModelBuilder.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneLoader.h"

namespace engine::Models {
namespace {

constexpr size_t kWorkers = 3;

/// One model, built by whichever thread needs it first.
class Entry {
public:
    explicit Entry(Yaml node) : node_(std::move(node)) {}

    ModelPtr Get() {
        const std::scoped_lock lock(mutex_);
        if (!model_) {
            model_ = std::make_shared<const Model>(BuildModel(node_));
            node_ = {};
        }
        return model_;
    }

    bool IsHeld() {
        const std::unique_lock lock(mutex_, std::try_to_lock);
        return !lock || model_.use_count() > 1;
    }

    /// Prepared ahead of a need that has not come yet; guarded by the cache's mutex.
    bool awaited = false;

private:
    std::mutex mutex_;
    Yaml node_;
    ModelPtr model_;
};

class Cache {
public:
    ModelPtr Get(const Yaml& node) {
        std::unique_lock lock(mutex_);
        const std::shared_ptr<Entry> entry = Find(node);
        entry->awaited = false;
        lock.unlock();
        return entry->Get();
    }

    void Prepare(const Yaml& node) {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(Find(node));
        queue_.back()->awaited = true;
        if (workers_.size() < kWorkers) workers_.emplace_back([this](std::stop_token stop) { Work(stop); });
        wake_.notify_one();
    }

    void ReleaseUnused() {
        const std::scoped_lock lock(mutex_);
        // Releasing follows loading, so a model that was only prepared is spared once.
        std::erase_if(entries_, [](const auto& pair) {
            return !std::exchange(pair.second->awaited, false) && !pair.second->IsHeld();
        });
    }

    void Clear() {
        workers_.clear();
        const std::scoped_lock lock(mutex_);
        queue_.clear();
        entries_.clear();
    }

private:
    std::shared_ptr<Entry> Find(const Yaml& node) {
        std::shared_ptr<Entry>& entry = entries_[node.ToString()];
        if (!entry) entry = std::make_shared<Entry>(node);
        return entry;
    }

    void Work(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        while (wake_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
            const std::shared_ptr<Entry> entry = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            try {
                entry->Get();
            } catch (const std::exception&) {
                // Whoever needs the model builds it again and hears of the error then.
            }
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::unordered_map<std::string, std::shared_ptr<Entry>> entries_;
    std::deque<std::shared_ptr<Entry>> queue_;
    std::vector<std::jthread> workers_;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

bool NeedsArguments(const Yaml& document) {
    const Yaml* params = document.Find("params");
    return params && std::ranges::any_of(params->Entries(), [](const Yaml::Entry& param) {
               return param.value.IsScalar() && param.value.AsString() == "required";
           });
}

/// Builds every model with its default parameters, used or not.
void CheckAll(AssetReport& report) {
    const auto check = [&](const std::string& name, const Yaml& document) {
        if (!NeedsArguments(document)) report.Try([&] { BuildModel(Yaml::Scalar(name, document.Where())); });
    };
    for (const std::string& file : Assets::List("models")) {
        report.Try([&] {
            const Yaml& document = Assets::LoadRaw(file);
            if (!IsModelCollection(document)) return check(file, document);
            for (const auto& [key, entry] : document.Entries()) check(file + "#" + key, entry);
        });
    }
}

/// Lets the workers run ahead of the scene loader, which asks for these models one after another.
void PrepareChildren(Yaml& object) {
    const Yaml* children = object.Find("children");
    if (!children || !children->IsList()) return;
    for (const Yaml& child : children->Items() | std::views::reverse) {
        if (const Yaml* model = child.Find("model")) Prepare(*model);
    }
}

ON_STARTUP {
    SceneLoader::AddRewriter(&PrepareChildren);
    Scenes::AddResourceCache(&ReleaseUnused);
    Frame::AddShutdown([] { TheCache().Clear(); });
    AssetChecks::Add(&CheckAll);
}

}  // namespace

ModelPtr Load(const std::string& name, SourceLocation wantedAt) {
    return FromNode(Yaml::Scalar(name, wantedAt));
}

ModelPtr FromNode(const Yaml& node) {
    return TheCache().Get(node);
}

void Prepare(const Yaml& node) {
    TheCache().Prepare(node);
}

void ReleaseUnused() {
    TheCache().ReleaseUnused();
}

}  // namespace engine::Models
