#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Something of the mother's room that is gone once her slide has been taken.
class MomsDiaMinigameObject : public Component {
public:
    static void Describe(Type<MomsDiaMinigameObject>& type) { type.Base<Component>(); }

    void OnEnable() override;
};

}  // namespace game
