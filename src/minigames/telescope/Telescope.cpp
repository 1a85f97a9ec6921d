/*
 * Opens a port onto a second camera's sky, lets the player drag that sky within a rectangle, and
 * closes the port again. _lift and _shrink hold where the port sits; PortRect and FramePort derive
 * the camera's viewport, the image's anchors and the eyepiece from them, so that these stay
 * together. Open resets the state, OnFaderComplete starts the port's growth, and OnOpenComplete
 * leads to the monologue or straight past it. A balloon pushes the port up and its closing brings
 * it back. Close takes over from whatever size the port has then.
 */
#include "minigames/telescope/Telescope.h"

#include "core/UtilityManager.h"
#include "core/audio/AudioManager.h"
#include "core/save/CurrentSave.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "foundation/ShowHideUIBehaviour.h"
#include "items/balloons/Balloon.h"
#include "minigames/Minigames.h"
#include "minigames/shared/PuzzleCamera.h"
#include "minigames/telescope/TreehouseText.h"
#include "ui/UIManager.h"

namespace game {

namespace {

constexpr float kClosedPort = 0.01f;
/// Of the screen's width.
constexpr float kWidestPort = 0.88f;
constexpr float kPortTime = 0.6f;
// Delay and fade add up to 0.6 seconds, so the image is fully visible just as the port reaches its
// size.
constexpr float kRimDelay = 0.4f;
constexpr float kRimTime = 0.2f;
constexpr float kSkySize = 6.5f;
constexpr float kDragGain = 1.5f;
/// How far the ring of the eyepiece reaches, for a port of radius 1.
constexpr float kRingReach = 1.28f;
/// Between the ring and a balloon or the screen's edge, of the screen's height.
constexpr float kPortMargin = 0.02f;

}  // namespace

REGISTER_COMPONENT(Telescope);

void Telescope::Describe(Type<Telescope>& type) {
    type.Base<NarratedMinigame>()
        .Field("uiBack", &Telescope::uiBack, Check::Required)
        .Field("viewport", &Telescope::viewport, Check::Required)
        .Field("cam", &Telescope::cam, Check::Required)
        .Field("mask", &Telescope::mask, Check::Required)
        .Field("eyepiece", &Telescope::eyepiece, Check::Required)
        .Field("bearings", &Telescope::bearings)
        .Field("DegreesPerUnit", &Telescope::DegreesPerUnit)
        .Field("DragIcon", &Telescope::DragIcon, Check::Required)
        .Field("TimeToShowDragIcon", &Telescope::TimeToShowDragIcon)
        .Field("MonologueTextRef", &Telescope::MonologueTextRef, Check::TextKey)
        .Field("MinimumDragDelta", &Telescope::MinimumDragDelta)
        .Field("TransformToDrag", &Telescope::TransformToDrag, Check::Required)
        .Field("ClampRect", &Telescope::ClampRect)
        .Field("TextItem", &Telescope::TextItem, Check::Required)
        .Field("StargazerAchievement", &Telescope::StargazerAchievement)
        .Field("portSize", &Telescope::portSize);
}

void Telescope::Initialize() {
    NarratedMinigame::Initialize();
    uiBack->SetWorldCamera(UtilityManager::Instance()->UICamera);
    viewport->Object().SetActive(false);
    // Needed before the next two calls, which use it to work out the port's width.
    screenAspect = Screen::Aspect();
    FitPortToScreen();
    SetPortSize(kClosedPort);
}

void Telescope::FitPortToScreen() {
    // A port is portSize / screenAspect of the screen wide. At an aspect of 0.5 the limit is 0.44,
    // and 0.44 / 0.5 gives the 0.88 allowed.
    portSize = std::min(portSize, kWidestPort * screenAspect);
    FramePort(_lift, _shrink);
}

Rect Telescope::PortRect(float size) const {
    // Dividing by the aspect makes the port square in pixels: at 1920x1080, size 0.9 and no
    // shrink, both sides are 972.
    const Vec2 half = Vec2(size / screenAspect, size) * _shrink / 2.0f;
    const Vec2 middle(0.5f, 0.5f + _lift);
    return Rect::FromMinMax(middle - half, middle + half);
}

void Telescope::FramePort(float lift, float shrink) {
    // Must be read before _shrink changes, since the current viewport was made with the old value.
    // While the port is still growing or closing, its own tween sets the viewport and the last
    // line here leaves it alone.
    const bool open = cam->viewport.height >= portSize * _shrink - 0.001f;
    _lift = lift;
    _shrink = shrink;
    const Rect port = PortRect(portSize);
    viewport->GetRect().SetAnchorMin(port.Min());
    viewport->GetRect().SetAnchorMax(port.Max());
    const float size = frontCamera->orthographicSize;
    eyepiece->SetLocalScale(Vec3(portSize * shrink * size));
    const Vec3 at = eyepiece->LocalPosition();
    // The screen is 2 * size units high, so a lift of 0.1 at size 5 moves the eyepiece by 1 unit.
    eyepiece->SetLocalPosition({at.x, lift * 2 * size, at.z});
    if (open) SetPortSize(portSize);
}

void Telescope::MovePort(float lift, float shrink) {
    // Copied, because FramePort overwrites both members at each step of the tween.
    const float fromLift = _lift, fromShrink = _shrink;
    Tween::Value(Object(), 0, 1, kBalloonZoomTime, [=, this](float progress) {
        FramePort(Lerp(fromLift, lift, progress), Lerp(fromShrink, shrink, progress));
    }).Ease(Ease::InOutQuad);
}

void Telescope::ShowMinigameBalloon(const std::string& textId, float extraDelay) {
    ShowBalloon(textId, extraDelay);
    if (!tileMonologue) return;
    // The balloon grows upwards from its bottom edge.
    const Rect card = RectTransform::Of(tileMonologue->Object()).ScreenRect();
    const float scale = UIManager::Instance()->BalloonsCanvas->ScaleFactor();
    // The scale factor turns the card's height from canvas units into pixels; the division makes
    // it a fraction of the screen.
    const float top = (card.y + RectTransform::Of(tileMonologue->Object()).Height() * scale) / Screen::Size().y;
    const float reach = kRingReach * portSize / 2;
    const float room = 1 - top - 2 * kPortMargin;
    // Shrinks the ring only if its diameter exceeds the room above the balloon. With top 0.3 and
    // portSize 0.9, reach is 0.576 and room 0.66, so shrink is about 0.573; the middle comes to
    // 0.65 and the lift to 0.15.
    const float shrink = std::min(1.0f, room / (2 * reach));
    const float middle = std::max(0.5f, top + kPortMargin + reach * shrink);
    MovePort(std::min(middle, 1 - kPortMargin - reach * shrink) - 0.5f, shrink);
}

void Telescope::SetPortSize(float size) {
    cam->viewport = PortRect(size);
}

void Telescope::SetCameraSize(float size) {
    cam->orthographicSize = size;
    // The mask grows with the view, so it covers the same part of the picture at any camera size.
    mask->SetLocalScale(Vec3(size));
}

void Telescope::Open() {
    DrawBalloonsInFront();
    cam->SetEnabled(false);
    _hasShownDragIcon = false;
    // A close still under way would otherwise go on shrinking the port and then switch the camera
    // off.
    CancelPortTweens();
    // Without an id there is nothing to unlock, and this keeps the timer from running.
    if (StargazerAchievement.GetId().empty()) _isStarGazerUnlocked = true;
    _stargazerTimer = 0;
    NarratedMinigame::Open();
}

// Port moves run on this object, opening and closing on the camera, and the fade on the image, so
// all three have to be cancelled.
void Telescope::CancelPortTweens() {
    Tween::Cancel(Object());
    Tween::Cancel(cam->Object());
    Tween::Cancel(viewport->Object());
}

void Telescope::OnFaderComplete() {
    SetPostProcessing(true);
    OpenPort(kSkySize);
}

void Telescope::OpenPort(float cameraSize) {
    cam->SetEnabled(true);
    SetCameraSize(cameraSize);
    SetPortSize(kClosedPort);
    viewport->SetTint(Color::White().WithAlpha(0));
    viewport->Object().SetActive(true);
    UiTweens::Alpha(*viewport, 1, kRimTime).Delay(kRimDelay);
    AudioManager::Instance()->PlayRewardSound();
    Tween::Value(cam->Object(), kClosedPort, portSize, kPortTime, Bind(this, &Telescope::SetPortSize))
        .Ease(Ease::InOutCirc)
        .OnComplete(Bind(this, &Telescope::OnOpenComplete));

    container->SetActive(true);
    // Cleared as the port begins to open, so Close is already accepted during the growth.
    isOpeningOrClosing = false;
    Minigames::Instance()->MinigameActive = true;
}

void Telescope::OnOpenComplete() {
    viewport->Object().SetActive(true);
    // Only the first pass shows the monologue. Later ones call its close handler directly, since
    // that is where the drag hint starts.
    if (std::exchange(_hasSeenMonologue, true)) {
        OnTileMonologueClose();
    } else {
        ShowMinigameBalloon(MonologueTextRef, kBalloonZoomTime);
    }
    MarkTelescopeAsUsed();
}

void Telescope::MarkTelescopeAsUsed() {
    HouseSave().hasUsedTelescope = true;
}

void Telescope::OnTileMonologueClose() {
    NarratedMinigame::OnTileMonologueClose();
    MovePort(0, 1);
    // Open resets _hasShownDragIcon but not _hasDraggedSky, so the hint can return at each opening
    // until the sky has been dragged.
    if (!_hasShownDragIcon && !_hasDraggedSky) ShowDragIcon();
}

void Telescope::ShowDragIcon() {
    _dragIconRoutine.Stop();
    _dragIconRoutine = StartRoutine(ShowDragIconRoutine(TimeToShowDragIcon));
}

Routine Telescope::ShowDragIconRoutine(float delay) {
    co_await WaitSeconds(delay);
    DragIcon->Show();
    _hasShownDragIcon = true;
}

void Telescope::InterruptDragIcon() {
    _dragIconRoutine.Stop();
    // Set even if the icon never appeared, so that a balloon closing later does not start the hint
    // again.
    _hasShownDragIcon = true;
    if (!DragIcon->isShowing) return;
    DragIcon->Cancel();
    DragIcon->Hide();
}

void Telescope::Update() {
    UpdateStarGazerProgress();
    // Frames skipped here count as missed for the reader, so a finger held down throughout starts
    // again as a Press and the sky does not jump.
    if (!_isDraggingEnabled) return;
    const Gesture gesture = _touch.Read(MinimumDragDelta);
    if (gesture == Gesture::Drag) DragSky();
    if (gesture == Gesture::Tap && IsHoveringOverTextItem()) TextItem->HandleClick();
}

void Telescope::DragSky() {
    const Vec3 position = TransformToDrag->LocalPosition();
    // Moving a tenth of the screen's width over a rectangle 10 wide shifts the sky by 1.5 * 0.1 *
    // 10 = 1.5 units.
    const Vec2 dragged = Vec2(position) + kDragGain * _touch.Delta() * ClampRect.Size();
    TransformToDrag->SetLocalPosition({glm::clamp(dragged, ClampRect.Min(), ClampRect.Max()), position.z});
    TurnBearings();
    _hasDraggedSky = true;
    InterruptDragIcon();
}

void Telescope::TurnBearings() {
    // The sky moves left as the telescope turns right, and the ring brings the higher numbers up.
    if (bearings) bearings->SetLocalEuler({0, 0, -TransformToDrag->LocalPosition().x * DegreesPerUnit});
}

void Telescope::UpdateStarGazerProgress() {
    if (_isStarGazerUnlocked) return;
    _stargazerTimer += Time::Delta();
    // Open sets the timer to zero, so the whole time has to pass within one opening.
    if (_stargazerTimer < TIME_TO_UNLOCK_STARGAZER) return;
    StargazerAchievement.Unlock();
    _isStarGazerUnlocked = true;
}

bool Telescope::IsHoveringOverTextItem() const {
    // Only the nearest collider counts, so an object in front of the text item hides it from taps
    // and from the cursor.
    return PickUnderPointer(*cam) == &TextItem->Object();
}

CursorType Telescope::GetCursorType() {
    return IsHoveringOverTextItem() ? CursorType::Inspect : CursorType::Default;
}

void Telescope::Close() {
    if (isOpeningOrClosing) return;
    NarratedMinigame::Close();
    CancelPortTweens();
    // Back to shrink 1 before the tween below, because only then does the viewport's height equal
    // the size that SetPortSize takes.
    FramePort(0, 1);
    DismissBalloon();
    SetInputBlocked(true);
    InterruptDragIcon();

    UiTweens::Alpha(*viewport, 0, kRimTime).Unscaled().OnComplete(Bind(this, &Telescope::ClosePortComplete));
    Tween::Value(cam->Object(), cam->viewport.height, kClosedPort, kPortTime, Bind(this, &Telescope::SetPortSize))
        .Ease(Ease::InOutCirc)
        .Unscaled()
        .OnComplete(Bind(this, &Telescope::CloseCamComplete));
}

void Telescope::ClosePortComplete() {
    viewport->Object().SetActive(false);
}

// Comes 0.4 seconds after the image is hidden: the port takes 0.6 to shrink, the fade 0.2.
void Telescope::CloseCamComplete() {
    cam->SetEnabled(false);
}

}  // namespace game
