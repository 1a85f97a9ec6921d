#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

class MeshRenderer;
class OcclusionJob;
struct OcclusionUse;

/// Darkens the corners and the ground under things for all models below its object, and turns with it. It is built
/// on another thread soon after loading, and again when a model appears, goes or comes to rest somewhere else.
class OcclusionVolume : public Component {
public:
    static void Describe(Type<OcclusionVolume>& type);

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    /// For the renderer, once a frame: starts building one of the volumes that were loaded and not yet needed.
    static void PrepareNext();

    /// For the renderer: the volume as a camera sees it, or none. If `hurried`, an older build will do.
    std::shared_ptr<const OcclusionUse> UseFor(LayerMask seen, bool hurried);

private:
    struct Occluder {
        MeshRenderer* renderer;
        Mat4 toVolume;
    };
    struct Build {
        std::shared_ptr<OcclusionJob> job;
        /// For each sheet, one of its renderers: they all fade alike.
        std::vector<Ref<MeshRenderer>> samples;
    };
    struct Motion {
        Mat4 pose;
        double restsFrom = 0;
    };

    void Collect(const SceneObject& object, const Mat4& toVolume, std::vector<Occluder>& occluders) const;
    bool IsAtRest(const Occluder& occluder);
    void Refresh(bool hurried);
    void StartBuild(const std::vector<Occluder>& occluders);

    Build current_;
    Build next_;
    std::uint64_t fingerprint_ = 0;
    std::map<std::uint64_t, Motion> motions_;
};

}  // namespace engine
