/*
 * Shows one pooled model on a turntable and turns it by touch or stick. AddObject must come before
 * showing, because StartShow and the turning code use `current` unchecked. While the viewer is
 * open, Update turns the holder and, for models with autorotate, lets it settle after release.
 * StartHide stops the input, and EndHide puts the holder back and returns the model to the pool.
 * `oriRotation` links these steps: StartShow records it and the clean-up restores it.
 */
#include "items/viewer/ObjectViewer.h"

#include "core/localization/LocalizationItem.h"
#include "core/platform/PlatformManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/pools/SingleObjectByIntPool.h"
#include "items/closeups/LayoutItem.h"
#include "items/inventory/Inventory.h"
#include "items/zoom/LayoutZoom.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "ui/UIManager.h"
#include "ui/buttons/RegularButton.h"
#include "ui/menu/GameMenu.h"
#include "ui/overlays/Fader.h"

namespace game {

REGISTER_COMPONENT(ObjectViewer);

namespace {

constexpr float kSettleTime = 3;
constexpr float kSettleDelay = 1;
/// A drag turns the model as far as it would at this frame rate, whatever the real one is.
constexpr float kReferenceFrameTime = 1.0f / 60;

// Picks the size first and the sign after, so the tilt is never too small to notice: 5 to 10 gives
// an angle in that range or its negative, but nothing between -5 and 5.
float RandomTilt(float least, float most) {
    const float angle = Random::Range(least, most);
    return Random::Value() < 0.5f ? -angle : angle;
}

void EnablePortraitZoomCollider(bool enabled) {
    if (PlatformManager::IsPortrait()) UIManager::Instance()->PortraitZoomMenu->ZoomLayout->EnableCollider(enabled);
}

}  // namespace

void ObjectViewer::Describe(Type<ObjectViewer>& type) {
    type.Base<Overlay>()
        .Field("objectHolder", &ObjectViewer::objectHolder, Check::Required)
        .Field("text", &ObjectViewer::text, Check::Required)
        .Field("ShowObjectViewerText", &ObjectViewer::ShowObjectViewerText)
        .Field("RotationSpeedMobile", &ObjectViewer::RotationSpeedMobile)
        .Method("HideImmediately", &ObjectViewer::HideImmediately);
}

void ObjectViewer::OnStart() {
    // Copied once, so a later change to RotationSpeedMobile has no effect on turning.
    _rotationSpeed = RotationSpeedMobile;
}

void ObjectViewer::Update() {
    if (Input::TouchCount() == 0 || !isUpdating || UIManager::Instance()->gameMenu->IsOpen) return;
    // GetInputDown has to come first, because it fetches the touch that the two branches below
    // examine. A new touch stops the settling, which would otherwise pull against the finger.
    if (GetInputDown()) {
        Tween::Cancel(objectHolder);
    } else if (GetInputUp()) {
        if (current->autorotate) RotateBack(kSettleTime, kSettleDelay);
    } else if (touch.phase == TouchPhase::Moved) {
        RotateObject();
    }
}

void ObjectViewer::AddObject(Ref<LayoutItem> obj, std::shared_ptr<LocalizationItem> localizationItem) {
    SceneObject& model = obj->Object();
    SingleObjectByIntPool& pools = *SingleObjectByIntPool::Instance();
    Init();
    // The turntable holds one model, so the last one must be gone before the next comes.
    if (isClosing) {
        Cancel();
        HideComplete();
    } else if (isShowing) {
        // The holder must be back at its original rotation before the next StartShow, which would
        // otherwise record a half-turned pose as the original.
        Cancel();
        Tween::Cancel(objectHolder);
        objectHolder->SetLocalEuler(oriRotation);
        current->Deactivate();
        pools.Reset(current);
    }
    controllerCanTurn = obj->controllerCanTurn;
    UpdateText(std::move(localizationItem));

    // Read before the pool places the model under the holder and written back afterwards, so the
    // model keeps its own rotation.
    const Quat restPose = model.LocalRotation();
    pools.Activate(obj, objectHolder, Vec3(0), true);
    current = obj;
    objectId = obj->layoutRefId;
    model.SetLocalScale(Vec3(1));
    model.SetLocalRotation(restPose);
    SetTarget(&model);
}

void ObjectViewer::UpdateText(std::shared_ptr<LocalizationItem> localizationItem) {
    const bool hasText = ShowObjectViewerText && localizationItem && !localizationItem->values.empty();
    text->Object().SetActive(hasText);
    if (!hasText) return;
    if (const std::optional<std::string> line = NextLine(localizationItem)) {
        // Counted after the line is chosen, so NextLine sees only the earlier showings: 0 for the
        // first.
        ++localizationItem->showAmount;
        text->text = *line;
    }
}

// Needs at least one value, which UpdateText checks beforehand; the first element and the modulo
// below rely on it.
std::optional<std::string> ObjectViewer::NextLine(const std::shared_ptr<LocalizationItem>& localizationItem) {
    const std::vector<std::string>& values = localizationItem->values;
    const int count = static_cast<int>(values.size());
    // A negative count would give a negative index.
    const int showings = std::max(localizationItem->showAmount, 0);
    switch (localizationItem->textType) {
        case TextType::Oneshot: return showings == 0 ? std::optional(values[0]) : std::nullopt;
        case TextType::OneshotRepeat: return values[0];
        case TextType::Random: return values[Random::Range(0, count)];
        case TextType::Ordered: return showings < count ? std::optional(values[showings]) : std::nullopt;
        case TextType::RandomRepeat: {
            // Takes all lines but the last, shuffled once per text. Of four lines,
            // CopyArray(values, 2) gives three for showings 0 to 2, and from showing 3 on the
            // fourth repeats. A single line gives an empty order and so repeats at once.
            const auto [order, isNew] = randomizedTexts.try_emplace(localizationItem, CopyArray(values, count - 2));
            if (isNew) Shuffle(order->second);
            return showings < std::ssize(order->second) ? order->second[showings] : values.back();
        }
        // Starts over after the last line: with three lines, showing 4 gives index 1.
        default: return values[showings % count];
    }
}

std::vector<std::string> ObjectViewer::CopyArray(const std::vector<std::string>& arr, int maxIndex) {
    // `maxIndex` is inclusive, hence the added one. The clamp turns -1 into an empty list and an
    // index past the end into the whole one.
    return {arr.begin(), arr.begin() + std::clamp(maxIndex + 1, 0, static_cast<int>(arr.size()))};
}

void ObjectViewer::Shuffle(std::vector<std::string>& arr) {
    const int count = static_cast<int>(arr.size());
    // Each place draws from itself and the places after it, so lines already placed are not moved
    // again.
    for (int i = 0; i < count; ++i) std::swap(arr[i], arr[Random::Range(i, count)]);
}

void ObjectViewer::StartShow() {
    UIManager& ui = *UIManager::Instance();
    isTransitioning = true;
    ActivateOverlayBackground();
    hideImmediately = false;
    if (ui.PortraitZoomMenu->IsOpen()) ui.PortraitZoomMenu->EnableZoomText(false);
    if (ui.inventory->IsOpen) ui.inventory->Hide();

    oriRotation = objectHolder->LocalEuler();
    // Starts the model slightly tilted and settles it without delay, so it moves on opening.
    if (current->autorotate) {
        objectHolder->SetLocalEuler(StartRotation());
        RotateBack(kSettleTime, 0);
    }
    isUpdating = true;
    current->Activate();
    // Stays off until StartHide, so the zoom layout's collider takes no touches meanwhile.
    EnablePortraitZoomCollider(false);
}

Vec3 ObjectViewer::StartRotation() const {
    if (!current->limitToAxis) return {RandomTilt(5, 10), RandomTilt(2, 6), RandomTilt(2, 6)};
    Vec3 angles = oriRotation;
    // The axis doubles as an index into the vector, so w, which has no component there, gets no
    // tilt.
    if (current->rotateAxis != DirectionType::w) angles[static_cast<int>(current->rotateAxis)] += RandomTilt(2, 6);
    return angles;
}

void ObjectViewer::ActivateOverlayBackground() {
    Fader& dimmer = *UIManager::Instance()->overlayBackground;
    BackgroundTakesPointer(true);
    // The end of the last closing's fade would switch it off again.
    dimmer.StopTween();
    dimmer.SetFaderColor(UIManager::Instance()->objViewerBackgroundColor);
    dimmer.tween(backgroundAlpha, fadeOutSpeed, Action(Bind(this, &ObjectViewer::FaderShowComplete)));
}

void ObjectViewer::StartHide() {
    // Lets AddObject finish a closing that is still under way; EndHide clears it.
    isClosing = true;
    if (current) current->Deactivate();
    SetIsInteractable(false);
    // This branch bypasses the base class, so it has to remove the close button and the background
    // itself.
    if (hideImmediately) {
        if (closeButton && hasCloseButton) closeButton->Hide(false, 0);
        DeactivateOverlayBackground();
    } else {
        Overlay::StartHide();
    }
    EnablePortraitZoomCollider(true);
}

void ObjectViewer::HideImmediately() {
    // Set before Hide so that StartHide finds it; it stays set until the next StartShow.
    hideImmediately = true;
    Cancel();
    Hide(false, 0);
}

void ObjectViewer::EndHide() {
    isClosing = false;
    // A settling tween left running would turn the holder away from the rotation restored next.
    Tween::Cancel(objectHolder);
    objectHolder->SetLocalEuler(oriRotation);
    if (current) SingleObjectByIntPool::Instance()->Reset(current);
    Object().SetActive(false);
}

void ObjectViewer::SetIsInteractable(bool interactable) {
    isUpdating = interactable;
    isDragging = false;
}

void ObjectViewer::RotateBack(float speed, float delay) {
    Tween::RotateLocal(objectHolder, Vec3(0), speed).Delay(delay).Ease(Ease::InOutQuad).Unscaled();
}

void ObjectViewer::RotateObject() {
    // With the default speed of 4, a drag of 30 gives 30 / 60 = 0.5 and so an angle of 2.
    Turn(Input::MouseDelta() * kReferenceFrameTime);
}

void ObjectViewer::RotateObject(Vec2 rotation) {
    const bool isRotating = rotation != Vec2(0);
    if (isRotating) Tween::Cancel(objectHolder);
    // The exchange comes first so that it runs on every call. Settling starts only on the change
    // from turning to rest, so the caller must also pass zero: after (1, 0), (0, 0), (0, 0) it
    // starts once, at the second call.
    if (std::exchange(wasRotating, isRotating) && !isRotating && current->autorotate)
        RotateBack(kSettleTime, kSettleDelay);
    Turn(rotation * Time::UnscaledDelta());
}

void ObjectViewer::Turn(Vec2 rotation) {
    const auto turn = [this](Vec3 axis, float amount) {
        // The new turn is multiplied on the left, so it goes around fixed axes and not the model's
        // own, and a drag acts the same way however the model is already turned.
        objectHolder->SetRotation(AngleAxis(_rotationSpeed * amount, axis) * objectHolder->Rotation());
    };
    // A free model turns on two axes at once. A limited one follows a single drag direction,
    // horizontal for y and z and vertical for x; with w none of the tests hold and it does not
    // turn.
    const bool isFree = !current->limitToAxis;
    if (isFree || current->rotateAxis == DirectionType::y) turn(-kUp, rotation.x);
    if (isFree || current->rotateAxis == DirectionType::x) turn(kRight, rotation.y);
    if (!isFree && current->rotateAxis == DirectionType::z) turn(kForward, rotation.x);
}

bool ObjectViewer::GetInputDown() {
    if (Input::TouchCount() == 0) return false;
    touch = Input::GetTouch(0);
    return touch.phase == TouchPhase::Began;
}

// Judges the touch stored by the last GetInputDown and does not fetch a new one.
bool ObjectViewer::GetInputUp() {
    return Input::TouchCount() > 0 && touch.HasEnded();
}

}  // namespace game
