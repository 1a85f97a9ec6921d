/*
 * Grows and shrinks the close-up's window while a borrowed rig films the item into its texture.
 * Frame sets what to film and must come before StartShow, which takes a rig and a texture;
 * TweenShow then grows the window while the rig's own show runs beside it. Sizes pass through
 * SetContainerScale, which keeps currentScale; the pulse and the pop add their offsets to the
 * border alone in ApplyBorderScale. Another borrower can take the rig over, so once it is set up
 * the code reaches it through Rig(), which is null from then on.
 */
#include "items/zoom/LayoutZoom.h"

#include "core/UtilityManager.h"
#include "core/platform/PlatformManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "items/Item.h"
#include "items/closeups/Layout.h"
#include "items/modules/ModuleZoom.h"
#include "items/zoom/IZoom.h"
#include "items/zoom/ZoomDiscoveryManager.h"
#include "ui/UIManager.h"

namespace game {

namespace {

constexpr float kStartScale = 0.2f;
constexpr float kPortraitShowFactor = 1.15f;
constexpr float kPortraitHideFactor = 2.5f;
constexpr float kPulseFadeTime = 0.25f;
constexpr int kMaskCount = 5;

}  // namespace

REGISTER_COMPONENT(LayoutZoom);

void LayoutZoom::Describe(Type<LayoutZoom>& description) {
    description.Base<game::InteractableItem>()
        .Field("ZoomTexture", &LayoutZoom::ZoomTexture, Check::Required)
        .Field("ZoomMask", &LayoutZoom::ZoomMask, Check::Required)
        .Field("border", &LayoutZoom::border, Check::Required)
        .Field("_borderRenderer", &LayoutZoom::_borderRenderer, Check::Required)
        .Field("tapsMark", &LayoutZoom::tapsMark)
        .Field("borderWidth", &LayoutZoom::borderWidth)
        .Field("defaultShowTime", &LayoutZoom::defaultShowTime)
        .Field("defaultHideTime", &LayoutZoom::defaultHideTime)
        .Field("ZoomMenuBorderWidth", &LayoutZoom::ZoomMenuBorderWidth)
        .Field("PopBorderWidth", &LayoutZoom::PopBorderWidth)
        .Field("PopTime", &LayoutZoom::PopTime)
        .Field("PulseSpeed", &LayoutZoom::PulseSpeed);
}

void LayoutZoom::Initiate() {
    borderScale = border->LocalScale();
    showTime = defaultShowTime;
    hideTime = defaultHideTime;
    showEaseType = Ease::OutCirc;
    hideEaseType = Ease::InCirc;
    startValue = Vec3(kStartScale);
    scale = borderScale;
}

void LayoutZoom::ChangeViewPortSize() {
    Init();
    scale = borderScale;
    const float unit = Object().Parent() ? Object().Parent()->WorldScale().y : 1;
    // Half the window's height over the camera's orthographicSize: a scale of 20 with a
    // borderWidth of 0.01, a unit of 1 and an orthographicSize of 200 gives 19.99 * 10 / 2 / 200,
    // about 0.5.
    viewPortSize = (borderScale.y - borderWidth) * unit * kUnitsPerScale / 2 /
                   UtilityManager::Instance()->UICamera->orthographicSize;
}

void LayoutZoom::Frame(ModuleZoom& module, int orientation) {
    framedModule = &module;
    cameraSize = module.zoomSize;
    lightIntensity = module.lightIntensity;
    cameraTarget = &module.item->Focus();
    worldOrientation = orientation;
}

void LayoutZoom::FitHeight(float height) {
    Init();
    if (borderScale.y * kUnitsPerScale <= height) return;
    // For a height of 150, a scale of 20, which is 200 units high, becomes 15 on all axes. A
    // greater height never enlarges the window.
    borderScale = Vec3(height / kUnitsPerScale);
    ChangeViewPortSize();
}

Ref<IZoom> LayoutZoom::Rig() const {
    return zoom && zoom->IsHeldBy(*this) ? zoom : nullptr;
}

void LayoutZoom::ReleaseRig() {
    if (const auto rig = Rig()) rig->reset();
    zoom = nullptr;
}

void LayoutZoom::PickTexture() {
    _currZoomTexture = ZoomDiscoveryManager::Instance()->GetHotspotTexture(framedModule);
    // A hotspot's texture belongs to the hotspot and is not given back; ownsTexture marks one that
    // has to be.
    ownsTexture = !_currZoomTexture;
    if (ownsTexture) _currZoomTexture = UtilityManager::Instance()->GetFreeZoomTexture();
    ZoomTexture->texture = _currZoomTexture;
}

void LayoutZoom::ReleaseTexture() {
    const auto utility = UtilityManager::RegisteredInstance();
    // The exchange makes a second call do nothing, as when OnDestroy follows StartHide. The
    // manager may be gone by then.
    if (std::exchange(ownsTexture, false) && _currZoomTexture && utility) utility->FreeZoomTexture(_currZoomTexture);
}

void LayoutZoom::OnDestroy() {
    ReleaseTexture();
}

void LayoutZoom::StartShow() {
    Tween::Cancel(Object());
    ReleaseRig();
    ReleaseTexture();
    showTime = defaultShowTime;
    hideTime = defaultHideTime;
    const bool portrait = PlatformManager::IsPortrait();
    if (portrait) {
        // With the default times a portrait show takes 0.5 * 1.15 = 0.575 seconds and a hide 0.3 *
        // 2.5 = 0.75; an override is used as it is.
        showTime = overrideShowTime > 0 ? overrideShowTime : defaultShowTime * kPortraitShowFactor;
        hideTime *= kPortraitHideFactor;
    } else if (const auto layout = UIManager::Instance()->currentLayout; layout && !zoomIsSet) {
        // Ids run from 0 to 4 and then start over. A window shown again before EndHide keeps the
        // id it has.
        maskId = layout->activeZoomCount = (layout->activeZoomCount + 1) % kMaskCount;
    }
    zoomIsSet = true;

    zoom = IZoom::Borrow(portrait ? "PortraitZoom" : "LandscapeZoom", *this);
    zoom->AimAt(*cameraTarget, worldOrientation);
    // AimAt has just turned the rig, so this is the view's rotation as the target sees it; AreaOf
    // still uses it after the rig has gone.
    zoomRotation = glm::inverse(cameraTarget->Rotation()) * zoom->Object().Rotation();
    PickTexture();
    zoom->Build({cameraSize, showTime, hideTime, worldOrientation, _currZoomTexture});
    zoom->Show();
    ZoomTexture->Object().SetActive(true);
}

void LayoutZoom::SetCulling(bool allVisisble) {
    if (const auto rig = Rig()) rig->SetCulling(allVisisble, worldOrientation);
}

Vec3 LayoutZoom::OpenScale() const {
    return PlatformManager::IsPortrait() ? scale + ZoomMenuBorderWidth : scale;
}

void LayoutZoom::TweenShow(float delay) {
    Tween::Cancel(border);
    _popOffset = _animationOffset = Vec3(0);
    _borderRenderer->SetEnabled(_isAnimating);
    SetContainerScale(startValue);
    Tween::Value(Object(), startValue, OpenScale(), showTime, [this](Vec3 value) { SetContainerScale(value); })
        .Delay(delay)
        .Ease(showEaseType)
        .OnComplete([this] { ShowComplete(); });
    if (const auto rig = Rig()) rig->TweenShow(delay);
}

void LayoutZoom::EndShow() {
    if (!isShowing) return;
    SetContainerScale(OpenScale());
    if (AnimateContents) return;
    // Still contents need one last picture, taken before the rig goes back; the texture stays with
    // the window.
    if (const auto rig = Rig()) rig->TakePicture();
    ReleaseRig();
}

void LayoutZoom::StartHide() {
    Tween::Cancel(Object());
    // The rig goes first: a landscape one stops filming inside Hide, before its texture can be
    // lent to another window.
    if (const auto rig = Rig()) rig->Hide();
    ReleaseTexture();
}

void LayoutZoom::TweenHide(float delay) {
    // Starts from currentScale, so a show that was cut short shrinks from the size it had reached.
    Tween::Value(Object(), currentScale, Vec3(0), hideTime, [this](Vec3 value) { SetContainerScale(value); })
        .Delay(delay)
        .Ease(hideEaseType)
        .OnComplete([this] { HideComplete(); });
}

void LayoutZoom::EndHide() {
    _borderRenderer->SetEnabled(false);
    ZoomTexture->Object().SetActive(false);
    ReleaseRig();
    zoomIsSet = false;
}

void LayoutZoom::SetContainerScale(Vec3 containerScale) {
    currentScale = containerScale;
    const Vec2 size = Vec2(containerScale) * kUnitsPerScale;
    ZoomMask->SetSizeDelta(size);
    ZoomTexture->GetRect().SetSizeDelta(size);
    ApplyBorderScale();
}

void LayoutZoom::ApplyBorderScale() {
    const Vec3 swollen = currentScale + _animationOffset + _popOffset;
    if (swollen == border->LocalScale() && Vec2(swollen) * kUnitsPerScale == _borderRenderer->GetRect().SizeDelta())
        return;
    border->SetLocalScale(swollen);
    _borderRenderer->GetRect().SetSizeDelta(Vec2(swollen) * kUnitsPerScale);
}

void LayoutZoom::Update() {
    if (tapsMark && tapsMark->IsActiveSelf() != TakesTaps()) tapsMark->SetActive(TakesTaps());
    if (!IsShowHideReady) return;
    if (_isAnimating) {
        _pulseAngle += PulseSpeed * Time::Delta();
        // The angle grows by 3 a second by default, so a swell lasts about pi / 3, or 1.05
        // seconds, and at its height adds 3 to the scale, which is 30 units.
        _animationOffset = Vec3(std::abs(std::sin(_pulseAngle)) * PopBorderWidth);
    }
    ApplyBorderScale();
}

void LayoutZoom::SetIsAnimating(bool animating) {
    _isAnimating = animating;
    _borderRenderer->SetEnabled(animating);
    // A fade still running would overwrite the offset that Update sets for a new pulse.
    _animatedBorderTweenId.Cancel();
    if (animating) return;
    _pulseAngle = 0;
    _animatedBorderTweenId = Tween::Value(border, _animationOffset, Vec3(0), kPulseFadeTime,
                                          [this](Vec3 offset) { _animationOffset = offset; });
}

void LayoutZoom::PopBorder() {
    _borderRenderer->SetEnabled(true);
    _popTweenId.Cancel();
    // Over a full turn the absolute sine rises twice, so the border swells two times.
    _popTweenId = Tween::Value(border, 0.0f, 2 * kPi, PopTime, [this](float angle) {
                      SinBorderScale(angle);
                  }).OnComplete([this] { OnEndPopBorder(); });
}

void LayoutZoom::SinBorderScale(float angle) {
    _popOffset = Vec3(PopBorderWidth * std::abs(std::sin(angle)));
}

void LayoutZoom::OnEndPopBorder() {
    _popOffset = Vec3(0);
    _borderRenderer->SetEnabled(_isAnimating);
}

void LayoutZoom::EnableCollider(bool isTrue) {
    border->Require<Collider>().SetEnabled(isTrue);
}

void LayoutZoom::Click() {
    const auto layout = UIManager::Instance()->currentLayout;
    if (layout && layout->ActiveBalloonContainer) layout->CollapseActiveContainers();
    DelegateInputEvent(InputType::OnInputDown);
}

}  // namespace game
