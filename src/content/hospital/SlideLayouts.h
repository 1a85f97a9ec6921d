#pragma once

#include "world/input/InputBehaviour.h"

namespace engine {
class Animator;
class Collider;
class MeshRenderer;
}  // namespace engine

namespace game {

enum class ShowHideEvent;

/// The slide taped inside the mother's file, as the viewer shows the file: a click peels it off and takes it.
class FiledWithDiaLayout : public InputBehaviour {
public:
    static constexpr int kSlideId = 71507;

    static void Describe(Type<FiledWithDiaLayout>& type);

    void OnStart() override;
    void HandleClick() override;
    void OnObjectViewerEvent(ShowHideEvent event);

    int DiaInventoryId = kSlideId;
    Ref<SceneObject> ClickableParticle;
    Ref<MeshRenderer> Tape;

private:
    void ShowSlide(bool shown);

    Ref<MeshRenderer> _meshRenderer;
    Ref<Collider> _collider;
};

/// The slide in the file's inventory model, which goes once it has been taken.
class FileWithDiaInventoryLayout : public Component {
public:
    static void Describe(Type<FileWithDiaInventoryLayout>& type) { type.Base<Component>(); }

    void OnEnable() override;

private:
    Ref<MeshRenderer> _meshRemderer;
};

/// The pill box from the vending machine, in the viewer: its lid opens on a slide, and the box is spent.
class HospitalPillsLayout : public InputBehaviour {
public:
    static constexpr int kPillsId = 71918;
    static constexpr int kSlideId = 71921;
    static constexpr float kRewardDelay = 3;

    static void Describe(Type<HospitalPillsLayout>& type);

    void HandleClick() override;
    void OnObjectViewerEvent(ShowHideEvent event);

    int PillsInventoryId = kPillsId;
    int DiaInventoryId = kSlideId;
    Ref<engine::Animator> Animator;
    Ref<SceneObject> ClickableParticle;
};

}  // namespace game
