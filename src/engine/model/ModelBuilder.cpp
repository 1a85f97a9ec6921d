#include "engine/model/ModelBuilder.h"

#include "engine/model/shapes/ShapeReader.h"

namespace engine {
namespace {

Mesh& MeshFor(Model& model, const std::string& material) {
    const auto found = std::ranges::find(model.parts, material, &Model::Part::material);
    return found != model.parts.end() ? found->mesh : model.parts.emplace_back(Model::Part{material, {}}).mesh;
}

bool SameFaces(const Piece& a, const Piece& b) {
    return std::ranges::equal(a.solid, b.solid, {}, &Face::size, &Face::size);
}

/// `poses` holds the same piece as each blend shape leaves it.
void Append(Mesh& mesh, const Piece& piece, const std::vector<const Piece*>& poses) {
    const Paint& paint = piece.paint;
    const Bounds bounds = paint.fade ? BoundsOf(piece.solid) : Bounds{};
    Dice dice = piece.dice;
    for (size_t f = 0; f < piece.solid.size(); ++f) {
        const Face& face = piece.solid[f];
        const Vec3 normal = FaceNormal(face);
        if (normal == Vec3(0)) continue;
        const float shade = paint.shade * (1 + paint.mottle * dice.Signed());
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const Vec3& corner : face) {
            Color color = paint.color;
            if (paint.fade) color = Lerp(color, *paint.fade, InverseLerp(bounds.min.y, bounds.max.y, corner.y));
            const Vec3 rgb = glm::clamp(Vec3(color.AsVec4()) * shade, 0.f, 1.f);
            mesh.vertices.push_back({corner, normal, {rgb.r, rgb.g, rgb.b, color.a}});
            mesh.bounds.Enclose(corner);
        }
        for (std::uint32_t i = 2; i < face.size(); ++i)
            mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
        for (size_t p = 0; p < poses.size(); ++p) {
            const Face& posed = poses[p]->solid[f];
            for (size_t i = 0; i < face.size(); ++i) {
                mesh.blendShapes[p].positions.push_back(posed[i] - face[i]);
                mesh.blendShapes[p].normals.push_back(FaceNormal(posed) - normal);
            }
        }
    }
}

}  // namespace

Model BuildModel(const Yaml& node) {
    ShapeReader reader;
    const std::vector<Piece> pieces = reader.Read(node);
    std::vector<std::vector<Piece>> poses;
    for (const std::string& name : reader.BlendNames()) {
        poses.push_back(ShapeReader(name).Read(node));
        if (!std::ranges::equal(pieces, poses.back(), SameFaces))
            node.Fail("blend shape '" + name + "' may move corners, but not add or remove any");
    }

    Model model;
    for (const bool closed : {true, false}) {
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i].closed != closed || pieces[i].solid.empty()) continue;
            Mesh& mesh = MeshFor(model, pieces[i].paint.material);
            if (mesh.blendShapes.empty())
                for (const std::string& name : reader.BlendNames()) mesh.blendShapes.push_back({name, {}, {}});
            std::vector<const Piece*> posed;
            for (const std::vector<Piece>& pose : poses) posed.push_back(&pose[i]);
            Append(mesh, pieces[i], posed);
            if (closed) mesh.solidIndexCount = mesh.indices.size();
        }
    }
    for (const Model::Part& part : model.parts) model.bounds.Enclose(part.mesh.bounds);
    return model;
}

bool IsModelCollection(const Yaml& document) {
    // A shape's own keys hold numbers or lists of numbers, where a collection's hold shapes.
    const auto isModel = [](const Yaml::Entry& entry) {
        const Yaml& value = entry.value;
        const bool shapes = value.IsMap() || (value.IsList() && !value.Items().empty() && value.Items()[0].IsMap());
        return shapes && entry.key != "children" && entry.key != "params";
    };
    return document.IsMap() && std::ranges::all_of(document.Entries(), isModel);
}

}  // namespace engine
