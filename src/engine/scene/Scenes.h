#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

/// A scene that can be loaded.
struct SceneEntry {
    std::string name;
    /// Another address for it; may be empty.
    std::string path;
    /// The YAML asset that holds it.
    std::string asset;
    /// When set, gives the expanded document in place of `asset`.
    std::function<Yaml()> document = {};
};

/// A set of root objects that are loaded and unloaded together.
class Scene final : public Referable {
public:
    Scene(std::string name, int index) : name_(std::move(name)), index_(index) {}

    const std::string& Name() const { return name_; }
    /// Its place in the catalogue; -1 for one made from code.
    int Index() const { return index_; }
    const std::vector<SceneObject*>& Roots() const { return roots_; }

private:
    friend class SceneObject;

    std::string name_;
    int index_;
    std::vector<SceneObject*> roots_;
};

enum class LoadMode { Replace, Beside };

/// Follows a requested load or unload.
struct SceneOperation {
    bool isDone = false;
    /// While false, a load waits just short of done.
    bool allowActivation = true;
    float progress = 0;
};

/// The open scenes. A request completes after the current frame, in the order of asking.
namespace Scenes {

/// The scenes of assets/project.yaml, in index order, and then those that the game adds.
const std::vector<SceneEntry>& Catalogue();
void AddToCatalogue(std::function<std::vector<SceneEntry>()> provider);
bool Exists(const std::string& nameOrPath);

std::shared_ptr<SceneOperation> Load(const std::string& nameOrPath, LoadMode mode = LoadMode::Replace);
std::shared_ptr<SceneOperation> Load(int index, LoadMode mode = LoadMode::Replace);
std::shared_ptr<SceneOperation> Unload(const std::string& nameOrPath);
/// Loads a scene beside the others inside the call, taking over a pending request for it. Does nothing when it is open.
void LoadNow(const std::string& nameOrPath);
/// Loads a scene beside the others without creating any component: for check-assets and the gallery.
Scene& LoadDormant(const SceneEntry& entry);

/// Null unless it is open.
Scene* Find(const std::string& nameOrPath);
/// The scene last loaded by replacing; objects made without a parent join it.
Scene& Main();
/// Holds the objects that survive scene changes.
Scene& Kept();
const std::vector<std::unique_ptr<Scene>>& Loaded();

/// Raised after the scene's OnCreate and OnEnable hooks, before its OnStart hooks.
Event<Scene&, LoadMode>& SceneLoaded();
Event<const std::string&>& SceneUnloaded();

/// Asks every cache of assets to drop what no open scene refers to.
void ReleaseUnusedResources();
void AddResourceCache(Action releaseUnused);

/// These find active objects only, unless told otherwise.
SceneObject* FindObject(std::string_view name);
std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag);
void VisitObjects(const std::function<void(SceneObject&)>& visitor, Inactive inactive = Inactive::Skip);

template <class T>
T* FindComponent() {
    for (const auto& scene : Loaded()) {
        for (const SceneObject* root : scene->Roots()) {
            if (T* match = root->IsActive() ? root->GetInChildren<T>() : nullptr) return match;
        }
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> matches;
    VisitObjects(
        [&](SceneObject& object) {
            for (Ref<T> match : object.GetAll<T>()) matches.push_back(match);
        },
        inactive);
    return matches;
}

/// For the frame loop.
void CompleteRequests();
void UnloadAll();

}  // namespace Scenes

}  // namespace engine
