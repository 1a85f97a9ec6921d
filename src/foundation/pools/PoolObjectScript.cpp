/*
 * Moves pooled objects in and out of use. Activate places an object under a parent, and reset
 * switches it off and hangs it back under its pool. Both restore the scale that was recorded once,
 * at whichever came first of creation, activation and reset.
 */
#include "foundation/pools/PoolObjectScript.h"

#include "engine/ui/RectTransform.h"

namespace game {

REGISTER_COMPONENT(PoolObjectScript);
REGISTER_COMPONENT(PoolObjectUIScript);
REGISTER_COMPONENT(PoolObjectSpriteScript);

void PoolObjectScript::Describe(Type<PoolObjectScript>& description) {
    description.Base<Component>().Field("pool", &PoolObjectScript::pool).Method("reset", &PoolObjectScript::reset);
}

void PoolObjectScript::OnCreate() {
    // An object that was never on before is created by the very call that hands it out, and must stay on.
    if (RememberTransform()) Object().SetActive(false);
}

bool PoolObjectScript::RememberTransform() {
    // transf doubles as the mark that the scale is recorded, so a later resize never replaces the
    // first value.
    if (transf) return false;
    transf = &Object();
    scale = Object().LocalScale();
    return true;
}

void PoolObjectScript::Activate(Ref<SceneObject> parent, Vec3 position, bool setAsActive) {
    RememberTransform();
    Object().SetParent(parent.Get());
    Object().SetLocalPosition(position);
    Object().SetLocalScale(scale);
    Object().SetActive(setAsActive);
    // The hook runs last, when parent, position and scale are set, and not at all for an object
    // that stays off.
    if (setAsActive) Activated();
}

void PoolObjectScript::reset() {
    RememberTransform();
    Object().SetActive(false);
    Object().SetParent(pool.Get());
    Object().SetLocalScale(scale);
}

void PoolObjectUIScript::Describe(Type<PoolObjectUIScript>& description) {
    description.Base<PoolObjectScript>().Field("rectTransform", &PoolObjectUIScript::rectTransform);
}

void PoolObjectUIScript::OnCreate() {
    if (!rectTransform) rectTransform = &RectTransform::Of(Object());
    PoolObjectScript::OnCreate();
}

void PoolObjectUIScript::SetRectModeToStretch() {
    // The fallback serves calls that come before OnCreate.
    RectTransform& rect = rectTransform ? *rectTransform : RectTransform::Of(Object());
    // Call this after Activate, which would put the recorded scale back.
    Object().SetLocalScale(Vec3(1));
    rect.SetOffsetMin(Vec2(0));
    rect.SetOffsetMax(Vec2(0));
}

void PoolObjectSpriteScript::Describe(Type<PoolObjectSpriteScript>& description) {
    description.Base<PoolObjectScript>();
}

}  // namespace game
