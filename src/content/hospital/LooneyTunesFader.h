#pragma once

#include "foundation/Prelude.h"

namespace game {

/// The iris around a cutscene's view: open at 0, shut at 1. It scales its object between the two sizes.
class LooneyTunesFader : public Component {
public:
    static void Describe(Type<LooneyTunesFader>& type);

    float Current() const { return current; }
    void SetCurrent(float value);

    float normalScale = 1;
    float smallScale = 0;

private:
    float current = 0;
};

}  // namespace game
