#pragma once

#include "engine/tween/Tween.h"
#include "items/InteractableItem.h"
#include "items/zoom/ZoomContents.h"

namespace engine {
class Graphic;
class RawImage;
class RectTransform;
class RenderTexture;
}  // namespace engine

namespace game {

class IZoom;
class ModuleZoom;

/// The live close-up of an item: a square picture, fed by a borrowed camera rig, whose border can pulse and pop.
class LayoutZoom : public game::InteractableItem, public ZoomContents {
public:
    /// The picture is this many interface units wide per unit of the border's scale.
    static constexpr float kUnitsPerScale = 10;
    /// How far behind its canvas a window stands, so that models of the interface pass in front of it.
    static constexpr float kDepth = 500;

    static void Describe(Type<LayoutZoom>& type);

    void Initiate() override;
    void Update() override;
    void OnDestroy() override;
    void StartShow() override;
    void TweenShow(float delay) override;
    void EndShow() override;
    void StartHide() override;
    void TweenHide(float delay) override;
    void EndHide() override;
    using game::InteractableItem::Click;
    void Click() override;

    /// Sets what the next show films.
    void Frame(ModuleZoom& module, int orientation);
    /// Shrinks the window when it is taller than that.
    void FitHeight(float height);
    /// The item that a tap at that screen point reaches, by `InteractionMode`.
    Ref<Item> ItemAt(Vec2 screenPoint);
    /// Where the picture is on the screen.
    Rect ScreenRect() const;
    /// The part of the picture (0..1) that an area covers now; empty while it takes no taps.
    Rect AreaOf(const ZoomInteractionArea& area) const;

    bool IsAnimating() const { return _isAnimating; }
    /// Starts or ends the border's pulse.
    void SetIsAnimating(bool animating);
    void PopBorder();
    void ChangeViewPortSize();
    void EnableCollider(bool isTrue);
    void DelegateInputEvent(InputType inputType) { HandleInputEvent.Raise(inputType); }
    float GetShowDuration() const { return showTime; }
    float GetHideDuration() const { return hideTime; }
    void SetCulling(bool allVisisble);
    void SetContainerScale(Vec3 containerScale);
    void SinBorderScale(float angle);
    void OnEndPopBorder();
    /// The rig, for as long as this window holds it.
    Ref<IZoom> Rig() const;

    using ZoomContents::InteractableItem;

    Event<InputType> HandleInputEvent;
    Ref<RawImage> ZoomTexture;
    /// The card that the picture lies on; it takes the picture's size.
    Ref<RectTransform> ZoomMask;
    /// Carries the collider; its scale sets the window's size.
    Ref<SceneObject> border;
    /// The outline that shows while the border pulses or pops.
    Ref<Graphic> _borderRenderer;
    /// The mark of a window with things to tap in it.
    Ref<SceneObject> tapsMark;
    float borderWidth = 0.01f;
    float defaultShowTime = 0.5f;
    float defaultHideTime = 0.3f;
    float ZoomMenuBorderWidth = 2;
    float PopBorderWidth = 3;
    float PopTime = 0.5f;
    float PulseSpeed = 3;

    Vec3 borderScale{1};
    Ref<SceneObject> cameraTarget;
    float cameraSize = 0;
    float lightIntensity = 0;
    int worldOrientation = 0;
    float viewPortSize = 0;
    int maskId = 0;
    bool zoomIsSet = false;
    /// When above 0, the time of the next portrait show.
    float overrideShowTime = -1;

private:
    Vec3 OpenScale() const;
    void PickTexture();
    void ReleaseTexture();
    void ReleaseRig();
    void ApplyBorderScale();

    Ref<IZoom> zoom;
    Ref<ModuleZoom> framedModule;
    /// The camera's rotation relative to the target's.
    Quat zoomRotation{1, 0, 0, 0};
    std::shared_ptr<RenderTexture> _currZoomTexture;
    /// The texture is lent to this window, not to a hotspot.
    bool ownsTexture = false;
    Vec3 currentScale{0};
    float _pulseAngle = 0;
    Vec3 _popOffset{0};
    Vec3 _animationOffset{0};
    Tween _animatedBorderTweenId;
    Tween _popTweenId;
    bool _isAnimating = false;
};

}  // namespace game
