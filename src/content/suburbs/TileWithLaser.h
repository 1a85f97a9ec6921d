#pragma once

#include "items/ItemTypes.h"
#include "world/tiles/Tile.h"

namespace game {

class Item;

/// Where the surveyor's beam goes, from the street's story flags.
struct LaserPath {
    bool on = false;
    /// The open dumpster swallows it into the sewage.
    bool swallowed = false;
    /// The mended street mirror turns it towards the car.
    bool deflected = false;

    static LaserPath FromSave();
    bool Straight() const { return on && !swallowed && !deflected; }
    bool Turned() const { return on && !swallowed && deflected; }
    bool IntoSewage() const { return on && swallowed; }
};

/// A tile that the beam crosses. It shows its beam as the flags say before each arrival, and when it is rebuilt.
class TileWithLaser : public Tile {
public:
    static void Describe(Type<TileWithLaser>& type);

    void HandleSave() override;
    void ReadyBeforeArrival() override;
    /// Shows `laser` while the laser is on.
    virtual void SetLaser();

    /// Whether the close-up of a landing place has been seen: the item has moved on to SUCCESS or FAILURE, or the
    /// close-up of `landing`, the state in which the beam lies there, has been opened. A close-up opened before the
    /// beam came does not count.
    static bool HasSeenLanding(Item& item, Condition landing);
    /// Gives a landing place's item its state, unless it has been seen.
    static void SetLandingState(Item& item, Condition state, bool seen);

    Ref<SceneObject> laser;
};

}  // namespace game
