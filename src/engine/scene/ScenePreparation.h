#pragma once

#include "engine/base/Workers.h"
#include "engine/scene/Scenes.h"

namespace engine {

/// All of a scene that can be made away from the game's thread: its expanded document, and what that will ask for.
struct PreparedScene {
    Yaml document;
    /// Keeps its models in their cache.
    std::vector<std::shared_ptr<void>> resources;
};

/// Reads scenes ahead of need, which changes how long a load takes and nothing else: one that is not ready in time is
/// finished on the spot.
namespace ScenePreparation {

/// Names the scenes that may be loaded soon, the likeliest first, in place of those named before.
void Expect(const std::vector<std::string>& namesOrPaths);
/// The scene as it was expected, or else a preparation that starts now.
std::shared_ptr<Lazy<PreparedScene>> Of(const SceneEntry& entry);

/// From ON_STARTUP. `step` may change each object's map, parents first, on any thread.
void AddStep(std::function<void(Yaml& object, PreparedScene& scene)> step);

}  // namespace ScenePreparation

}  // namespace engine
