/*
 * Draws random answers, by weight or once per cycle. The cycles live in the one ChanceHelper, by
 * key, and carry over between calls.
 */
#include "foundation/helpers/RandomUtils.h"

#include <numeric>

namespace game::RandomUtils {

int WeightedRandom(const std::vector<int>& weights) {
    int roll = Random::Range(0, std::reduce(weights.begin(), weights.end()));
    for (size_t i = 0; i < weights.size(); ++i) {
        // With weights 1 and 3, a roll of 0 picks index 0, and rolls 1 to 3 pick index 1.
        roll -= weights[i];
        if (roll < 0) return static_cast<int>(i);
    }
    return 0;
}

bool IsTrueOnceEvery(const std::string& name, int chance) {
    ChanceObject& cycle = ChanceHelper::Instance().Register(name, chance);
    // With a chance of 3, a cycle covers iterations 0, 1 and 2; the fourth call reaches 3 and
    // draws anew.
    if (cycle.chanceValue == -1 || ++cycle.chanceIteration >= chance) {
        cycle.chanceValue = Random::Range(0, chance);
        cycle.chanceIteration = 0;
    }
    return cycle.chanceValue == cycle.chanceIteration;
}

bool IsTrueOnceEvery(const SceneObject& object, int chance) {
    return IsTrueOnceEvery(std::to_string(object.Id()), chance);
}

ChanceHelper& ChanceHelper::Instance() {
    static ChanceHelper helper;
    return helper;
}

ChanceObject& ChanceHelper::Register(const std::string& id, int value) {
    ChanceObject& entry = objects[id];
    entry.onceEveryChance = value;
    return entry;
}

}  // namespace game::RandomUtils
