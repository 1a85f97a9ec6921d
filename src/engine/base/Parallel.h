#pragma once

#include <functional>

namespace engine::Parallel {

/// Calls `body` for each of 0 to `count` - 1, spread over a few threads that wait for nothing else, and the calling
/// thread; returns when all calls are over. The calls must not throw, nor depend on one another.
void For(int count, const std::function<void(int)>& body);

}  // namespace engine::Parallel
