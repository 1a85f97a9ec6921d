/*
 * Fits the object holder to the screen's shape in portrait, once at the start.
 */
#include "items/viewer/ObjectViewerObjectScaler.h"

#include "core/platform/PlatformManager.h"
#include "engine/base/Screen.h"

namespace game {

REGISTER_COMPONENT(ObjectViewerObjectScaler);

void ObjectViewerObjectScaler::Describe(Type<ObjectViewerObjectScaler>& type) {
    type.Base<Component>()
        .Field("ObjectHolder", &ObjectViewerObjectScaler::ObjectHolder, Check::Required)
        .Field("SizeForRatio1", &ObjectViewerObjectScaler::SizeForRatio1);
}

void ObjectViewerObjectScaler::OnStart() {
    // The scale grows in proportion to the aspect: a SizeForRatio1 of 2 gives 1 at an aspect of
    // 0.5. Outside portrait the authored scale stays.
    if (PlatformManager::IsPortrait()) ObjectHolder->SetLocalScale(Vec3(SizeForRatio1 * Screen::Aspect()));
}

}  // namespace game
