#pragma once

#include "items/Item.h"

namespace game {

class GenericTween;

/// The reception's power switch. It throws the lever and flips the flag; the tiles read the flag when they arrive.
class ReceptionElectricityToggleItem : public Item {
public:
    static void Describe(Type<ReceptionElectricityToggleItem>& type);

    /// Puts the lever where the save has it.
    void OnEnable() override;
    /// Does nothing while the lever is still moving.
    void ToggleElectricity();

    /// Played towards its target for on, back for off.
    Ref<GenericTween> Tweens;
    std::string ToggleSFX = "event:/Hospital sfx/Tile Revolving Door/Electrical Switch";

private:
    void MoveLever(bool on);

    bool _isTweening = false;
};

}  // namespace game
