/*
 * Turns shape descriptions into a Model with one mesh for each material. BuildModel reads the
 * pieces once as they stand and once more for each blend shape, then appends closed pieces before
 * open ones. Without blend shapes, faces that other opaque pieces cover are set aside along with
 * the rims that still show. A mesh's indices end up in the order hidden faces, other closed faces,
 * open pieces, rims, and its two counts mark the first borders.
 */
#include "engine/model/ModelBuilder.h"

#include "engine/model/shapes/Cover.h"
#include "engine/model/shapes/ShapeReader.h"

namespace engine {
namespace {

// The reference lasts until another part is added, which may move the parts, so BuildModel asks
// again for each piece.
Mesh& MeshFor(Model& model, const std::string& material) {
    const auto found = std::ranges::find(model.parts, material, &Model::Part::material);
    return found != model.parts.end() ? found->mesh : model.parts.emplace_back(Model::Part{material, {}}).mesh;
}

// Faces must match in number and in corners, because Append reads a pose with the face and corner
// numbers of the unposed piece.
bool SameFaces(const Piece& a, const Piece& b) {
    return std::ranges::equal(a.solid, b.solid, {}, &Face::size, &Face::size);
}

bool IsOpaque(const Piece& piece) {
    const Paint& paint = piece.paint;
    // Being lit matters beyond opacity: hidden faces and rims are index lists into the lit mesh,
    // so no other material may produce any.
    return paint.material == Model::kLit && paint.color.a >= 1 && (!paint.fade || paint.fade->a >= 1);
}

/// One for each piece that can hide others.
std::vector<std::optional<Cover>> FindCovers(const std::vector<Piece>& pieces) {
    // Stays parallel to `pieces`, with an empty entry for a piece that hides nothing, so that
    // CoversNear can leave a piece out by its index.
    std::vector<std::optional<Cover>> covers;
    for (const Piece& piece : pieces)
        covers.push_back(piece.closed && IsOpaque(piece) ? Cover::Of(piece.solid) : std::nullopt);
    return covers;
}

std::vector<const Cover*> CoversNear(const Piece& piece, size_t index,
                                     const std::vector<std::optional<Cover>>& covers) {
    std::vector<const Cover*> near;
    if (!piece.closed || !IsOpaque(piece)) return near;
    const Bounds bounds = BoundsOf(piece.solid);
    for (size_t i = 0; i < covers.size(); ++i) {
        // Without the index test a piece would count as its own cover. The pointers lead into
        // `covers`, which must not change while they are used.
        if (i != index && covers[i] && covers[i]->Touches(bounds)) near.push_back(&*covers[i]);
    }
    return near;
}

/// The triangles of the faces that other shapes cover, and of what still shows of those faces.
struct Covered {
    std::vector<std::uint32_t> hidden;
    std::vector<std::uint32_t> rims;
};

/// `poses` holds the same piece as each blend shape leaves it.
void Append(Mesh& mesh, const Piece& piece, const std::vector<const Piece*>& poses,
            const std::vector<const Cover*>& covers, Covered& covered) {
    const Paint& paint = piece.paint;
    const Bounds bounds = paint.fade ? BoundsOf(piece.solid) : Bounds{};
    Dice dice = piece.dice;
    for (size_t f = 0; f < piece.solid.size(); ++f) {
        const Face& face = piece.solid[f];
        const Vec3 normal = FaceNormal(face);
        // A face without area has no direction. It is skipped before vertices or blend offsets are
        // added, so the two stay in step.
        if (normal == Vec3(0)) continue;
        // Drawn once a face, so its corners share one tone: shade 1, mottle 0.1 and a draw of 0.5
        // give 1.05.
        const float shade = paint.shade * (1 + paint.mottle * dice.Signed());
        const auto add = [&](const Face& corners, std::vector<std::uint32_t>& indices) {
            // Faces share no vertices, because normal and shade belong to the face.
            const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
            for (const Vec3& corner : corners) {
                Color color = paint.color;
                if (paint.fade) color = Lerp(color, *paint.fade, InverseLerp(bounds.min.y, bounds.max.y, corner.y));
                // A shade above 1 can push a channel out of range. Alpha is left unshaded.
                const Vec3 rgb = glm::clamp(Vec3(color.AsVec4()) * shade, 0.f, 1.f);
                mesh.vertices.push_back({corner, normal, {rgb.r, rgb.g, rgb.b, color.a}});
                mesh.bounds.Enclose(corner);
            }
            // Fans out from the first corner: four corners starting at vertex 8 give 8, 9, 10 and
            // 8, 10, 11.
            for (std::uint32_t i = 2; i < corners.size(); ++i)
                indices.insert(indices.end(), {first, first + i - 1, first + i});
        };
        // No value leaves the face among the ordinary indices. A value, even an empty one, hides
        // the face and draws the rims in its place, with the same normal and shade.
        const std::optional<Solid> rims = covers.empty() ? std::nullopt : Cover::Uncovered(face, covers);
        add(face, rims ? covered.hidden : mesh.indices);
        for (const Face& rim : rims.value_or(Solid{})) add(rim, covered.rims);

        // One offset for each corner, in the order of the vertices. Poses come only without
        // covers, so no rim vertices can get in between.
        for (size_t p = 0; p < poses.size(); ++p) {
            const Face& posed = poses[p]->solid[f];
            for (size_t i = 0; i < face.size(); ++i) {
                mesh.blendShapes[p].positions.push_back(posed[i] - face[i]);
                mesh.blendShapes[p].normals.push_back(FaceNormal(posed) - normal);
            }
        }
    }
}

/// Hidden faces stay in the mesh, because occlusion and picking need closed shapes.
void AddCovered(Mesh& mesh, const Covered& covered) {
    // With 300 closed indices, 60 open, 36 hidden and 24 of rims, the order becomes 36, 300, 60,
    // 24; hiddenIndexCount is 36 and solidIndexCount 336.
    mesh.indices.insert(mesh.indices.begin(), covered.hidden.begin(), covered.hidden.end());
    mesh.indices.insert(mesh.indices.end(), covered.rims.begin(), covered.rims.end());
    mesh.hiddenIndexCount = covered.hidden.size();
    mesh.solidIndexCount += covered.hidden.size();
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

    // A blend shape may bring a covered face into view.
    const auto covers = poses.empty() ? FindCovers(pieces) : std::vector<std::optional<Cover>>();
    Covered covered;
    Model model;
    // Closed pieces go first, so that a single count can mark them off in each mesh.
    for (const bool closed : {true, false}) {
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i].closed != closed || pieces[i].solid.empty()) continue;
            Mesh& mesh = MeshFor(model, pieces[i].paint.material);
            // The names must be there before the first Append, which indexes blendShapes by pose.
            if (mesh.blendShapes.empty())
                for (const std::string& name : reader.BlendNames()) mesh.blendShapes.push_back({name, {}, {}});
            std::vector<const Piece*> posed;
            for (const std::vector<Piece>& pose : poses) posed.push_back(&pose[i]);
            Append(mesh, pieces[i], posed, CoversNear(pieces[i], i, covers), covered);
            if (closed) mesh.solidIndexCount = mesh.indices.size();
        }
    }
    // The test keeps a model without covered faces from gaining an empty lit part. Rims arise only
    // together with a hidden face.
    if (!covered.hidden.empty()) AddCovered(MeshFor(model, Model::kLit), covered);
    for (const Model::Part& part : model.parts) model.bounds.Enclose(part.mesh.bounds);
    return model;
}

bool IsModelCollection(const Yaml& document) {
    // A shape's own keys hold numbers or lists of numbers, where a collection's hold shapes.
    const auto isModel = [](const Yaml::Entry& entry) {
        const Yaml& value = entry.value;
        const bool shapes = value.IsMap() || (value.IsList() && !value.Items().empty() && value.Items()[0].IsMap());
        // These two may hold maps although they belong to a single shape. So `size: [1, 2, 3]`
        // marks one shape, while entries that all hold maps, or lists starting with a map, make a
        // collection.
        return shapes && entry.key != "children" && entry.key != "params";
    };
    return document.IsMap() && std::ranges::all_of(document.Entries(), isModel);
}

}  // namespace engine
