#include "engine/base/Ref.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// Plain statics and a table that is never freed: objects with static storage come and go in any order.
constexpr uint32_t kFirstCapacity = 1024;
uint32_t capacity = kFirstCapacity;
uint32_t used = 1;  // Slot 0 is the empty handle's.
uint32_t firstFree = 0;

}  // namespace

constinit Handle::Slot Handle::firstSlots_[kFirstCapacity]{};
constinit Handle::Slot* Handle::slots_ = firstSlots_;

Referable& Handle::RequireTarget() const {
    if (Referable* target = Target()) return *target;
    throw std::runtime_error(WasSet() ? "used a reference whose target was destroyed" : "used an empty reference");
}

Handle Handle::Acquire(Referable* target) {
    if (firstFree == 0 && used == capacity) {
        Slot* larger = new Slot[capacity * 2]{};
        std::copy_n(slots_, capacity, larger);
        if (slots_ != firstSlots_) delete[] slots_;
        slots_ = larger;
        capacity *= 2;
    }
    Handle handle;
    handle.slot_ = firstFree ? std::exchange(firstFree, slots_[firstFree].nextFree) : used++;
    handle.generation_ = slots_[handle.slot_].generation;
    slots_[handle.slot_].target = target;
    return handle;
}

void Handle::Release() const {
    slots_[slot_] = {nullptr, generation_ + 1, std::exchange(firstFree, slot_)};
}

}  // namespace engine
