#pragma once

#include "ui/acts/ActStartTile.h"

namespace game {

/// The patio, where the second act begins: its card raises the street's music.
class GardenHome0CTile : public ActStartTile {
public:
    static void Describe(Type<GardenHome0CTile>& type) { type.Base<ActStartTile>(); }

    void ReadyBeforeArrival() override;
    void ActScreenCallback() override;
};

}  // namespace game
