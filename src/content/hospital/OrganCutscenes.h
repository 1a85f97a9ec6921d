#pragma once

#include "content/hospital/OrganCutscene.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace game {

/// The planks across the patient wing's door.
class OrganCutscene_PatientWingEntrance : public OrganCutscene {
public:
    static void Describe(Type<OrganCutscene_PatientWingEntrance>& type);

    void InitializeCutsceneTile() override;
    void PlayAnimation() override;

    Ref<SceneObject> ShootablePlanks;
    Ref<SceneObject> BrokenPlanks;
};

/// The lady, whose open hand swaps the fuse into or out of the capsule.
class OrganCutscene_FemaleStatue : public OrganCutscene {
public:
    static void Describe(Type<OrganCutscene_FemaleStatue>& type);

    void InitializeCutsceneTile() override;
    void PlayAnimation() override;

    Ref<SceneObject> FuseStuck;
};

/// The gentleman, whose head is shot off once it has been raised into the line of fire.
class OrganCutscene_MaleStatue : public OrganCutscene {
public:
    static void Describe(Type<OrganCutscene_MaleStatue>& type);

    void InitializeCutsceneTile() override;
    void PlayAnimation() override;

    Ref<SceneObject> IntactStatue;
    Ref<SceneObject> ShootableStatue;
    Ref<SceneObject> BrokenStatue;
    Ref<SceneObject> BrokenStatueDia;
};

/// The scanner's tunnel, which swallows the capsule.
class OrganCutscene_MRI : public OrganCutscene {
public:
    static void Describe(Type<OrganCutscene_MRI>& type) { type.Base<OrganCutscene>(); }

    void PlayAnimation() override;
};

/// The loose tube in the courtyard, where the capsule drops short of the tree.
class OrganCutscene_TreeFail : public OrganCutscene {
public:
    static void Describe(Type<OrganCutscene_TreeFail>& type);

    void InitializeCutsceneTile() override;
    void PlayAnimation() override;

    Ref<SceneObject> MoveableTubePiece;
    Vec3 TubePieceTopPos{};
    Vec3 TubePieceBottomPos{};
};

/// The tree, and the drip bag caught in it.
class OrganCutscene_TreePlasma : public OrganCutscene {
public:
    static void Describe(Type<OrganCutscene_TreePlasma>& type);

    void InitializeCutsceneTile() override;
    void PlayAnimation() override;

    Ref<engine::MeshRenderer> IVBag;
    Ref<engine::MeshRenderer> IVBagRope;
    Ref<SceneObject> FallenIVBag;
};

}  // namespace game
