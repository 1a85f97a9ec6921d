#pragma once

#include "ui/overlays/FaderBase.h"

namespace game {

/// Fades several graphics together; each keeps its own colour.
class MultipleGraphicsFader : public FaderBase {
public:
    static void Describe(Type<MultipleGraphicsFader>& type);

    std::vector<Ref<Graphic>> fadingGraphics;

protected:
    std::span<const Ref<Graphic>> Graphics() const override { return fadingGraphics; }
};

}  // namespace game
