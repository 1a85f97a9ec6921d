#pragma once

#include <deque>

#include "foundation/Prelude.h"

namespace game {

/// How a pool with several templates picks one.
enum class PoolFetchType { RANDOM, QUEUE, SHUFFLEDQUEUE };

/// One queue of instances per template. Nothing is marked as taken: the instances simply take turns.
template <class T>
struct QueuePool {
    using Queue = std::deque<T>;

    /// Gives the head and moves it to the tail.
    static T Rotate(Queue& queue) {
        if (queue.empty()) return {};
        std::rotate(queue.begin(), queue.begin() + 1, queue.end());
        return queue.back();
    }

    void Add(std::string templateName, Queue queue) {
        poolObjectNames.push_back(std::move(templateName));
        poolObjects.push_back(std::move(queue));
    }

    /// Null, with an error, when there is no such queue.
    Queue* At(int index) {
        if (index >= 0 && index < Count()) return &poolObjects[index];
        Log::Error("Index exceeds poolObjects count");
        return nullptr;
    }

    Queue* Pick(PoolFetchType type) {
        if (poolObjects.empty()) return At(0);
        switch (type) {
            case PoolFetchType::RANDOM: return At(Random::Range(0, Count()));
            case PoolFetchType::QUEUE: return NextInTurn();
            case PoolFetchType::SHUFFLEDQUEUE:
                if (pass == 0) Shuffle();
                pass = (pass + 1) % Count();
                return NextInTurn();
        }
        return At(0);
    }

    void Shuffle() {
        for (int i = 0; i < Count(); ++i) {
            const int j = Random::Range(i, Count());
            std::swap(poolObjects[i], poolObjects[j]);
            std::swap(poolObjectNames[i], poolObjectNames[j]);
        }
    }

    std::vector<Queue> poolObjects;
    /// Parallel to the queues.
    std::vector<std::string> poolObjectNames;
    /// How many picks of the current shuffled pass were made.
    int pass = 0;

private:
    int Count() const { return static_cast<int>(poolObjects.size()); }

    Queue* NextInTurn() {
        std::rotate(poolObjects.begin(), poolObjects.begin() + 1, poolObjects.end());
        std::rotate(poolObjectNames.begin(), poolObjectNames.begin() + 1, poolObjectNames.end());
        return &poolObjects.back();
    }
};

}  // namespace game
