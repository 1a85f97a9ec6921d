#pragma once

#include <optional>

#include "engine/base/Yaml.h"
#include "engine/model/Model.h"
#include "engine/model/shapes/Repeat.h"
#include "engine/model/shapes/Solid.h"

namespace engine {

/// How a shape is coloured. A group hands its paint down to its children.
struct Paint {
    Color color = Color::White();
    /// The colour at the shape's top, when it differs from that at its foot.
    std::optional<Color> fade;
    float shade = 1;
    /// How much the shade varies from face to face.
    float mottle = 0;
    std::string material = Model::kLit;
};

/// One primitive in its final place.
struct Piece {
    Solid solid;
    Paint paint;
    Dice dice;
    bool closed;
    /// It is not drawn, but hollows out the pieces before it.
    bool carves = false;
};

/// Turns the shapes of a model into pieces, carrying out groups, repeats, mirrors, variation and cuts.
class ShapeReader {
public:
    /// With a name, reads the shapes as that blend shape poses them.
    explicit ShapeReader(std::string pose = {}) : pose_(std::move(pose)) {}

    std::vector<Piece> Read(const Yaml& node);
    /// The blend shapes met so far, in order.
    const std::vector<std::string>& BlendNames() const { return blendNames_; }

private:
    std::vector<Piece> ReadNode(const Yaml& node, const Paint& paint, Dice dice, int depth);
    std::vector<Piece> ReadShape(const Yaml& shape, const Paint& inherited, Dice dice, int depth);
    Yaml Posed(Yaml shape);

    std::string pose_;
    std::vector<std::string> blendNames_;
    int shapeCount_ = 0;
};

}  // namespace engine
