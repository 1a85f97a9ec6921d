#include "Allocations.h"
#include "GameScene.h"
#include "engine/base/Screen.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

/// What the event system asks of the interface in every frame: which graphic is under the pointer, over every canvas
/// of the real game scene. On each object it looks for a group, a raycaster, a mask, a canvas and a graphic.
void InterfaceRaycast(benchmark::State& state) {
    game::InGameScene(180, [&] {
        const Vec2 middle = Screen::Size() / 2.0f;
        const auto step = [&] { benchmark::DoNotOptimize(EventSystem::Raycast(middle)); };
        step();
        MeasureWithoutAllocating(state, step);
    });
}
BENCHMARK(InterfaceRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
