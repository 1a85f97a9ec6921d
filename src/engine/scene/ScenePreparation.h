#pragma once

#include "engine/base/Workers.h"
#include "engine/scene/Scenes.h"

namespace engine {

/// All of a scene that can be made away from the game's thread: its expanded document, and what that will ask for.
struct PreparedScene {
    Yaml document;
    /// Keeps its models in their cache.
    std::vector<std::shared_ptr<void>> resources;
    /// What a step has left to finish on other threads; the preparation waits for it before it counts as made.
    std::vector<std::function<void()>> unfinished;
};

/// Reads scenes ahead of need, which changes how long a load takes and nothing else: one that is not ready in time is
/// finished on the spot.
namespace ScenePreparation {

/// Names the scenes that may be loaded soon, the likeliest first, in place of those named before.
void Expect(const std::vector<std::string>& namesOrPaths);
/// The scene as it was expected, or else a preparation that starts now.
std::shared_ptr<Lazy<PreparedScene>> Of(const SceneEntry& entry);
/// What a scene that is about to be built from `used` is built from: taken from it when nothing else holds it, and
/// else a copy. An expected scene is given up then, and an open one is not prepared again until it has closed.
PreparedScene Take(const SceneEntry& entry, std::shared_ptr<Lazy<PreparedScene>> used);
/// Whether an expected scene is made, with all it asked for, so that loading it waits for no other thread.
bool IsReady(const std::string& nameOrPath);

/// From ON_STARTUP. `step` may change each object's map, parents first, on any thread.
void AddStep(std::function<void(Yaml& object, PreparedScene& scene)> step);

}  // namespace ScenePreparation

}  // namespace engine
