#pragma once

#include "world/input/InputGeneral.h"

namespace game {

/// Feeds the first touch and the back key.
class InputMobile : public InputGeneral {
public:
    static void Describe(Type<InputMobile>& type);

    void Update() override;
    bool IsPointerOverUI() const override;
};

}  // namespace game
