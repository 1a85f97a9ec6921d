#pragma once

#include <array>

#include "content/hospital/PatientWingTile.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class PatientWingDoorInItem;

/// A stretch of the hallway that stands for the same place on every floor: its doors are numbered, and its furniture
/// chosen, by the floor the player is on.
class PatientWingHallwayTile : public PatientWingTile {
public:
    static void Describe(Type<PatientWingHallwayTile>& type);

    void ReadyBeforeArrival() override;
    using Tile::SetWallCutoff;
    /// The doors' numbers fade with their walls.
    void SetWallCutoff(float globalAngle) override;
    /// The player stays where the drag started.
    void UndoArrival() override;

    /// The furnishing that the floor shows.
    int LayoutIndex() const;

    /// From 1 at the wing's entrance to 5.
    int TileCoordinate = 1;
    /// Either may be absent.
    Ref<Text> DoorTextLeft;
    Ref<Text> DoorTextRight;
    std::vector<Ref<PatientWingDoorInItem>> DoorItems;
    std::vector<Ref<SceneObject>> LayoutAssets;
    /// The furnishing of floors 0 to 5.
    std::array<int, 6> _hallwayLayouts = {0, 1, 2, 3, 0, 1};

private:
    int _coordinateBefore = 0;
};

}  // namespace game
