#pragma once

#include "foundation/Prelude.h"

namespace engine {
class LineRenderer;
}  // namespace engine

namespace game {

/// Keeps a beam's line running through its guide points, wherever they are moved.
class LaserPartsGuide : public Component {
public:
    static void Describe(Type<LaserPartsGuide>& type);

    void OnCreate() override;
    void Update() override;

    std::vector<Ref<SceneObject>> guides;

private:
    Ref<LineRenderer> _renderer;
};

}  // namespace game
