#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

/// How many times this thread has called operator new; workers may be preparing models meanwhile.
size_t AllocationCount();

/// Times `step`, reports its allocations, and fails the benchmark when there are any.
template <class Step>
void MeasureWithoutAllocating(benchmark::State& state, Step step) {
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = AllocationCount();
        step();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations > 0) state.SkipWithError("allocated in a steady frame");
}
