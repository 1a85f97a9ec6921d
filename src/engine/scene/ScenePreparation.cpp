/*
 * Expands scene documents ahead of need and hands them to whoever loads the scene. Expect starts
 * preparations and keeps them by entry name, Of shares a kept one or starts another, and Take
 * gives up the kept one and yields its result. Each preparation runs the registered steps over
 * every object map in the document, then whatever those steps left unfinished.
 */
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
        // Looked up only after the steps have run, so children that a step adds or changes are
        // prepared too.
        if (Yaml* children = node.Find("children")) PrepareObjects(*children, scene);
    }
}

PreparedScene Prepare(const SceneEntry& entry) {
    PreparedScene scene{entry.document ? entry.document() : Assets::Load(entry.asset)};
    PrepareObjects(scene.document, scene);
    // Moving the list out leaves the finished scene without these callbacks, so no copy of it
    // carries them.
    for (const auto& finish : std::exchange(scene.unfinished, {})) finish();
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
            if (entry.name != name && entry.path != name) continue;
            // Of still sees the old map here, so a scene named again keeps its preparation. With A
            // and B expected, naming B and C reuses B, starts C and lets go of A.
            if (!next.contains(entry.name) && !Scenes::Find(entry.name)) next[entry.name] = Of(entry);
        }
    }
    expected = std::move(next);
}

PreparedScene Take(const SceneEntry& entry, std::shared_ptr<Preparation> used) {
    const auto found = expected.find(entry.name);
    // Must precede the count below, since the map's own share would force a copy. A different
    // preparation under the same name stays.
    if (found != expected.end() && found->second == used) expected.erase(found);
    return used.use_count() == 1 ? used->Take() : used->Get();
}

std::shared_ptr<Preparation> Of(const SceneEntry& entry) {
    if (const auto found = expected.find(entry.name); found != expected.end()) return found->second;
    // The entry is captured by value because the catalogue may be rebuilt before this runs.
    auto preparation = std::make_shared<Preparation>([entry] { return Prepare(entry); });
    Preparation::MakeAhead(preparation);
    return preparation;
}

bool IsReady(const std::string& nameOrPath) {
    for (const SceneEntry& entry : Scenes::Catalogue()) {
        if (entry.name != nameOrPath && entry.path != nameOrPath) continue;
        const auto found = expected.find(entry.name);
        return found != expected.end() && found->second->IfMade();
    }
    return false;
}

void AddStep(std::function<void(Yaml&, PreparedScene&)> step) {
    PreparingSteps().push_back(std::move(step));
}

}  // namespace engine::ScenePreparation
