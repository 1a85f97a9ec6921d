#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Marks the object that holds a layout's parts.
class LayoutObjects : public Component {
public:
    static void Describe(Type<LayoutObjects>& type);

    Ref<SceneObject> container;
};

}  // namespace game
