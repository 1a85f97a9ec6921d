#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Drawable;
class Material;
}  // namespace engine

namespace game {

/// A writer's notes on a tile.
class TileGeneral : public Component {
public:
    static void Describe(Type<TileGeneral>& type);

    std::vector<std::string> innerMonologue;
};

/// The four pictures of a flat tile.
class TileGraphics : public Component {
public:
    static void Describe(Type<TileGraphics>& type);

    void ChangeMaterial(std::shared_ptr<Material> material);

    Ref<Drawable> surface;
    Ref<Drawable> border;
    Ref<Drawable> ground;
    Ref<Drawable> shadow;
};

}  // namespace game
