#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/frame/View.h"

namespace engine::gpu {

/// Small views that draw every material of assets/materials in each way that the renderer draws anything: as models,
/// solid and fading, lit by each number of lamps and shadowed; as canvases inside and outside a picture; as effects;
/// into textures and onto the screen, under each kind of finish. A software renderer builds a pipeline the first time
/// it meets a program in a state, which can take a whole frame's time; drawn beforehand, a part at a time, these spare
/// the game's own frames that work.
class Rehearsal {
public:
    struct Part {
        View view;
        bool toScreen = false;
    };

    /// The next part, or nothing once all have been given.
    std::optional<Part> Next();

private:
    std::vector<Part> PartsOf(const std::shared_ptr<Material>& material) const;
    std::vector<Part> Finishes() const;

    std::optional<std::vector<std::string>> materials_;
    std::size_t nextMaterial_ = 0;
    std::vector<Part> waiting_;
    bool beganWithFinishes_ = false;
};

}  // namespace engine::gpu
