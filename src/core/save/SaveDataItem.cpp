/*
 * Tells the type system which members of an item's saved state exist, pairing a name string with a
 * member pointer for each. An item's record holds parallel lists of module ids and module states,
 * and the tween and animation states are records of their own with their own Describe. A new
 * member needs a Field call here as well as its declaration, or the description will not include
 * it.
 */
#include "core/save/SaveDataItem.h"

namespace game {

void SVector3::Describe(Type<SVector3>& type) {
    type.Field("x", &SVector3::x).Field("y", &SVector3::y).Field("z", &SVector3::z);
}

void SQuaternion::Describe(Type<SQuaternion>& type) {
    type.Field("x", &SQuaternion::x)
        .Field("y", &SQuaternion::y)
        .Field("z", &SQuaternion::z)
        .Field("w", &SQuaternion::w);
}

void SaveModuleTweenObject::Describe(Type<SaveModuleTweenObject>& type) {
    type.Field("index", &SaveModuleTweenObject::index)
        .Field("playOrPlayback", &SaveModuleTweenObject::playOrPlayback)
        .Field("isSaved", &SaveModuleTweenObject::isSaved)
        .Field("currentPosition", &SaveModuleTweenObject::currentPosition)
        .Field("currentRotation", &SaveModuleTweenObject::currentRotation)
        .Field("currentScale", &SaveModuleTweenObject::currentScale)
        .Field("originPosition", &SaveModuleTweenObject::originPosition)
        .Field("originRotation", &SaveModuleTweenObject::originRotation)
        .Field("originScale", &SaveModuleTweenObject::originScale);
}

// The count and the list belong together: Repair drops tween objects whose index is not below
// genericTweenCount, so with a count of 3 the indices 0 to 2 stay.
void SaveModuleTween::Describe(Type<SaveModuleTween>& type) {
    type.Field("on", &SaveModuleTween::on)
        .Field("genericTweenCount", &SaveModuleTween::genericTweenCount)
        .Field("tweenObjects", &SaveModuleTween::tweenObjects);
}

void SaveModuleAnimation::Describe(Type<SaveModuleAnimation>& type) {
    type.Field("on", &SaveModuleAnimation::on)
        .Field("stateHash", &SaveModuleAnimation::stateHash)
        .Field("time", &SaveModuleAnimation::time);
}

// Registers no fields, so a plain record of this type carries no values of its own.
void SaveCustom::Describe(Type<SaveCustom>&) {}

// Both halves of a parallel pair have to be described. If the ids came back from a file without
// their values, Repair would trim the pair to the shorter length, which is zero.
void SaveDataItem::Describe(Type<SaveDataItem>& type) {
    type.Field("clickCount", &SaveDataItem::clickCount)
        .Field("state", &SaveDataItem::state)
        .Field("triggeredStates", &SaveDataItem::triggeredStates)
        .Field("isActive", &SaveDataItem::isActive)
        .Field("hiddenMesh", &SaveDataItem::hiddenMesh)
        .Field("colliderOn", &SaveDataItem::colliderOn)
        .Field("custom", &SaveDataItem::custom)
        .Field("boolModuleIds", &SaveDataItem::boolModuleIds)
        .Field("boolModules", &SaveDataItem::boolModules)
        .Field("intModuleIds", &SaveDataItem::intModuleIds)
        .Field("intModules", &SaveDataItem::intModules)
        .Field("tweenModuleIds", &SaveDataItem::tweenModuleIds)
        .Field("tweenModules", &SaveDataItem::tweenModules)
        .Field("aniModuleIds", &SaveDataItem::aniModuleIds)
        .Field("aniModules", &SaveDataItem::aniModules)
        .Field("currentInventoryReceiverId", &SaveDataItem::currentInventoryReceiverId);
}

}  // namespace game
