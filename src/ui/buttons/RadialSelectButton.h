#pragma once

#include "foundation/Prelude.h"

namespace game {

/// The base of what can be selected and pressed without being a button, such as an inventory slot.
class RadialSelectButton : public Component {
public:
    static void Describe(Type<RadialSelectButton>& type);

    virtual void Select() {}
    virtual void Deselect() {}
    virtual void Invoke() {}
};

}  // namespace game
