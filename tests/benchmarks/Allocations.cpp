/*
 * Replaces the global operator new to count its calls per thread, while the memory still comes
 * from malloc and goes back through free.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

static thread_local size_t count = 0;

size_t AllocationCount() {
    return count;
}

[[gnu::noinline]] void* operator new(size_t size) {
    ++count;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
