#pragma once

#include "world/input/InputBehaviour.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

class LayoutItem;

/// The heated meal in the viewer. Clicking it, once, digs out the scale-model piece baked into it.
class HeatedMealLayout : public InputBehaviour {
public:
    static void Describe(Type<HeatedMealLayout>& type);

    void OnCreate() override;
    void HandleClick() override;
    void OnAnimationEnd();

    int HeatedMealRefId = 50311;
    int MaquettePieceRefId = 50307;
    Ref<LayoutItem> ParentLayoutItem;
    Ref<engine::Animator> Animator;
    /// May be none.
    Ref<SceneObject> IndicationParticle;
    std::string MaquettePieceText = "APP_Main_1C_KitchenFridge_NOW.Treehouse scale model piece";

private:
    Ref<Collider> _collider;
};

}  // namespace game
