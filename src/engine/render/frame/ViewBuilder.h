#pragma once

#include <map>

#include "engine/render/frame/View.h"

namespace engine {

class Camera;
class OcclusionVolume;
class SceneObject;

/// Gathers what a camera sees now into a View, and works out the light on each model.
class ViewBuilder {
public:
    /// If `hurried`, it does not wait for occlusion volumes that are being rebuilt.
    static View Build(const Camera& camera, float pixelScale, bool hurried);

    void AddMesh(MeshItem item, const SceneObject& object);
    void AddFlat(FlatBatch batch, int sortingOrder);
    /// Batches that are drawn together, in their order; each has its own place on the screen, which alone is drawn
    /// again when it changes.
    void AddFlat(std::vector<FlatBatch> batches, int sortingOrder);

    /// The camera's axes, and the direction from a point towards it.
    Vec3 Right() const { return right_; }
    Vec3 Up() const { return up_; }
    Vec3 ToEye(Vec3 point) const;
    /// Where a point falls across the view, from -1 to 1 on each axis inside it.
    Vec2 OnScreen(Vec3 point) const;

private:
    ViewBuilder(const Camera& camera, bool hurried);

    void AddAmbient();
    void AddCanvases(float pixelScale);
    void AddFinish();
    void AddKeyLight(MeshItem& item, int layer);
    std::shared_ptr<const OcclusionUse> OcclusionFor(const SceneObject& object);

    const Camera& camera_;
    bool hurried_;
    Vec3 right_;
    Vec3 up_;
    View view_;
    std::map<const OcclusionVolume*, std::shared_ptr<const OcclusionUse>> volumes_;
};

}  // namespace engine
