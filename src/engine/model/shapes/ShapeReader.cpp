/*
 * Turns the YAML of a model into a flat list of pieces. ReadNode and ReadShape call each other
 * down the tree: paint and dice pass down by value, while pieces come back up and each enclosing
 * shape moves them into its parent's space. Mirror and Clip therefore work in the space around a
 * shape, after its copies have been placed. Carve runs once, on the finished list, so the order of
 * shapes in the file decides what gets hollowed out. The shape count and the blend names belong to
 * the reader and keep growing over repeated calls of Read.
 */
#include "engine/model/shapes/ShapeReader.h"

#include "engine/base/Strings.h"
#include "engine/base/Templates.h"
#include "engine/base/Values.h"
#include "engine/model/shapes/ShapeKinds.h"

namespace engine {
namespace {

// Lists, names and maps each use up a level, so a group with a `children` list costs two per
// nesting.
constexpr int kDeepestNesting = 64;
// Groups and every copy count too, so nested repeats multiply: 100 copies of a group whose one
// child has 100 copies make 100 + 10000 = 10100.
constexpr int kMostShapes = 200000;
/// How far each `lift` moves a decal off what it lies on.
constexpr float kLiftStep = 0.004f;

/// Every use of chance has its own dice, so that adding one to a shape leaves the others as they were.
enum Roll { kPlaces, kCopies, kColor, kPose, kContent };

// KindOf rejects any key that is neither here nor one of the kind's own. `blend` is absent because
// Posed removes it first.
constexpr std::array kCommonKeys{"children", "model",  "at",   "rotate", "scale", "align",  "face",
                                 "lift",     "color",  "pick", "fade",   "shade", "mottle", "material",
                                 "repeat",   "mirror", "vary", "seed",   "clip",  "carve"};

/// Null for a group.
const ShapeKind* KindOf(const Yaml& shape) {
    // The first kind in table order whose key is present wins. A second primitive key in the same
    // shape is then an error, unless the first kind lists it as an option.
    const auto kinds = ShapeKinds();
    const auto found = std::ranges::find_if(kinds, [&](const ShapeKind& kind) { return shape.Has(kind.key); });
    const ShapeKind* kind = found != kinds.end() ? &*found : nullptr;
    for (const auto& [key, value] : shape.Entries()) {
        if (std::ranges::count(kCommonKeys, key)) continue;
        if (kind && (key == kind->key || std::ranges::count(kind->options, key))) continue;
        std::vector<std::string> valid(kCommonKeys.begin(), kCommonKeys.end());
        if (kind) valid.insert(valid.end(), kind->options.begin(), kind->options.end());
        // Without a kind the mistyped key may have been meant as a primitive, so their names are
        // offered as well.
        if (!kind) std::ranges::transform(kinds, std::back_inserter(valid), &ShapeKind::key);
        value.Fail(UnknownName(kind ? "key of a " + kind->key : "shape or key", key, valid));
    }
    return kind;
}

/// The position of a word in a list of them.
int Choice(const Yaml& word, const char* what, const std::vector<std::string>& valid) {
    // Callers calculate with the position or use it as an index, so the order of the words they
    // pass matters.
    const auto found = std::ranges::find(valid, word.AsString());
    if (found == valid.end()) word.Fail(UnknownName(what, word.AsString(), valid));
    return static_cast<int>(found - valid.begin());
}

/// A single value stands for a list of one.
std::span<const Yaml> OneOrMore(const Yaml* node) {
    // A missing key gives an empty span. A single value is viewed in place, so the span must not
    // outlive the node.
    if (!node) return {};
    return node->IsList() ? std::span(node->Items()) : std::span(node, 1);
}

// Starts from the inherited paint and overrides it: `pick` beats `color`, shades multiply down the
// tree, while mottle and material replace what was inherited.
Paint ReadPaint(const Yaml& shape, Paint paint, int stripe, Dice dice) {
    // Drawn first, even when `vary` is missing, so that adding `vary` does not change which colour
    // `pick` draws.
    const float brightness = dice.Signed();
    if (const auto colors = OneOrMore(shape.Find("color")); !colors.empty()) {
        // Stripes wrap round: with three colours, stripe 4 takes the one at index 1. The word
        // `inherit` keeps the parent's colour, but its fade is still dropped.
        const Yaml& color = colors[stripe % colors.size()];
        if (!color.IsScalar() || color.AsString() != "inherit") paint.color = color.AsColor();
        paint.fade.reset();
    }
    if (const auto colors = OneOrMore(shape.Find("pick")); !colors.empty())
        paint.color = colors[static_cast<size_t>(dice.Unit() * colors.size())].AsColor();
    if (const Yaml* fade = shape.Find("fade")) paint.fade = fade->AsColor();
    // Half the given range goes each way: 0.4 with a brightness of 1 multiplies the shade by 1.2,
    // and with -1 by 0.8.
    if (const Yaml* vary = shape.Find("vary")) paint.shade *= 1 + brightness * Read(*vary, "color", 0.f) / 2;
    paint.shade *= Read(shape, "shade", 1.f);
    paint.mottle = Read(shape, "mottle", paint.mottle);
    paint.material = Read(shape, "material", paint.material);
    return paint;
}

/// The shape's own rotation and scale, with its seeded variation.
Mat4 ReadPose(const Yaml& shape, Dice dice) {
    Transform pose{.scale = Read(shape, "scale", Vec3(1))};
    if (const Yaml* rotate = shape.Find("rotate")) pose.rotation = Euler(ReadAngles(*rotate));
    if (const Yaml* vary = shape.Find("vary")) {
        // `color` is read by ReadPaint, but has to be allowed here because this is where the keys
        // of `vary` are checked.
        vary->AllowKeys({"color", "at", "size", "turn"});
        pose.position = Read(*vary, "at", Vec3(0)) * dice.SignedVector();
        // Both are drawn whether used or not, so leaving out `size` does not alter the turn.
        const Vec3 growth = dice.SignedVector(), turn = dice.SignedVector();
        // A single number grows all axes alike, keeping the proportions; 0.2 with a growth of 0.5
        // scales by 1.1. Three numbers vary each axis separately.
        if (const Yaml* size = vary->Find("size"))
            pose.scale *= 1.f + size->AsVec3() * (size->IsScalar() ? Vec3(growth.x) : growth);
        if (const Yaml* angles = vary->Find("turn")) pose.rotation = Euler(ReadAngles(*angles) * turn) * pose.rotation;
    }
    return pose.Matrix();
}

/// What happens to a shape before its pose: `align`, then `lift`, then `face`.
Mat4 ReadAnchor(const Yaml& shape, const std::vector<Piece>& pieces) {
    Vec3 offset(0);
    if (shape.Has("align")) {
        Bounds bounds;
        for (const Piece& piece : pieces) bounds.Enclose(BoundsOf(piece.solid));
        for (const Yaml& word : OneOrMore(shape.Find("align"))) {
            const int choice = Choice(
                word, "alignment", {"left", "center", "right", "bottom", "middle", "top", "front", "halfway", "back"});
            // The words come in threes per axis: `top` is 5, so axis 1 and fraction 1, which moves
            // the highest point to y = 0. Words for different axes combine; for the same axis the
            // last one counts.
            offset[choice / 3] = -glm::mix(bounds.min, bounds.max, choice % 3 / 2.f)[choice / 3];
        }
    }
    // Applied before the turn, so a lifted decal moves out along the direction it ends up facing.
    offset.z -= kLiftStep * Read(shape, "lift", 0.f);
    Quat facing(1, 0, 0, 0);
    if (const Yaml* face = shape.Find("face")) {
        // Both tables are indexed by the position of the word in the list below and must keep its
        // order.
        constexpr float kPitch[] = {0, 0, 0, 0, 90, -90}, kYaw[] = {0, 90, 180, 270, 0, 0};
        const int choice = Choice(*face, "direction", {"front", "left", "back", "right", "up", "down"});
        facing = Euler(kPitch[choice], kYaw[choice], 0);
    }
    // A transform turns first and moves afterwards, so the offset is turned as well to act as if
    // it came before the turn.
    return Transform{facing * offset, facing}.Matrix();
}

// The corners may come in any order, since the box grows to hold both.
Bounds ReadBox(const Yaml& corners) {
    if (corners.Items().size() != 2) corners.Fail("a box is written as two opposite corners");
    Bounds box;
    for (const Yaml& corner : corners.Items()) box.Enclose(corner.AsVec3());
    return box;
}

// Each axis doubles what is there, earlier reflections included, so x and z together give four of
// everything. Copies keep the paint and dice of their originals.
void Mirror(const Yaml& shape, std::vector<Piece>& pieces) {
    for (const Yaml& axis : OneOrMore(shape.Find("mirror"))) {
        Transform flip;
        flip.scale[Choice(axis, "axis", {"x", "y", "z"})] = -1;
        // The count is fixed beforehand; otherwise the loop would go on to reflect its own copies.
        for (size_t i = 0, count = pieces.size(); i < count; ++i) {
            pieces.push_back(pieces[i]);
            TransformSolid(pieces.back().solid, flip.Matrix());
        }
    }
}

// The box is not turned or scaled with the shape. A piece wholly outside it stays in the list
// without faces.
void Clip(const Yaml& shape, std::vector<Piece>& pieces) {
    const Yaml* clip = shape.Find("clip");
    if (!clip) return;
    const Bounds box = ReadBox(*clip);
    for (Piece& piece : pieces) piece.solid = Intersect(std::move(piece.solid), box, piece.closed);
}

/// Takes the bounds of each carving piece out of the pieces before it.
void Carve(std::vector<Piece>& pieces) {
    for (auto tool = pieces.begin(); tool != pieces.end(); ++tool) {
        if (!tool->carves) continue;
        // The tool gives up its faces and stays as an empty piece. Only its box cuts: a ball of
        // radius 1 takes out a cube with sides of 2.
        const Bounds box = BoundsOf(std::exchange(tool->solid, {}));
        for (auto piece = pieces.begin(); piece != tool; ++piece)
            piece->solid = Subtract(std::move(piece->solid), box, piece->closed);
    }
}

void Append(std::vector<Piece>& pieces, std::vector<Piece> more) {
    std::ranges::move(more, std::back_inserter(pieces));
}

}  // namespace

// The dice start from a fixed value, so chance falls the same way on every reading. Carving waits
// until here so that a tool deep in a group also reaches earlier pieces outside that group.
std::vector<Piece> ShapeReader::Read(const Yaml& node) {
    std::vector<Piece> pieces = ReadNode(node, {}, Dice(0), 0);
    Carve(pieces);
    return pieces;
}

std::vector<Piece> ShapeReader::ReadNode(const Yaml& node, const Paint& paint, Dice dice, int depth) {
    if (depth > kDeepestNesting) node.Fail("a model contains itself");
    if (node.IsScalar()) {
        // A bare name is treated as a map with `use`, so both spellings go through the same
        // expansion.
        Yaml reference = Yaml::Map(node.Where());
        reference.Set("use", node);
        return ReadNode(ExpandTemplates(reference), paint, dice, depth + 1);
    }
    if (node.IsMap()) return ReadShape(node.Has("blend") ? Posed(node) : node, paint, dice, depth + 1);
    std::vector<Piece> pieces;
    int index = 0;
    // The dice depend on the position in the list: appending an item leaves the others alone,
    // inserting one shifts those after it.
    for (const Yaml& item : node.Items()) Append(pieces, ReadNode(item, paint, dice.Branch(index++), depth + 1));
    return pieces;
}

std::vector<Piece> ShapeReader::ReadShape(const Yaml& shape, const Paint& inherited, Dice dice, int depth) {
    const ShapeKind* kind = KindOf(shape);
    // Replaces the inherited dice, so a seeded shape keeps its look wherever it is moved in the
    // file.
    if (const Yaml* seed = shape.Find("seed")) dice = Dice(seed->AsInt());
    const Yaml* repeat = shape.Find("repeat");
    const Vec3 at = engine::Read(shape, "at", Vec3(0));

    std::vector<Piece> all;
    int index = 0;
    // Without `repeat` there is a single copy with a default place.
    for (Copy& copy : repeat ? ReadRepeat(*repeat, dice.Branch(kPlaces)) : std::vector<Copy>(1)) {
        if (++shapeCount_ > kMostShapes) shape.Fail("too many shapes in one model");
        const Dice own = dice.Branch(kCopies).Branch(index++), content = own.Branch(kContent);
        const Paint paint = ReadPaint(shape, inherited, copy.stripe, own.Branch(kColor));
        std::vector<Piece> pieces;
        if (kind) {
            // A flat shape without depth encloses nothing, so cuts through it must not be covered
            // with new faces.
            const bool closed = !kind->flat || engine::Read(shape, "depth", 0.f) > 0;
            pieces.push_back({kind->read(shape[kind->key], shape, content), paint, content, closed});
        }
        for (const char* key : {"model", "children"})
            if (const Yaml* inner = shape.Find(key)) Append(pieces, ReadNode(*inner, paint, content, depth));

        copy.place.position += at;
        // Reads from right to left: anchor, pose, place. The anchor measures the pieces, so it
        // must be taken before they are moved. With `align: bottom` and a lowest point of -1, the
        // shape rises by 1 and is then scaled, so its foot stays at 0.
        const Mat4 matrix = copy.place.Matrix() * ReadPose(shape, own.Branch(kPose)) * ReadAnchor(shape, pieces);
        for (Piece& piece : pieces) TransformSolid(piece.solid, matrix);
        Append(all, std::move(pieces));
    }
    // Mirroring comes first so that the clip box also trims the reflections.
    Mirror(shape, all);
    Clip(shape, all);
    // Marks the pieces of children and models too; `carve: false` does not clear a mark set
    // further down.
    if (engine::Read(shape, "carve", false))
        for (Piece& piece : all) piece.carves = true;
    return all;
}

Yaml ShapeReader::Posed(Yaml shape) {
    const Yaml blends = shape.Take("blend");
    for (const auto& [name, changes] : blends.Entries()) {
        // Noted before the pose is compared, so the names of other poses are listed as well.
        if (!std::ranges::count(blendNames_, name)) blendNames_.push_back(name);
        if (name != pose_) continue;
        for (const auto& [key, value] : changes.Entries()) shape.Set(key, value);
    }
    return shape;
}

}  // namespace engine
