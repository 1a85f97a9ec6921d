#pragma once

#include "world/tiles/Tile.h"

namespace game {

/// Up to ten alternatives, of which exactly one is shown.
struct RandomGroup {
    static void Describe(Type<RandomGroup>& type);

    std::vector<Ref<SceneObject>> group;
    /// Even odds when empty.
    std::vector<int> weights;
};

/// An object that is shown or not at even odds.
struct RandomObject {
    static void Describe(Type<RandomObject>& type);

    Ref<SceneObject> obj;
};

/// Furnished at random on a save's first visit, and the same way on every later one.
class RandomObjectsTile : public Tile {
public:
    static void Describe(Type<RandomObjectsTile>& type);

    void Validate(AssetReport& report) const override;
    void DidBuild() override { seedId = tileId; }
    void ReadyBeforeArrival() override;
    void Randomize();
    void SetSeed();

    std::vector<RandomGroup> groups;
    std::vector<RandomObject> objects;
    int seedId = 0;
    /// One digit for each group, then one for each object.
    std::string seed;

private:
    /// Null when the save has none for this tile.
    std::string* SavedSeed() const;
    bool IsComplete(const std::string& digits) const { return digits.size() >= groups.size() + objects.size(); }
};

}  // namespace game
