/*
 * Resolves picture names to icons that are read from YAML once and then shared. A Sprite keeps a
 * plain pointer into that table, which works because the table is never changed after it is
 * filled.
 */
#include "engine/ui/Sprite.h"

#include "engine/base/AssetChecks.h"
#include "engine/base/Assets.h"
#include "engine/base/Startup.h"
#include "engine/base/Strings.h"
#include "engine/base/Values.h"

namespace engine {

namespace {

constexpr const char* kCircle = "circle";

VectorPath ReadPath(const Yaml* node) {
    // A missing key gives an empty path. A malformed one fails at its own node, so the message can
    // point to the place in the data.
    try {
        return node ? VectorPath::Parse(node->AsString()) : VectorPath();
    } catch (const std::invalid_argument& error) {
        node->Fail(error.what());
    }
}

Icon ReadIcon(const Yaml& node) {
    node.AllowKeys({"size", "fill", "stroke", "width"});
    const Icon defaults;
    return {Read(node, "size", defaults.size), ReadPath(node.Find("fill")), ReadPath(node.Find("stroke")),
            Read(node, "width", defaults.strokeWidth)};
}

const std::map<std::string, Icon>& Icons() {
    // Filled on the first call. If reading throws, the static stays unset and the next call reads
    // everything again.
    static const auto icons = [] {
        std::map<std::string, Icon> all;
        for (const std::string& asset : Assets::List("icons")) {
            const Yaml document = Assets::Load(asset);
            for (const auto& [name, node] : document.Entries()) {
                // All icon files share one set of names, so a repeat in another file fails too.
                if (!all.emplace(name, ReadIcon(node)).second) node.Fail("a second icon named '" + name + "'");
            }
        }
        return all;
    }();
    return icons;
}

}  // namespace

// Makes the asset check load every icon, so a broken file is reported without a Sprite having to
// ask for it.
ON_STARTUP {
    AssetChecks::Add([](AssetReport& report) { report.Try([] { Icons(); }); });
}

Sprite::Sprite(const std::string& name, SourceLocation where) : name_(name) {
    // The box and the circle leave `icon_` null and do not load the table.
    if (name.empty() || IsCircle()) return;
    const auto found = Icons().find(name);
    if (found == Icons().end()) {
        // The circle is not in the table, so it is added to the known names by hand.
        std::vector<std::string> names{kCircle};
        for (const auto& [known, icon] : Icons()) names.push_back(known);
        where.Fail(UnknownName("icon", name, names));
    }
    icon_ = &found->second;
}

Sprite Sprite::FromYaml(const Yaml& node) {
    return node.IsNull() ? Sprite() : Sprite(node.AsString(), node.Where());
}

bool Sprite::IsCircle() const {
    return name_ == kCircle;
}

}  // namespace engine
