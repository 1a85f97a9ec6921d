/*
 * Owns the open scenes, the catalogue of loadable ones and the queue of requests between them.
 * Load and Unload only queue a request, and for a load the preparation is obtained at once;
 * CompleteRequests later carries them out in order, closing and building scenes through Lifecycle
 * and SceneLoader. LoadNow and LoadDormant bypass the queue. All of it shares one State, which
 * hooks and event handlers may change in the middle of an operation, so much of the order here
 * guards against that.
 */
#include "engine/scene/Scenes.h"

#include <deque>
#include <optional>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Workers.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/ScenePreparation.h"

namespace engine::Scenes {
namespace {

/// How far a load that may not activate yet reports to have come.
constexpr float kReadyProgress = 0.9f;

struct Request {
    SceneEntry entry;
    /// Empty for an unload.
    std::optional<LoadMode> mode;
    std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
    // Initialised from entry and mode, so it must be declared after both.
    std::shared_ptr<Lazy<PreparedScene>> prepared = mode ? ScenePreparation::Of(entry) : nullptr;
};

struct State {
    std::vector<std::function<std::vector<SceneEntry>()>> providers;
    std::vector<Action> caches;
    std::vector<SceneEntry> catalogue;
    std::vector<std::unique_ptr<Scene>> loaded;
    std::deque<Request> requests;
    Ref<Scene> main;
    Ref<Scene> kept;
    Event<Scene&, LoadMode> sceneLoaded;
    Event<const std::string&> sceneUnloaded;
};

State& TheState() {
    static State state;
    return state;
}

// The result points into the catalogue and dangles once that is cleared or rebuilt, so whatever
// outlives the call keeps a copy of the entry.
const SceneEntry* FindEntry(const std::string& nameOrPath) {
    for (const SceneEntry& entry : Catalogue()) {
        if (entry.name == nameOrPath || (!entry.path.empty() && entry.path == nameOrPath)) return &entry;
    }
    return nullptr;
}

const SceneEntry& RequireEntry(const std::string& nameOrPath) {
    if (const SceneEntry* entry = FindEntry(nameOrPath)) return *entry;
    std::vector<std::string> names;
    for (const SceneEntry& entry : Catalogue()) names.push_back(entry.name);
    throw std::runtime_error(UnknownName("scene", nameOrPath, names));
}

Scene& Open(const std::string& name) {
    const SceneEntry* entry = FindEntry(name);
    // The distance from the start of the catalogue is the index: the third entry gives 2.
    const int index = entry ? static_cast<int>(entry - Catalogue().data()) : -1;
    return *TheState().loaded.emplace_back(std::make_unique<Scene>(name, index));
}

/// Closes scenes together, so that every OnDisable runs before anything is freed.
void Close(const std::function<bool(const Scene&)>& chosen) {
    auto& loaded = TheState().loaded;
    // The hooks may leave new objects behind; those go too.
    for (bool emptied = false; !emptied;) {
        std::vector<Ref<SceneObject>> roots;
        for (const auto& scene : loaded) {
            if (chosen(*scene)) roots.insert(roots.end(), scene->Roots().begin(), scene->Roots().end());
        }
        Lifecycle::TearDown(roots);
        Lifecycle::Sweep();
        emptied = roots.empty();
    }
    std::vector<std::string> names;
    // Names are saved as the scenes go, because the event is raised only after all chosen scenes
    // have left the list. A handler for the first of two closed scenes finds neither open.
    std::erase_if(loaded, [&](const auto& scene) { return chosen(*scene) && (names.push_back(scene->Name()), true); });
    for (const std::string& name : names) Guarded(nullptr, [&] { TheState().sceneUnloaded.Raise(name); });
}

void Complete(Request& request) {
    State& state = TheState();
    // Set before the work, so hooks that run during it already see the operation as done, and it
    // stays done if building throws.
    request.operation->progress = 1;
    request.operation->isDone = true;
    if (!request.mode) return Close([&](const Scene& scene) { return scene.Name() == request.entry.name; });

    // Holds what the scene asked for until it is built.
    PreparedScene prepared = ScenePreparation::Take(request.entry, std::move(request.prepared));
    // Comes after Take, so if that throws, the scenes already open are untouched. The kept scene
    // is spared.
    if (request.mode == LoadMode::Replace) Close([&](const Scene& scene) { return state.kept != &scene; });
    Scene& scene = Open(request.entry.name);
    // Set before building, so parentless objects made by the new scene's hooks join it and not a
    // fresh Main.
    if (request.mode == LoadMode::Replace) state.main = &scene;
    SceneLoader::BuildScene(std::move(prepared.document), scene, /*dormant=*/false);
    state.sceneLoaded.Raise(scene, *request.mode);
}

std::shared_ptr<SceneOperation> Enqueue(const SceneEntry& entry, std::optional<LoadMode> mode) {
    return TheState().requests.emplace_back(Request{entry, mode}).operation;
}

}  // namespace

const std::vector<SceneEntry>& Catalogue() {
    State& state = TheState();
    // An empty catalogue counts as not yet built, so an empty result is worked out again on each
    // call.
    if (!state.catalogue.empty()) return state.catalogue;
    std::vector<SceneEntry> entries;
    for (const Yaml& asset : Assets::LoadRaw("project")["scenes"].Items()) {
        // The last part of the address becomes the name: "levels/Harbor" is called "Harbor", and
        // its path and asset are both "levels/Harbor".
        entries.push_back({Split(asset.AsString(), '/').back(), asset.AsString(), asset.AsString()});
    }
    // Provided entries go last, so they never shift the indices of the project's own scenes.
    for (const auto& provide : state.providers) std::ranges::move(provide(), std::back_inserter(entries));
    return state.catalogue = std::move(entries);
}

void AddToCatalogue(std::function<std::vector<SceneEntry>()> provider) {
    TheState().providers.push_back(std::move(provider));
    // Forces a rebuild with the new provider on next use, and ends the life of any reference to an
    // entry.
    TheState().catalogue.clear();
}

bool Exists(const std::string& nameOrPath) {
    return FindEntry(nameOrPath) != nullptr;
}

std::shared_ptr<SceneOperation> Load(const std::string& nameOrPath, LoadMode mode) {
    return Enqueue(RequireEntry(nameOrPath), mode);
}

std::shared_ptr<SceneOperation> Load(int index, LoadMode mode) {
    // An index outside the catalogue, negative ones included, throws std::out_of_range.
    return Enqueue(Catalogue().at(index), mode);
}

std::shared_ptr<SceneOperation> Unload(const std::string& nameOrPath) {
    return Enqueue(RequireEntry(nameOrPath), std::nullopt);
}

void LoadNow(const std::string& nameOrPath) {
    const SceneEntry& entry = RequireEntry(nameOrPath);
    std::erase_if(TheState().requests, [&](const Request& request) {
        // Pending loads beside the others and pending unloads of this scene are dropped and
        // reported as done. A replacing load stays queued, since it also closes other scenes.
        if (request.entry.name != entry.name || request.mode == LoadMode::Replace) return false;
        *request.operation = {.isDone = true, .progress = 1};
        return true;
    });
    if (Find(entry.name)) return;
    Request request{entry, LoadMode::Beside};
    Complete(request);
}

Scene& LoadDormant(const SceneEntry& entry) {
    // Held to the end of the function, so the prepared resources stay alive while the scene is
    // built. The document is copied because others may share the preparation.
    const auto prepared = ScenePreparation::Of(entry);
    Yaml document = prepared->Get().document;
    Scene& scene = Open(entry.name);
    SceneLoader::BuildScene(std::move(document), scene, /*dormant=*/true);
    return scene;
}

Scene* Find(const std::string& nameOrPath) {
    const SceneEntry* entry = FindEntry(nameOrPath);
    for (const auto& scene : Loaded()) {
        // Scenes are opened under the entry's name, so a path is translated first. A name outside
        // the catalogue is compared as given, which finds scenes made from code, such as "Kept".
        if (scene->Name() == (entry ? entry->name : nameOrPath)) return scene.get();
    }
    return nullptr;
}

Scene& Main() {
    // Also reached after the main scene has closed, as the reference is then empty.
    if (!TheState().main) TheState().main = TheState().loaded.emplace_back(std::make_unique<Scene>("Main", -1)).get();
    return *TheState().main;
}

Scene& Kept() {
    if (!TheState().kept) TheState().kept = TheState().loaded.emplace_back(std::make_unique<Scene>("Kept", -1)).get();
    return *TheState().kept;
}

const std::vector<std::unique_ptr<Scene>>& Loaded() {
    return TheState().loaded;
}

Event<Scene&, LoadMode>& SceneLoaded() {
    return TheState().sceneLoaded;
}

Event<const std::string&>& SceneUnloaded() {
    return TheState().sceneUnloaded;
}

void ReleaseUnusedResources() {
    for (const Action& release : TheState().caches) release();
}

void AddResourceCache(Action releaseUnused) {
    TheState().caches.push_back(std::move(releaseUnused));
}

SceneObject* FindObject(std::string_view name) {
    SceneObject* found = nullptr;
    VisitObjects([&](SceneObject& object) {
        // The visit cannot be cut short, so the check on found keeps the first match.
        if (!found && object.Name() == name) found = &object;
    });
    return found;
}

std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    VisitObjects([&](SceneObject& object) {
        if (object.Tag() == tag) found.emplace_back(&object);
    });
    return found;
}

void VisitObjects(const std::function<void(SceneObject&)>& visitor, Inactive inactive) {
    // Indices and fresh sizes let the visitor open scenes or add roots, which would invalidate
    // iterators. The roots reference survives growth of the list because each scene sits behind
    // its own pointer.
    for (size_t i = 0; i < Loaded().size(); ++i) {
        const auto& roots = Loaded()[i]->Roots();
        for (size_t j = 0; j < roots.size(); ++j) {
            if (roots[j]->IsActive() || inactive == Inactive::Include) roots[j]->Visit(visitor, inactive);
        }
    }
}

void CompleteRequests() {
    auto& requests = TheState().requests;
    // What these requests' own hooks ask for waits until after the next frame.
    for (size_t count = requests.size(); count > 0 && !requests.empty(); --count) {
        // A request that may not activate holds back all those behind it, which keeps the order of
        // asking.
        if (!requests.front().operation->allowActivation) {
            requests.front().operation->progress = kReadyProgress;
            return;
        }
        // Taken off the queue before it runs, because hooks may add or erase requests and so
        // invalidate a reference into the queue.
        Request request = std::move(requests.front());
        requests.pop_front();
        Guarded(nullptr, [&] { Complete(request); });
        if (request.mode == LoadMode::Replace) {
            // Runs after the new scene is built, so assets that it shares with the old one stay in
            // use.
            ReleaseUnusedResources();
            Workers::ReturnFreeMemory();
        }
    }
}

void UnloadAll() {
    Close([](const Scene&) { return true; });
    // Cleared after closing, so that requests made by the closing scenes' hooks go as well.
    TheState().requests.clear();
    TheState().catalogue.clear();
}

}  // namespace engine::Scenes
