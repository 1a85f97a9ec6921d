#pragma once

#include "foundation/Prelude.h"

/// Chance with weights, and chance that keeps its promise.
namespace game::RandomUtils {

/// An index, each as likely as its weight; 0 when nothing has any.
int WeightedRandom(const std::vector<int>& weights);

template <class T>
T WeightedRandom(const std::vector<T>& possibilities, const std::vector<int>& weights) {
    if (possibilities.size() != weights.size()) {
        Log::Error("WeightedRandom: posibilities array and weights array not the same size.");
    }
    return possibilities.at(WeightedRandom(weights));
}

/// True exactly once in every `chance` calls with the same key, at a random one of them.
bool IsTrueOnceEvery(const std::string& name, int chance);
bool IsTrueOnceEvery(const SceneObject& object, int chance);

/// Where one key stands in its cycle.
struct ChanceObject {
    /// The call that answers true; -1 before the first cycle.
    int chanceValue = -1;
    int chanceIteration = -1;
    int onceEveryChance = 1;
};

/// Keeps the cycles of IsTrueOnceEvery.
class ChanceHelper {
public:
    static ChanceHelper& Instance();
    ChanceObject& Register(const std::string& id, int value);

    std::map<std::string, ChanceObject> objects;
};

}  // namespace game::RandomUtils
