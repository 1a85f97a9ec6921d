// The `rect` key of scene data, as docs/formats/interface.md describes it.

#include "engine/base/Strings.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

/// Each is the lower left and the upper right anchor.
const std::map<std::string, Vec4> kAnchorPresets = {
    {"center", {0.5, 0.5, 0.5, 0.5}}, {"top", {0.5, 1, 0.5, 1}},     {"bottom", {0.5, 0, 0.5, 0}},
    {"left", {0, 0.5, 0, 0.5}},       {"right", {1, 0.5, 1, 0.5}},   {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},      {"bottom-left", {0, 0, 0, 0}}, {"bottom-right", {1, 0, 1, 0}},
    {"fill", {0, 0, 1, 1}},           {"fill-x", {0, 0.5, 1, 0.5}},  {"fill-y", {0.5, 0, 0.5, 1}},
    {"fill-top", {0, 1, 1, 1}},       {"fill-bottom", {0, 0, 1, 0}}, {"fill-left", {0, 0, 0, 1}},
    {"fill-right", {1, 0, 1, 1}},
};

// An object with one of these keys gets a rectangle even if its data does not ask for one.
constexpr const char* kClassesWithRect[] = {"Canvas", "Image",  "RawImage",   "Text",
                                            "Mask",   "Button", "ScrollView", "VerticalLayout"};

bool IsPair(const Yaml& node) {
    return node.IsList() && node.Items().size() == 2;
}

// Takes two numbers for both anchors at once, four for lower left and upper right, or a preset's
// name. An unknown name fails with the list of presets.
Vec4 ReadAnchors(const Yaml& node) {
    if (IsPair(node)) return {node.AsVec2(), node.AsVec2()};
    if (node.IsList()) return node.AsVec4();
    if (const auto preset = kAnchorPresets.find(node.AsString()); preset != kAnchorPresets.end()) return preset->second;
    std::vector<std::string> names;
    for (const auto& [name, anchors] : kAnchorPresets) names.push_back(name);
    node.Fail(UnknownName("anchor", node.AsString(), names));
}

/// Spells out the short forms: a size alone, or an anchor preset alone.
Yaml AsMap(const Yaml& node) {
    if (node.IsMap()) return node;
    Yaml map = Yaml::Map(node.Where());
    // A list or a number is a size; anything else is taken as an anchor.
    map.Set(node.IsList() || node.IsNumber() ? "size" : "anchor", node);
    return map;
}

void ApplyRect(SceneObject& object, const Yaml& value) {
    const Yaml node = AsMap(value);
    node.AllowKeys({"anchor", "pivot", "at", "size", "inset"});
    const Yaml* anchor = node.Find("anchor");
    // Without an anchor, a given size means a centred box, and no size means filling the parent.
    const Vec4 anchors = anchor ? ReadAnchors(*anchor) : kAnchorPresets.at(node.Has("size") ? "center" : "fill");
    const Vec2 min(anchors.x, anchors.y);
    const Vec2 max(anchors.z, anchors.w);
    // A pivot may be a preset too, of which only the lower left anchor counts. The default is the
    // middle of the anchors, so "top-left" puts the pivot at (0, 1) and "fill-top" at (0.5, 1).
    const Vec2 pivot = node.Has("pivot") ? Vec2(ReadAnchors(node["pivot"])) : (min + max) / 2.0f;
    // Read before the setters below run, because they move the object.
    Vec2 position = node.Has("at") ? node["at"].AsVec2() : Vec2(object.LocalPosition());
    Vec2 size = node.Has("size") ? node["size"].AsVec2() : Vec2(0);

    if (const Yaml* inset = node.Find("inset")) {
        // Top, right, bottom, left; a pair is x and y.
        const Vec4 sides = IsPair(*inset)
                               ? Vec4(inset->AsVec2().y, inset->AsVec2().x, inset->AsVec2().y, inset->AsVec2().x)
                               : inset->AsVec4();
        // 1 on an axis whose anchors differ, 0 where they coincide. An inset has no effect on an
        // axis that does not stretch.
        const Vec2 stretched = glm::notEqual(min, max);
        const Vec2 low = Vec2(sides.w, sides.z) * stretched;
        const Vec2 both = low + Vec2(sides.y, sides.x) * stretched;
        // With "fill", a centred pivot and an inset of 10, 20, 30, 40, low is (40, 30) and both is
        // (60, 40). The size delta becomes (-60, -40) and the position moves by (10, 10), towards
        // the sides with the smaller inset.
        size -= both;
        position += low - both * pivot;
    }

    RectTransform& rect = object.GetOrAdd<RectTransform>();
    rect.SetAnchors(min, max);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

// Leaves an object alone if it describes its rectangle itself, by either key.
void FillByDefault(Yaml& object) {
    if (object.Has("rect") || object.Has("RectTransform")) return;
    if (std::ranges::any_of(kClassesWithRect, [&](const char* name) { return object.Has(name); })) {
        object.Set("rect", Yaml::Scalar("fill", object.Where()));
    }
}

}  // namespace

// The "rect" key that FillByDefault writes has the same short form as one written by hand, and
// ApplyRect reads both.
ON_STARTUP {
    SceneLoader::AddObjectKey("rect", ApplyRect);
    SceneLoader::AddRewriter(FillByDefault);
}

}  // namespace engine
