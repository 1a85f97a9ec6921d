#pragma once

#include "ui/overlays/FaderBase.h"

namespace game {

/// Fades one graphic.
class Fader : public FaderBase {
public:
    static void Describe(Type<Fader>& type);

    void OnLoaded() override;

    /// When scene data names none, the graphic on the same object.
    Ref<Graphic> fader;

protected:
    std::span<const Ref<Graphic>> Graphics() const override { return {&fader, 1}; }
};

}  // namespace game
