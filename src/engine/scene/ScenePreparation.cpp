#include "engine/scene/ScenePreparation.h"

#include "engine/base/Assets.h"
#include "engine/scene/Frame.h"

namespace engine::ScenePreparation {
namespace {

using Preparation = Lazy<PreparedScene>;

std::map<std::string, std::shared_ptr<Preparation>> expected;

auto& PreparingSteps() {
    static std::vector<std::function<void(Yaml&, PreparedScene&)>> steps;
    return steps;
}

/// What is neither an object nor a list of them is left for the loader to report.
void PrepareObjects(Yaml& node, PreparedScene& scene) {
    if (node.IsList()) {
        for (Yaml& object : node.Items()) PrepareObjects(object, scene);
    } else if (node.IsMap()) {
        for (const auto& step : PreparingSteps()) step(node, scene);
        if (Yaml* children = node.Find("children")) PrepareObjects(*children, scene);
    }
}

PreparedScene Prepare(const SceneEntry& entry) {
    PreparedScene scene{entry.document ? entry.document() : Assets::Load(entry.asset)};
    PrepareObjects(scene.document, scene);
    return scene;
}

}  // namespace

ON_STARTUP {
    Frame::AddShutdown([] {
        Workers::Stop();
        expected.clear();
    });
}

void Expect(const std::vector<std::string>& namesOrPaths) {
    decltype(expected) next;
    for (const std::string& name : namesOrPaths) {
        for (const SceneEntry& entry : Scenes::Catalogue()) {
            if ((entry.name == name || entry.path == name) && !next.contains(entry.name)) next[entry.name] = Of(entry);
        }
    }
    expected = std::move(next);
}

std::shared_ptr<Preparation> Of(const SceneEntry& entry) {
    if (const auto found = expected.find(entry.name); found != expected.end()) return found->second;
    auto preparation = std::make_shared<Preparation>([entry] { return Prepare(entry); });
    Preparation::MakeAhead(preparation);
    return preparation;
}

void AddStep(std::function<void(Yaml&, PreparedScene&)> step) {
    PreparingSteps().push_back(std::move(step));
}

}  // namespace engine::ScenePreparation
