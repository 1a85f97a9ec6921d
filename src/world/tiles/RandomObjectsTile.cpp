/*
 * Picks a tile's furnishing and encodes it as a string of digits that can be saved and replayed.
 * DidBuild sets seedId inside Build, before ReadyBeforeArrival either reloads a saved string or
 * calls Randomize to draw one. Both paths end in SetSeed, which switches the objects.
 */
#include "world/tiles/RandomObjectsTile.h"

#include "core/save/SaveData.h"
#include "engine/base/AssetChecks.h"
#include "foundation/helpers/RandomUtils.h"

namespace game {

/// A group's choice is stored as one digit.
constexpr size_t kMostAlternatives = 10;

REGISTER_COMPONENT(RandomObjectsTile);

void RandomGroup::Describe(Type<RandomGroup>& type) {
    type.Field("group", &RandomGroup::group).Field("weights", &RandomGroup::weights);
}

void RandomObject::Describe(Type<RandomObject>& type) {
    type.Field("obj", &RandomObject::obj, Check::Required).Shorthand("obj");
}

void RandomObjectsTile::Describe(Type<RandomObjectsTile>& type) {
    type.Base<Tile>().Field("groups", &RandomObjectsTile::groups).Field("objects", &RandomObjectsTile::objects);
}

void RandomObjectsTile::Validate(AssetReport& report) const {
    for (const RandomGroup& choice : groups) {
        // Indices 0 to 9 take one digit; an index of 10 would take two and shift each digit after
        // it.
        if (choice.group.size() > kMostAlternatives) report.Add(Source(), "a random group has more than ten members");
        if (!choice.weights.empty() && choice.weights.size() != choice.group.size()) {
            report.Add(Source(), "a random group needs one weight for each member, or none");
        }
    }
}

void RandomObjectsTile::ReadyBeforeArrival() {
    Tile::ReadyBeforeArrival();
    const std::string* saved = seedId > 0 ? SavedSeed() : nullptr;
    // A stored string that is too short, such as the empty one of a new slot, is drawn anew.
    if (saved && IsComplete(*saved)) {
        seed = *saved;
        SetSeed();
    } else {
        Randomize();
    }
}

void RandomObjectsTile::Randomize() {
    seed.clear();
    for (const RandomGroup& choice : groups) {
        seed += std::to_string(choice.weights.empty() ? Random::Range(0, static_cast<int>(choice.group.size()))
                                                      : RandomUtils::WeightedRandom(choice.weights));
    }
    for (size_t i = 0; i < objects.size(); ++i) seed += std::to_string(Random::Range(0, 2));

    // The id must be listed first, or the SavedSeed call below would return null.
    if (!SavedSeed()) saveData->strTileIds.push_back(seedId);
    // A complete stored seed is kept, so a further Randomize changes what is shown but not the
    // save.
    if (std::string& saved = *SavedSeed(); !IsComplete(saved)) saved = seed;
    SetSeed();
}

void RandomObjectsTile::SetSeed() {
    // With groups of 3 and 2 members and two objects, "2010" shows member 2, then member 0, then
    // the first object but not the second.
    size_t position = 0;
    const auto nextDigit = [&] { return seed.at(position++) - '0'; };
    for (const RandomGroup& choice : groups) {
        const int shown = nextDigit();
        for (int i = 0; i < std::ssize(choice.group); ++i) {
            if (choice.group[i]) choice.group[i]->SetActive(i == shown);
        }
    }
    for (const RandomObject& object : objects) object.obj->SetActive(nextDigit() == 1);
}

std::string* RandomObjectsTile::SavedSeed() const {
    const std::vector<int>& ids = saveData->strTileIds;
    const auto found = std::ranges::find(ids, seedId);
    if (found == ids.end()) return nullptr;
    // Slots run parallel to the ids, and ids added since the last call get empty ones. The
    // returned pointer lasts only until the list next reallocates.
    saveData->strTiles.resize(ids.size());
    return &saveData->strTiles[found - ids.begin()];
}

}  // namespace game
