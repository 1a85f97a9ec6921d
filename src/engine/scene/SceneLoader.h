#pragma once

#include "engine/scene/Scenes.h"

/// Builds objects from YAML, as docs/formats/scenes.md describes. Everything here throws AssetError on bad data and
/// then leaves nothing behind.
///
/// A document is built in passes: rewriters, objects and components, object keys, fields without references, fields
/// with references, OnLoaded. Only then does it come to life.
namespace engine::SceneLoader {

/// Builds one object from an asset, under `parent` or in the main scene. `arguments` fills the asset's `params`.
SceneObject& Instantiate(const std::string& asset, SceneObject* parent = nullptr, const Yaml& arguments = {});
/// The same from a document, whose templates are expanded first. May be called from OnLoaded to add derived objects.
SceneObject& Build(const Yaml& document, SceneObject* parent = nullptr);
/// The asset's object, built once and never alive, to be cloned. Scene data says `prefab interface/slot`.
SceneObject& Prefab(const std::string& asset, SourceLocation wantedAt = {});
/// Holds the prefabs. It is not among the open scenes, so no search finds them.
Scene& Prefabs();
/// Builds an expanded list of objects (or one object) as roots of a scene.
void BuildScene(Yaml document, Scene& scene, bool dormant);

/// The hooks below are added from ON_STARTUP.

/// A lower-case key of an object, such as `model`. Runs when the object has the components it names and its
/// transform, but before their fields are read and before its children exist.
void AddObjectKey(const std::string& key, std::function<void(SceneObject&, const Yaml& value)> apply);
/// May change each object's map before it is built, parents first. It must take out the keys that only it knows, and
/// expand any template it puts in.
void AddRewriter(std::function<void(Yaml& object)> rewrite);
/// References of the form "`word` rest", such as `item 25101`. `from` is the object that holds the reference; all
/// fields without references are read by then. Gives an object or a component; null is reported as dangling.
void AddReferenceKind(const std::string& word,
                      std::function<Referable*(SceneObject& from, const std::string& rest)> find);

}  // namespace engine::SceneLoader
