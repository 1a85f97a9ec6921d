/*
 * Turns the description of a repeat into a list of placed copies. One layout is chosen by the keys
 * present and gives every copy a position and a stripe. Turning and growing then go by a copy's
 * number in that list, and only at the end are copies dropped. Because of this order a gap changes
 * neither the look nor the colour of the copies around it.
 */
#include "engine/model/shapes/Repeat.h"

#include "engine/base/Values.h"
#include "engine/model/shapes/ShapeKinds.h"

namespace engine {
namespace {

constexpr int kMostCopies = 10000;
/// A scatter picks the loneliest of so many random places, which keeps it from clumping.
constexpr int kScatterTries = 4;

std::vector<Copy> Grid(const Yaml& repeat) {
    const std::vector<Yaml>& counts = repeat["count"].Items();
    if (counts.size() != 3) repeat.Fail("a grid's count is three numbers");
    glm::ivec3 count;
    for (int axis = 0, total = 1; axis < 3; ++axis) {
        // Each axis may use only what the earlier ones leave of the limit: after 100 by 100, the
        // third count can be at most 1. A count of 0 gives an empty grid, and the `max` keeps it
        // from being divided by.
        count[axis] = ReadCount(counts[axis], 0, kMostCopies / std::max(total, 1));
        total *= count[axis];
    }
    // `spread` wins over `step` and centres the copies: three at a spread of 2 stand at -2, 0 and
    // 2, where a step would give 0, 2 and 4.
    const Vec3 step = Read(repeat, "spread", Read(repeat, "step", Vec3(0)));
    const Vec3 start = repeat.Has("spread") ? -step * Vec3(count - 1) / 2.f : Vec3(0);
    const float stagger = Read(repeat, "stagger", 0.f);
    std::vector<Copy> copies;
    for (int z = 0; z < count.z; ++z) {
        for (int y = 0; y < count.y; ++y) {
            for (int x = 0; x < count.x; ++x) {
                // The shift is a share of the x step, and is the same for a whole row along x.
                const float shift = Repeat(stagger * (y + z), 1);
                copies.push_back({{start + step * Vec3(x + shift, y, z)}, x + y + z});
            }
        }
    }
    return copies;
}

std::vector<Copy> Row(const Yaml& repeat, int count) {
    const Vec3 step = Read(repeat, "spread", Read(repeat, "step", Vec3(0)));
    const Vec3 start = repeat.Has("spread") ? -step * (count - 1.f) / 2.f : Vec3(0);
    std::vector<Copy> copies;
    for (int i = 0; i < count; ++i) copies.push_back({{start + step * static_cast<float>(i)}, i});
    return copies;
}

std::vector<Copy> Circle(const Yaml& repeat, int count) {
    const float radius = repeat["around"].AsFloat(), arc = Read(repeat, "arc", 360.f);
    // In a full circle the last copy must stop one turn short of the first, while an arc has
    // copies at both ends. Four copies are 90 degrees apart in a circle, but 30 in an arc of 90.
    const float turn = arc / (arc >= 360 ? count : std::max(count - 1, 1));
    // Starting from a row lets a step add to the circle: one along y makes a spiral stair.
    std::vector<Copy> copies = Row(repeat, count);
    for (int i = 0; i < count; ++i) {
        Transform& place = copies[i].place;
        place.rotation = Euler(0, turn * i, 0);
        place.position += place.rotation * Vec3(0, 0, -radius);
    }
    return copies;
}

std::vector<Copy> Scatter(const Yaml& repeat, int count, Dice dice) {
    const Yaml& area = repeat["scatter"];
    const bool round = area.IsScalar();
    // A single number is the radius of a flat disc, and three are the full size of a box.
    const Vec3 half = round ? Vec3(1, 0, 1) * area.AsFloat() : area.AsVec3() / 2.f;
    std::vector<Copy> copies;
    for (int i = 0; i < count; ++i) {
        Vec3 best(0);
        float bestRoom = -1;
        for (int attempt = 0; attempt < kScatterTries; ++attempt) {
            // Rolled in the unit cube and scaled only later, so that a disc can reject what falls
            // outside the unit circle.
            Vec3 place = dice.SignedVector();
            while (round && glm::length(Vec2(place.x, place.z)) > 1) place = dice.SignedVector();
            place *= half;
            float room = INFINITY;
            for (const Copy& other : copies) room = std::min(room, glm::distance(place, other.place.position));
            // The first try beats -1 even when it lands on another copy, so `best` is always a
            // rolled place. For the first copy room is infinite and the first try stands.
            if (room > bestRoom) best = place, bestRoom = room;
        }
        copies.push_back({{best}, i});
    }
    return copies;
}

std::vector<Copy> Places(const Yaml& repeat, Dice dice) {
    // A list of places needs no count, so it is looked for before `count` is read.
    if (const Yaml* places = repeat.Find("at")) {
        std::vector<Copy> copies;
        for (const Yaml& place : places->Items()) copies.push_back({{place.AsVec3()}, static_cast<int>(copies.size())});
        return copies;
    }
    if (repeat["count"].IsList()) return Grid(repeat);
    const int count = ReadCount(repeat["count"], 0, kMostCopies);
    if (repeat.Has("around")) return Circle(repeat, count);
    return repeat.Has("scatter") ? Scatter(repeat, count, dice) : Row(repeat, count);
}

}  // namespace

std::vector<Copy> ReadRepeat(const Yaml& repeat, Dice dice) {
    repeat.AllowKeys(
        {"count", "step", "spread", "stagger", "around", "arc", "scatter", "at", "turn", "grow", "skip", "avoid"});
    // A branch of its own keeps the scatter's rolls apart from those for `skip` below.
    std::vector<Copy> copies = Places(repeat, dice.Branch(0));

    const Vec3 turn = repeat.Has("turn") ? ReadAngles(repeat["turn"]) : Vec3(0);
    const Vec3 grow = Read(repeat, "grow", Vec3(0));
    for (size_t i = 0; i < copies.size(); ++i) {
        // Multiplied from the right, so the turn happens in the copy's own frame, before a
        // circle's rotation.
        copies[i].place.rotation *= Euler(turn * static_cast<float>(i));
        copies[i].place.scale += grow * static_cast<float>(i);
    }

    const float skip = Read(repeat, "skip", 0.f);
    const auto avoid = Read(repeat, "avoid", std::vector<Vec4>{});
    std::erase_if(copies, [&](const Copy& copy) {
        const Vec3& at = copy.place.position;
        const auto covers = [&](Vec4 area) {
            return Rect::FromMinMax({area[0], area[1]}, {area[2], area[3]}).Contains({at.x, at.z});
        };
        // The roll comes first so that every copy uses up one. Changing `avoid` then leaves the
        // outcome of `skip` as it was for the others.
        return dice.Unit() < skip || std::ranges::any_of(avoid, covers);
    });
    return copies;
}

}  // namespace engine
