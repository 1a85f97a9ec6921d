/*
 * Builds a small scene with a table, a key light and a camera, and hangs a copy of the shown
 * object under the table. The camera keeps its angle: turning rotates the table, and framing
 * measures the copy and moves the camera through LookAt. Show has to come before PlaceOf and the
 * framing methods, which read the copy. Ambient light and the wall materials are not among the
 * stage's own objects, so changes to them reach beyond it.
 */
#include "Stage.h"

#include "core/environment/EnvironmentObject.h"
#include "engine/base/Values.h"
#include "engine/render/Ambient.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OcclusionVolume.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/frame/Extent.h"
#include "engine/scene/SceneLoader.h"
#include "world/tiles/WallFading.h"

namespace game {
namespace {

constexpr int kStageSides = 4;
constexpr float kCameraDistance = 50;
constexpr float kMargin = 1.04f;

// 35.264 and 45 degrees give an isometric view, where the three axes are foreshortened alike. The
// constructor looks up the table by this name and the other two by component.
constexpr const char* kRig = R"(
name: Stage
children:
  - {name: Table}
  - {name: Key, Light: Key}
  - {name: Camera, rotate: [35.264, 45, 0], Camera: {farPlane: 100}, PostProcessing: {}}
)";

template <class T>
void CopyComponents(const SceneObject& from, SceneObject& to) {
    for (const Ref<T> original : from.GetAll<T>())
        CopyFields(original->Info(), to.Add<T>().Address(), original->Address());
}

void SetAlpha(const std::string& materialName, float visibility) {
    const auto material = Material::Load(materialName);
    material->SetColor(material->GetColor().WithAlpha(WallFading::Opacity(visibility)));
}

}  // namespace

Stage::Stage() : root_(&SceneLoader::Build(Yaml::Parse(kRig))) {
    table_ = root_->FindChild("Table");
    camera_ = root_->GetInChildren<Camera>();
    key_ = root_->GetInChildren<Light>();
}

Stage::~Stage() {
    if (root_) root_->DestroyNow();
}

SceneObject& Stage::LoadDormant(const Yaml& document) {
    static int loads = 0;
    // A list of objects is wrapped as the children of one node, so the first root stands for all
    // of them.
    Yaml root = Yaml::Map(document.Where());
    root.Set("children", document);
    const Yaml& whole = document.IsList() ? root : document;
    return *Scenes::LoadDormant({fmt::format("Stage {}", ++loads), "", "", [&] { return whole; }}).Roots().at(0);
}

void Stage::Show(const SceneObject& original) {
    if (shown_) shown_->DestroyNow();
    shown_ = &SceneObject::Create("Shown", table_.Get());
    // Inactive until the copy is complete and its walls are prepared, so nothing in it starts half
    // built.
    shown_->SetActive(false);
    shown_->Add<OcclusionVolume>();
    Copy(original, *shown_);
    WallFading::Prepare(*shown_);
    shown_->SetActive(true);
}

void Stage::Copy(const SceneObject& original, SceneObject& parent) {
    SceneObject& copy = SceneObject::Create(original.Name(), &parent);
    copy.SetLocal(original.Local());
    copy.SetLayer(original.Layer());
    CopyComponents<MeshRenderer>(original, copy);
    CopyComponents<LineRenderer>(original, copy);
    CopyComponents<ParticleSystem>(original, copy);
    CopyComponents<Light>(original, copy);
    for (const SceneObject* child : original.Children()) {
        // An inactive child is left out with everything below it; the object given to Show is
        // copied whatever its state.
        if (child->IsActiveSelf()) Copy(*child, copy);
    }
}

void Stage::SetEnvironment(EnvironmentType type) {
    EnvironmentDataHandler presets;
    presets.Process(*EnvironmentData::FromYaml(Yaml::Scalar("environments/presets")));
    const EnvironmentObject& preset = *presets.GetObject(type);
    key_->color = preset.light1Color;
    key_->intensity = preset.light1Intensity;
    key_->Object().SetRotation(preset.lightDirection);
    Ambient::Current() = {preset.ambientMode, preset.ambientColor, preset.ambientIntensity};
    camera_->backgroundColor = preset.backgroundColor;
    camera_->Object().Require<PostProcessing>().profile = preset.EnvironmentProfile;
}

void Stage::TurnTo(float degrees) {
    table_->SetLocalEuler({0, degrees, 0});
    for (int side = 0; side < kStageSides; ++side) {
        SetAlpha(fmt::format("Wall{}", side), WallFading::WallVisibility(degrees, side));
        SetAlpha(fmt::format("Pillar{}", side), WallFading::PillarVisibility(degrees, side));
    }
}

void Stage::LookAt(Vec3 point, float halfHeight) {
    camera_->Object().SetPosition(point - camera_->Object().Forward() * kCameraDistance);
    camera_->orthographicSize = halfHeight;
}

Bounds Stage::ShownBounds(float reach) const {
    Bounds bounds;
    for (const Ref<MeshRenderer> renderer : shown_->GetAllInChildren<MeshRenderer>()) {
        const Bounds drawn = renderer->WorldBounds();
        const Vec3 centre = drawn.Center();
        // A square around the origin, tested on the mesh's centre alone: one at (3, 9, -5) is
        // beyond a reach of 4.6, while a wide one centred inside counts whole.
        if (std::max(std::abs(centre.x), std::abs(centre.z)) <= reach) bounds.Enclose(drawn);
    }
    return bounds;
}

void Stage::FrameTable() {
    constexpr float kTableReach = 4.6f;
    const Quat view = camera_->Object().Rotation();
    const Bounds bounds = ShownBounds(kTableReach);
    if (bounds.IsEmpty()) return;
    const Extent seen = Extent::Of(bounds, glm::mat4_cast(glm::conjugate(view)));
    const Vec3 half = (seen.high - seen.low) / 2.0f;
    // Half sizes of 4 across and 2 up at an aspect of 4:3 need max(2, 3), which is 3.12 with the
    // margin. The middle is found along the camera's axes, and view turns it back into the world.
    LookAt(view * (seen.low + half), kMargin * std::max(half.y, half.x / camera_->Aspect()));
}

void Stage::FrameAll() {
    const Quat view = camera_->Object().Rotation();
    const Bounds bounds = ShownBounds();
    if (bounds.IsEmpty()) return;
    Extent seen;
    for (int side = 0; side < kStageSides; ++side) {
        // Quarter turns on top of the table's present one, all gathered in a single extent so that
        // one framing fits the four sides.
        seen.Add(Extent::Of(bounds, glm::mat4_cast(glm::conjugate(view) * Euler(0, 90.0f * side, 0))));
    }
    const Vec3 half = (seen.high - seen.low) / 2.0f;
    LookAt(view * (seen.low + half), kMargin * std::max(half.y, half.x / camera_->Aspect()));
}

}  // namespace game
