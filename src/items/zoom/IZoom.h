#pragma once

#include "foundation/pools/PoolObjectScript.h"

namespace engine {
class Camera;
class Light;
struct PostProfile;
class RenderTexture;
}  // namespace engine

namespace game {

/// What a rig needs to know to film one close-up.
struct ZoomShot {
    float cameraSize = 1;
    float showTime = 1;
    float hideTime = 1;
    int worldOrientation = 0;
    std::shared_ptr<RenderTexture> texture;
};

/// A pooled camera rig that films an item into a close-up's texture.
class IZoom : public PoolObjectScript {
public:
    static void Describe(Type<IZoom>& type);

    /// Takes a rig from that pool for `holder`, passing over those in use while there are others.
    static Ref<IZoom> Borrow(const std::string& poolName, const Referable& holder);

    void OnCreate() override;
    /// Keeps up with the target. Were the rig its child, it would be lost with the target's world.
    void LateUpdate() override;
    void reset() override;

    Ref<Camera> ZoomCamera() const { return zoomCamera; }
    /// False once the rig has gone back to its pool, whoever has it now.
    bool IsHeldBy(const Referable& borrower) const { return holder.Target() == &borrower; }
    /// Places the rig at the target, looking at it as the view of that orientation does.
    void AimAt(SceneObject& target, int worldOrientation);
    /// Lets the camera see all four walls, or only the two that show from that orientation.
    void SetCulling(bool allVisisble, int worldOrientation);
    virtual void Build(const ZoomShot& shot);
    /// Films from now on.
    void Show();
    /// Films once, inside the call.
    void TakePicture();
    virtual void TweenShow(float delay) = 0;
    /// Ends with the rig back in its pool.
    virtual void Hide() = 0;
    /// A null profile keeps the present one.
    void SetPostProcessing(bool enabled, std::shared_ptr<PostProfile> profile);
    void UseWorldPostProcessing();
    void SetCameraSize(float size);

    Ref<Camera> zoomCamera;
    Ref<Light> myLight;
    SceneEvent OnShowComplete;

protected:
    Ref<SceneObject> filmed;
    float zoominTime = 0;
    float zoomoutTime = 0;
    /// The camera's distance along the rig's axis.
    float localPosZ = 0;

private:
    Handle holder;
    /// The rig's rotation relative to the target's.
    Quat aim{1, 0, 0, 0};
};

}  // namespace game
