#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

class MeshRenderer;
class OcclusionField;
struct OcclusionUse;

/// Darkens the corners and the ground under things for all models below its object, and turns with it. It is built
/// on another thread, and again when a model appears, goes or comes to rest somewhere else.
class OcclusionVolume : public Component {
public:
    static void Describe(Type<OcclusionVolume>& type);

    /// Starts building, also while the object is inactive. Loading and enabling do so by themselves.
    void Prepare();

    void OnLoaded() override { Prepare(); }
    void OnEnable() override { Prepare(); }

    /// For the renderer: the volume as a camera sees it, or none. Unless `hurried`, it waits to be up to date.
    std::shared_ptr<const OcclusionUse> UseFor(LayerMask seen, bool hurried);

private:
    struct Occluder;
    struct Build {
        std::shared_ptr<const OcclusionField> field;
        /// For each sheet, a renderer that fades as the whole sheet does.
        std::vector<Ref<MeshRenderer>> samples;
    };
    struct Motion {
        Mat4 pose{1};
        double lastMoved = -1e9;
    };

    std::vector<Occluder> FindOccluders();
    void Collect(const SceneObject& object, const Mat4& toVolume, std::vector<Occluder>& occluders);
    void Refresh(bool hurried);

    Build current_;
    std::future<Build> next_;
    std::uint64_t wanted_ = 0;
    std::map<std::uint64_t, Motion> motions_;
    std::int64_t refreshedFrame_ = -1;
};

}  // namespace engine
