#pragma once

#include <string>

#include "core/environment/EnvironmentType.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "foundation/Prelude.h"

namespace game {

/// A turntable with the game's camera and light, on which a tile or a model is shown without running the game.
class Stage {
public:
    Stage();
    ~Stage();

    /// Builds an asset's objects without bringing them to life, under one root.
    static SceneObject& LoadDormant(const Yaml& document);

    /// Replaces what is shown with a copy of everything visible in `original`.
    void Show(const SceneObject& original);
    /// Where an object of the original is on the table now.
    Vec3 PlaceOf(const SceneObject& original) const { return shown_->TransformPoint(original.Position()); }

    void SetEnvironment(EnvironmentType type);

    /// Turns the table and cuts away the walls that face the camera.
    void TurnTo(float degrees);

    void LookAt(Vec3 point, float halfHeight);
    /// Frames all that is shown, in each of its four orientations.
    void FrameAll();
    /// Frames, as it is turned now, what stands on the turntable, leaving out the sky around it.
    void FrameTable();

private:
    Bounds ShownBounds(float reach = std::numeric_limits<float>::infinity()) const;
    void Copy(const SceneObject& original, SceneObject& parent);

    Ref<SceneObject> root_;
    Ref<SceneObject> table_;
    Ref<SceneObject> shown_;
    Ref<Camera> camera_;
    Ref<Light> key_;
};

}  // namespace game
