#pragma once

#include "foundation/Prelude.h"

namespace game {

/// In portrait, sizes the viewer's turntable by the screen's width.
class ObjectViewerObjectScaler : public Component {
public:
    static void Describe(Type<ObjectViewerObjectScaler>& type);

    void OnStart() override;

    Ref<SceneObject> ObjectHolder;
    /// The scale that a square screen would give.
    float SizeForRatio1 = 1.65f;
};

}  // namespace game
