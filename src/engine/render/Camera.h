#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

class RenderTexture;

/// Films the scene along its object's forward axis, onto the screen or into a texture. Scale has no effect on it.
///
/// Screen points are pixels of the game's screen (of the target texture, when there is one) from the bottom left;
/// viewport points run from 0 to 1 across the viewport. In both, z is the distance in front of the camera.
class Camera : public Component {
public:
    enum class Clear {
        Color,  ///< Fills its viewport with the background colour first.
        Depth,  ///< Draws over what earlier cameras drew.
    };

    static void Describe(Type<Camera>& type);

    /// The enabled cameras, lowest order first.
    static std::vector<Ref<Camera>> All();
    /// The first enabled camera tagged "MainCamera", else the first that draws to the screen; may be empty.
    static Ref<Camera> Main();

    /// The viewport in screen points.
    Rect ScreenRect() const;
    float Aspect() const;
    Mat4 WorldToCamera() const;
    Mat4 Projection() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
    Vec3 ViewportToScreenPoint(Vec3 point) const;
    Vec3 ScreenToViewportPoint(Vec3 point) const;
    /// These start on the near plane.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const { return ViewportPointToRay(ScreenToViewportPoint(Vec3(point, 0))); }

    /// Films the scene as it is now into the target texture, hooks included, whether or not the camera is enabled.
    void Render();

    void OnEnable() override;
    void OnDisable() override;

    bool orthographic = true;
    float orthographicSize = 5;  ///< Half the height of the view.
    float fieldOfView = 60;      ///< From bottom to top, when not orthographic.
    float nearPlane = 0.3f;
    float farPlane = 200;
    int order = 0;  ///< Higher ones are drawn later.
    Rect viewport{0, 0, 1, 1};
    Clear clear = Clear::Color;
    Color backgroundColor = Color::Black();
    LayerMask cullingMask = LayerMask::All();
    /// The layers, among those it sees, whose colliders get mouse events from it.
    LayerMask eventMask = LayerMask::All();
    std::shared_ptr<RenderTexture> targetTexture;
    /// Lets its image effects read `u_depthTexture`.
    bool rendersDepthTexture = false;

private:
    /// Half the width and height of the view at a distance.
    Vec2 HalfSizeAt(float distance) const;
};

}  // namespace engine
