/*
 * Runs the shared part of a close-up rig: borrowing it from a pool, turning it to the view,
 * filming into a texture and giving it back. The calls come in the order Borrow, AimAt, Build,
 * Show, since Show turns the camera on only when Build has given it a texture. From AimAt until
 * reset, LateUpdate copies the target's position and turn. The holder handle ties a rig to its
 * borrower, and reset clears it, so a borrower must check IsHeldBy before using a rig it kept.
 */
#include "items/zoom/IZoom.h"

#include "core/UtilityManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Tween.h"
#include "foundation/helpers/ExtInt.h"
#include "foundation/pools/GenericPool.h"
#include "items/zoom/ZoomCameraLighting.h"
#include "world/data/Coordinate.h"

namespace game {

void IZoom::Describe(Type<IZoom>& description) {
    description.Base<PoolObjectScript>()
        .Field("zoomCamera", &IZoom::zoomCamera, Check::Required)
        .Field("myLight", &IZoom::myLight, Check::Required)
        .Field("OnShowComplete", &IZoom::OnShowComplete)
        .Method("SetCameraSize", &IZoom::SetCameraSize);
}

Ref<IZoom> IZoom::Borrow(const std::string& poolName, const Referable& holder) {
    const auto pools = GenericPool::Instance();
    const auto first = pools->GetObject<IZoom>(poolName);
    auto rig = first;
    // Looks for a rig whose holder is empty or gone. If the pool hands out A, B and then A again,
    // both were in use, and A is reset, which takes it from its holder and ends the loop.
    while (rig->holder.Target()) {
        rig = pools->GetObject<IZoom>(poolName);
        if (rig == first) rig->reset();
    }
    rig->holder = Handle(&holder);
    return rig;
}

void IZoom::OnCreate() {
    PoolObjectScript::OnCreate();
    localPosZ = zoomCamera->Object().LocalPosition().z;
}

void IZoom::reset() {
    holder = {};
    filmed = nullptr;
    Tween::Cancel(Object());
    zoomCamera->SetEnabled(false);
    SetPostProcessing(false, nullptr);
    PoolObjectScript::reset();
}

void IZoom::AimAt(SceneObject& target, int worldOrientation) {
    const auto utility = UtilityManager::Instance();
    utility->zoomsHolder->SetLocalEuler({0, ExtInt::DirectionModulus(-worldOrientation) * kQuarterTurn, 0});
    Activate(utility->zooms, Vec3(0));
    Object().SetLocalRotation(Euler(0, 0, 0));
    // The key light as that view sees it.
    myLight->Object().SetLocalRotation(glm::inverse(utility->zooms->LocalRotation()) *
                                       utility->mainLight->Object().Rotation());

    filmed = &target;
    // Taken while the rig still stands as the view does. LateUpdate multiplies it by the target's
    // rotation, so the first call leaves the rig's rotation as it is and later ones turn it with
    // the target.
    aim = glm::inverse(target.Rotation()) * Object().Rotation();
    LateUpdate();
    if (auto* lighting = zoomCamera->Object().Get<ZoomCameraLighting>()) lighting->Follow(target, worldOrientation);
}

void IZoom::LateUpdate() {
    if (!filmed) return;
    Object().SetPosition(filmed->Position());
    Object().SetRotation(filmed->Rotation() * aim);
}

void IZoom::SetCulling(bool allVisisble, int worldOrientation) {
    const auto utility = UtilityManager::Instance();
    LayerMask first;
    LayerMask second;
    utility->GetDefaultAndActiveWallLayers(worldOrientation, first, second);
    LayerMask& seen = zoomCamera->cullingMask;
    // Touches the bits of the wall layers only. With walls 1, 2, 4 and 8 and the pair 1 and 2, a
    // mask of 31 becomes 19.
    for (LayerMask wall : utility->wallLayers)
        seen = allVisisble || wall == first || wall == second ? seen | wall : seen & ~wall;
}

void IZoom::Build(const ZoomShot& shot) {
    const auto utility = UtilityManager::Instance();
    zoomCamera->targetTexture = shot.texture;
    zoomCamera->backgroundColor = utility->worldCamera->backgroundColor;
    SetCameraSize(shot.cameraSize);
    SetCulling(false, shot.worldOrientation);
    myLight->intensity = utility->mainLight->intensity;
    myLight->color = utility->mainLight->color;
    zoominTime = shot.showTime;
    zoomoutTime = shot.hideTime;
    UseWorldPostProcessing();
}

void IZoom::Show() {
    // Without a texture it would film onto the screen.
    zoomCamera->SetEnabled(zoomCamera->targetTexture != nullptr);
}

void IZoom::TakePicture() {
    if (zoomCamera->targetTexture) zoomCamera->Render();
}

void IZoom::SetPostProcessing(bool enabled, std::shared_ptr<PostProfile> profile) {
    auto* _postProcessing = zoomCamera->Object().Get<PostProcessing>();
    if (!_postProcessing) return;
    if (profile) _postProcessing->profile = std::move(profile);
    _postProcessing->SetEnabled(enabled);
}

// If the world camera has no post-processing, the rig's is turned off and keeps its own profile.
void IZoom::UseWorldPostProcessing() {
    const auto* world = UtilityManager::Instance()->worldCamera->Object().Get<PostProcessing>();
    SetPostProcessing(world != nullptr, world ? world->profile : nullptr);
}

void IZoom::SetCameraSize(float size) {
    zoomCamera->orthographicSize = size;
}

}  // namespace game
