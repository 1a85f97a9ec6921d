/*
 * Lets the player turn a cake, cut it with the knife and take the test out of it. Update turns
 * drags into rotation and passes taps to OnTap, which starts the cutting routine or grabs the
 * test. Progress is kept in the house save, from which OnEnable restores the cut cake, and
 * _isTweening shuts out input while the routine runs.
 */
#include "minigames/cake/WeddingCake.h"

#include "content/house/LivingroomTvItem.h"
#include "core/save/CurrentSave.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "minigames/shared/Rewards.h"

namespace game {

namespace {

constexpr float kFrontAngle = 20;
constexpr float kNearEnough = 0.5f;
constexpr float kTurnRate = 2.4f;
constexpr float kCutTime = 3;
constexpr float kSplitTime = 1.5f;
/// What the viewer says under the test, as the bag does.
constexpr const char* kTestText = "Clues.test";

}  // namespace

REGISTER_COMPONENT(WeddingCake);

void WeddingCake::Describe(Type<WeddingCake>& type) {
    type.Base<FadeInMinigame>()
        .Field("CakeToRotate", &WeddingCake::CakeToRotate, Check::Required)
        .Field("KnifeCollider", &WeddingCake::KnifeCollider, Check::Required)
        .Field("PregTest", &WeddingCake::PregTest, Check::Required)
        .Field("rotation", &WeddingCake::rotation)
        .Field("placement", &WeddingCake::placement)
        .Field("iconAonSwitch", &WeddingCake::iconAonSwitch);
}

// This runs at each enabling, so a reopened puzzle shows what the save says. Clearing _isTweening
// keeps a routine that did not reach its end from leaving the cake locked.
void WeddingCake::OnEnable() {
    _animator = &Object().Require<Animator>();
    _isTweening = false;
    if (!HouseSave().cutWeddingCake) return;
    _animator->SetBool("IsCut", true);
    _isCut = true;
    if (HouseSave().grabbedPregnacyTest) PregTest->SetActive(false);
}

void WeddingCake::OnStart() {
    if (iconAonSwitch) iconAonSwitch->SetActive(false);
    placement.ApplyTo(*frontCamera);
}

void WeddingCake::Update() {
    if (_isTweening || isOpeningOrClosing) return;
    if (rotation.Update(*CakeToRotate, aspectRatio) == Gesture::Tap) OnTap();
}

void WeddingCake::OnTap() {
    const Ref<SceneObject> hit = PickUnderPointer(*frontCamera);
    if (IsUnusedKnife(hit)) {
        StartTweenToFront();
    } else if (hit == PregTest) {
        GrabTest();
        HouseSave().grabbedPregnacyTest = true;
        UpdateWorldCake();
    }
}

CursorType WeddingCake::GetCursorType() {
    const Ref<SceneObject> hit = PickUnderPointer(*frontCamera);
    return IsUnusedKnife(hit) || hit == PregTest ? CursorType::Inspect : CursorType::Default;
}

void WeddingCake::StartTweenToFront() {
    if (iconAonSwitch) iconAonSwitch->SetActive(false);
    StartRoutine(TweenToFront());
}

Routine WeddingCake::TweenToFront() {
    // The flag goes up before the first wait, so neither a drag nor a second tap on the knife can
    // interfere with the turn.
    _isTweening = true;
    while (!IsCakeFrontViewed()) co_await NextFrame();

    _animator->SetTrigger("CutCake");
    // The cut is saved before the animation is waited for, so leaving during the remaining 4.5
    // seconds does not undo it.
    HouseSave().cutWeddingCake = true;
    _isCut = true;
    UpdateWorldCake();
    co_await WaitSeconds(kCutTime);

    _animator->SetTrigger("SplitCake");
    co_await WaitSeconds(kSplitTime);
    _isTweening = false;
}

bool WeddingCake::IsCakeFrontViewed() {
    Vec3 angles = CakeToRotate->LocalEuler();
    // The remainder picks the shorter way round. At 350 degrees the difference to 20 is 330, which
    // becomes -30, so the cake turns 30 degrees forward instead of 330 back. A frame of 1/60
    // second covers 0.04 of that: -28.8 degrees are left and the angle is set to -8.8.
    const float away = std::remainder(angles.y - kFrontAngle, 360.0f);
    const float left = Lerp(away, 0.0f, Time::UnscaledDelta() * kTurnRate);
    angles.y = kFrontAngle + left;
    CakeToRotate->SetLocalEuler(angles);
    // The steps shrink as the angle nears its goal, so half a degree counts as arrived.
    return std::abs(left) < kNearEnough;
}

void WeddingCake::GrabTest() {
    Rewards::GiveItem(*PregTest, kTestId, kTestText);
    _isTweening = false;
    Close();
}

void WeddingCake::UpdateWorldCake() {
    // Another kind of parent item, or none, has no cake model to refresh.
    if (const auto television = parentItem.As<LivingroomTvItem>()) television->UpdateCakeModel();
}

}  // namespace game
