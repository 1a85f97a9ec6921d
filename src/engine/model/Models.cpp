/*
 * Keeps one lazily built model for each name and shares it between all who ask. FromNode finds or
 * adds the entry under the cache's lock but builds outside it, so a slow build does not hold up
 * other names. The pointers it returns own the entry, and ReleaseUnused relies on that to see what
 * is still in use. PrepareModel starts builds early for a scene, and CheckAll builds past the
 * cache to find bad data.
 */
#include "engine/model/Models.h"

#include <fmt/format.h>

#include <mutex>
#include <unordered_map>

#include "engine/base/AssetChecks.h"
#include "engine/base/Assets.h"
#include "engine/base/Startup.h"
#include "engine/model/ModelBuilder.h"
#include "engine/scene/Frame.h"
#include "engine/scene/ScenePreparation.h"

namespace engine::Models {
namespace {

using Entry = Lazy<Model>;

/// Equal nodes get one name, and a name stands for itself.
std::string NameOfModel(const Yaml& node) {
    return node.IsScalar() ? node.AsString() : fmt::format("shapes {:x}", std::hash<std::string>()(node.ToString()));
}

// Vectors grow with room to spare, which would stay allocated as long as the cache holds the
// model.
Model Trimmed(Model model) {
    for (Model::Part& part : model.parts) {
        part.mesh.vertices.shrink_to_fit();
        part.mesh.indices.shrink_to_fit();
    }
    return model;
}

std::size_t BytesOf(const Mesh& mesh) {
    // Counts capacity rather than size, since that is the memory really held.
    std::size_t bytes = mesh.vertices.capacity() * sizeof(Vertex) + mesh.indices.capacity() * sizeof(std::uint32_t);
    for (const BlendShape& shape : mesh.blendShapes) {
        bytes += (shape.positions.capacity() + shape.normals.capacity()) * sizeof(Vec3);
    }
    return bytes;
}

/// An entry is in use while anything else holds it, as every pointer to its model does.
class Cache {
public:
    std::shared_ptr<Entry> Find(const std::string& name, const Yaml& node) {
        const std::scoped_lock lock(mutex_);
        std::shared_ptr<Entry>& entry = entries_[name];
        // A new name starts as a null pointer and is filled before the lock is released, so no
        // other thread meets it. The node is copied because the build may run after the caller's
        // node is gone.
        if (!entry) entry = std::make_shared<Entry>([node] { return Trimmed(BuildModel(node)); });
        return entry;
    }

    void ReleaseUnused() {
        const std::scoped_lock lock(mutex_);
        // A count of 1 is the map's own pointer. It cannot rise during the test, because new
        // holders come through Find, which needs the same lock.
        std::erase_if(entries_, [](const auto& pair) { return pair.second.use_count() == 1; });
    }

    Footprint Held() {
        const std::scoped_lock lock(mutex_);
        Footprint held;
        for (const auto& [name, entry] : entries_) {
            // Looks without building, so entries still waiting for their first use are left out.
            const Model* model = entry->IfMade();
            if (!model) continue;
            ++held.models;
            for (const Model::Part& part : model->parts) held.bytes += BytesOf(part.mesh);
        }
        return held;
    }

    void Clear() {
        const std::scoped_lock lock(mutex_);
        entries_.clear();
    }

private:
    std::mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<Entry>> entries_;
};

Cache& TheCache() {
    static auto* cache = new Cache;  // Never freed: a worker may still be building at exit.
    return *cache;
}

bool NeedsArguments(const Yaml& document) {
    // A parameter marked "required" has no default, so a model with one cannot be built from its
    // name alone.
    const Yaml* params = document.Find("params");
    return params && std::ranges::any_of(params->Entries(), [](const Yaml::Entry& param) {
               return param.value.IsScalar() && param.value.AsString() == "required";
           });
}

/// Builds every model with its default parameters, used or not.
void CheckAll(AssetReport& report) {
    const auto check = [&](const std::string& name, const Yaml& document) {
        // The result is dropped, since only a failure matters here, and the cache does not fill
        // with models nobody uses.
        if (!NeedsArguments(document)) report.Try([&] { BuildModel(Yaml::Scalar(name, document.Where())); });
    };
    for (const std::string& file : Assets::List("models")) {
        report.Try([&] {
            const Yaml& document = Assets::LoadRaw(file);
            if (!IsModelCollection(document)) return check(file, document);
            // Key `oak` in file `trees` is checked as `trees#oak`, the form that Load takes.
            for (const auto& [key, entry] : document.Entries()) check(file + "#" + key, entry);
        });
    }
}

/// Leaves only the model's name in the document, which is then small to keep and quick to build from.
void PrepareModel(Yaml& object, PreparedScene& scene) {
    Yaml* node = object.Find("model");
    if (!node || node->IsNull()) return;
    const std::string name = NameOfModel(*node);
    const std::shared_ptr<Entry> entry = TheCache().Find(name, *node);
    Entry::MakeAhead(entry);
    // Holding the entry keeps ReleaseUnused away from it. For shapes written in the scene this is
    // vital: the document keeps just the made-up name, which leads back to the shapes only through
    // this entry.
    scene.resources.push_back(entry);
    scene.unfinished.push_back([entry] {
        try {
            entry->Get();
        } catch (const std::exception&) {
            // The load asks again, and reports it at the object.
        }
    });
    *node = Yaml::Scalar(name, node->Where());
}

ON_STARTUP {
    ScenePreparation::AddStep(&PrepareModel);
    Scenes::AddResourceCache(&ReleaseUnused);
    Frame::AddShutdown([] {
        // Comes before Clear, so that workers are done with the entries when the cache lets go of
        // them.
        Workers::Stop();
        TheCache().Clear();
    });
    AssetChecks::Add(&CheckAll);
}

}  // namespace

ModelPtr Load(const std::string& name, SourceLocation wantedAt) {
    return FromNode(Yaml::Scalar(name, wantedAt));
}

ModelPtr FromNode(const Yaml& node) {
    const std::shared_ptr<Entry> entry = TheCache().Find(NameOfModel(node), node);
    // Points at the model but shares ownership of the entry, so each holder of the model raises
    // the entry's use count. Get builds on first use.
    return {entry, &entry->Get()};
}

Footprint Held() {
    return TheCache().Held();
}

void ReleaseUnused() {
    TheCache().ReleaseUnused();
}

}  // namespace engine::Models
