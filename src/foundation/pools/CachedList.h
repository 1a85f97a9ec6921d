/*
 * Moves items between a free and a used list, so that they are made once and taken many times.
 * GetItem makes an item only when none is free; Release and Reset bring items back. The enabler
 * and disabler are optional and run on these moves.
 */
#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Makes items on demand and keeps released ones for the next taker. T is a handle, such as a Ref or a shared_ptr.
template <class T>
class CachedList {
public:
    using ItemMaker = std::function<T()>;
    using Preparer = std::function<void(T)>;

    // A list made this way needs its newItemMaker set before the first item is made, since calling
    // an empty std::function throws.
    CachedList() = default;
    CachedList(ItemMaker newItem, Preparer enabler, Preparer disabler)
        : newItemMaker(std::move(newItem)), enabler(std::move(enabler)), disabler(std::move(disabler)) {}

    T GetItem() {
        if (freeObjects.empty()) AddObject();
        // The item released last goes out first, and taking it from the back shifts nothing.
        T item = freeObjects.back();
        freeObjects.pop_back();
        usedObjects.push_back(item);
        if (enabler) enabler(item);
        return item;
    }

    void Release(T item) {
        const auto found = std::find(usedObjects.begin(), usedObjects.end(), item);
        // A second release of the same item ends here too, so it can't enter the free list twice.
        if (found == usedObjects.end()) return Log::Error("Error on releasing item from CachedList -> item not found");
        usedObjects.erase(found);
        freeObjects.push_back(item);
        if (disabler) disabler(item);
    }

    /// Releases every item in use.
    void Reset() {
        // Empties the used list before the loop, which then walks a list of its own that a
        // disabler can't change.
        for (const T& item : std::exchange(usedObjects, {})) {
            if (disabler) disabler(item);
            freeObjects.push_back(item);
        }
    }

    void AddObject() { freeObjects.push_back(newItemMaker()); }

    void DestroyAll(const Preparer& destroyer = {}) {
        if (destroyer) {
            std::ranges::for_each(usedObjects, destroyer);
            std::ranges::for_each(freeObjects, destroyer);
        }
        usedObjects.clear();
        freeObjects.clear();
    }

    ItemMaker newItemMaker;
    Preparer enabler;
    Preparer disabler;
    std::vector<T> freeObjects;
    std::vector<T> usedObjects;
};

}  // namespace game
