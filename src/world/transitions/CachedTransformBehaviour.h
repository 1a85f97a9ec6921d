#pragma once

#include "foundation/Prelude.h"

namespace game {

/// A component that keeps its own object at hand.
class CachedTransformBehaviour : public Component {
public:
    static void Describe(Type<CachedTransformBehaviour>& type) { type.Base<Component>(); }

    void OnCreate() override { transf = &Object(); }

    Ref<SceneObject> transf;
};

}  // namespace game
