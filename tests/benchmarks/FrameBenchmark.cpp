#include "Allocations.h"
#include "engine/base/Time.h"
#include "engine/scene/Frame.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

struct Spinner : Component {
    void Update() override { Object().Rotate({0, 90 * Time::Delta(), 0}); }
};

/// 5,000 objects in 200 trees, each tree with an updating component and every other one with a tween.
void SteadyFrame(benchmark::State& state) {
    for (int tree = 0; tree < 200; ++tree) {
        SceneObject& root = SceneObject::Create("Tree");
        root.Add<Spinner>();
        for (int leaf = 0; leaf < 24; ++leaf) SceneObject::Create("Leaf", &root);
        if (tree % 2 == 0) Tween::MoveLocalY(root, 1, 0.5f).Ease(Ease::OutBack).PingPong(Tween::kForever);
    }
    const auto step = [] { Frame::Step(1.0f / 60); };
    for (int warmUp = 0; warmUp < 3; ++warmUp) step();
    MeasureWithoutAllocating(state, step);
    Frame::Shutdown();
}
BENCHMARK(SteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
