/*
 * Expands a document by walking it recursively and building a new tree. Maps go to ExpandMap,
 * which sets up a scope, tests the conditions and expands the plain keys; lists go item by item
 * through AppendRepeated. Use brings in another asset, expands it in a scope of its own and lays
 * the using map's keys over the result. One Expander serves one call, so its node count and its
 * stack of open templates span the nested templates too.
 */
#include "engine/base/Templates.h"

#include <span>

#include "engine/base/Assets.h"
#include "engine/base/Expression.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

bool IsDirective(std::string_view key) {
    constexpr std::string_view kDirectives[] = {"use",    "with", "params", "let",   "if",
                                                "unless", "for",  "merge",  "splice"};
    return std::ranges::find(kDirectives, key) != std::end(kDirectives);
}

// The overlay wins: maps merge key by key, lists under the three names below grow at the end, and
// anything else is replaced. {a: 1, children: [x]} under {a: 2, children: [y]} becomes {a: 2,
// children: [x, y]}.
void LayOver(Yaml& base, Yaml overlay) {
    for (auto& [key, value] : overlay.Entries()) {
        Yaml* old = base.Find(key);
        if (old && old->IsMap() && value.IsMap()) {
            LayOver(*old, std::move(value));
        } else if (old && old->IsList() && (key == "children" || key == "components" || key == "modules")) {
            for (Yaml& item : value.Items()) old->Append(std::move(item));
        } else {
            base.Set(key, std::move(value));
        }
    }
}

/// The asset that `use` means: the name itself, or the name within one of the project's template folders.
std::string FindTemplate(const std::string& name) {
    if (Assets::Exists(name)) return name;
    for (const Yaml& folder : Assets::LoadRaw("project")["templateFolders"].Items()) {
        const std::string candidate = folder.AsString() + "/" + name;
        if (Assets::Exists(candidate)) return candidate;
    }
    return name;
}

/// One expansion of one document.
class Expander {
public:
    Yaml Expand(const Yaml& node, const Scope& scope, const Yaml& arguments = {}) {
        if (++nodeCount_ > kMaxNodes) node.Fail("the document expands without measure");
        if (node.IsMap()) return ExpandMap(node, scope, arguments);
        if (!arguments.Entries().empty()) arguments.Fail("this template has no params");
        if (node.IsList()) {
            Yaml list = Yaml::List(node.Where());
            for (const Yaml& item : node.Items()) {
                const Yaml* loops = item.Find("for");
                AppendRepeated(list, item, loops ? std::span(loops->Entries()) : Loops(), scope);
            }
            return list;
        }
        return node.AsString().find('$') == std::string::npos ? node : Substitute(node.AsString(), scope, node.Where());
    }

private:
    using Loops = std::span<const Yaml::Entry>;
    static constexpr int kMaxNodes = 3'000'000;
    static constexpr int kMaxRepeats = 10'000;

    // Each entry of `for` is one loop, the first outermost: {x: 2, y: 3} appends six items, with y
    // changing fastest. A later range is expanded inside the earlier loops, so it may use their
    // variables. With no loops left, or none to begin with, the item is appended once.
    void AppendRepeated(Yaml& list, const Yaml& item, Loops loops, const Scope& scope) {
        if (loops.empty()) return AppendItem(list, item, scope);
        const auto& [name, range] = loops.front();
        const Yaml values = Expand(range, scope);
        // A scalar range counts from zero, so 3 gives 0, 1 and 2; a list range gives its items.
        const int count = values.IsScalar() ? values.AsInt() : static_cast<int>(values.Items().size());
        if (count > kMaxRepeats) range.Fail("too many repeats");
        for (int index = 0; index < count; ++index) {
            // Two nested loops of 10,000 each pass the limit above but would make 100,000,000
            // passes, so passes count towards the total too.
            if (++nodeCount_ > kMaxNodes) range.Fail("the document expands without measure");
            const Yaml number = Yaml::Scalar(std::to_string(index), range.Where());
            Scope inner{&scope};
            inner.values.Set(name, values.IsScalar() ? number : values.Items()[index]);
            inner.values.Set(name + "_index", number);
            AppendRepeated(list, item, loops.subspan(1), inner);
        }
    }

    void AppendItem(Yaml& list, const Yaml& item, const Scope& scope) {
        Yaml value = Expand(item, scope);
        // A map that turns into a list, through `splice` or `use`, is spread into the surrounding
        // list, while a list written as an item stays nested. A null that comes from expansion
        // drops the item; a null written in the document is kept.
        if (value.IsList() && item.IsMap()) {
            for (Yaml& spliced : value.Items()) list.Append(std::move(spliced));
        } else if (!value.IsNull() || item.IsNull()) {
            list.Append(std::move(value));
        }
    }

    Yaml ExpandMap(const Yaml& node, const Scope& outer, const Yaml& arguments) {
        Scope scope{&outer};
        BindParameters(node, arguments, scope);
        if (const Yaml* locals = node.Find("let")) {
            for (const auto& [name, value] : locals->Entries()) scope.values.Set(name, Expand(value, scope));
        }
        // Tested after the parameters and locals are bound, so it can use both. The null returned
        // here is what makes the callers leave the entry out.
        if (node.Has("if") && !IsTrue(Expand(node["if"], scope))) return {};
        if (node.Has("unless") && IsTrue(Expand(node["unless"], scope))) return {};
        if (node.Has("splice")) return Expand(node["splice"], scope);

        Yaml own = Yaml::Map(node.Where());
        for (const auto& [key, value] : node.Entries()) {
            if (IsDirective(key)) continue;
            if (value.Has("for")) value.Fail("only an item of a list can be repeated with 'for'");
            Yaml expanded = Expand(value, scope);
            const std::string name = key.find('$') == key.npos ? key : Substitute(key, scope, value.Where()).AsString();
            if (!name.empty() && (!expanded.IsNull() || value.IsNull())) own.Set(name, std::move(expanded));
        }
        // `merge` wins over the keys written here, and Use then lays both over the template.
        if (node.Has("merge")) LayOver(own, Expand(node["merge"], scope));
        if (node.Has("use")) return Use(node, std::move(own), scope);
        if (node.Has("with")) node["with"].Fail("'with' needs a 'use' beside it");
        return own;
    }

    void BindParameters(const Yaml& node, const Yaml& arguments, Scope& scope) {
        static const Yaml kNone;
        const auto& parameters = (node.Has("params") ? node["params"] : kNone).Entries();
        for (const auto& [name, value] : arguments.Entries()) {
            if (std::ranges::find(parameters, name, &Yaml::Entry::key) != parameters.end()) continue;
            std::vector<std::string> names;
            for (const auto& parameter : parameters) names.push_back(parameter.key);
            arguments.Fail(UnknownName("parameter", name, names));
        }
        for (const auto& [name, fallback] : parameters) {
            const Yaml* given = arguments.Find(name);
            if (!given && fallback.IsScalar() && fallback.AsString() == "required") {
                (arguments.IsMap() ? arguments : fallback).Fail("the parameter '" + name + "' must be given");
            }
            // A given value is bound without another expansion. A fallback is expanded only now,
            // with the parameters before it already bound, so it can refer to them.
            scope.values.Set(name, given ? *given : Expand(fallback, scope));
        }
    }

    Yaml Use(const Yaml& node, Yaml overlay, const Scope& scope) {
        const Yaml reference = Expand(node["use"], scope);
        if (reference.IsNull()) return overlay.Entries().empty() ? Yaml() : overlay;
        const std::vector<std::string> address = Split(reference.AsString(), '#');
        const Yaml* source = &Assets::LoadRaw(FindTemplate(address[0]), reference.Where());
        if (address.size() > 1 && !(source = source->Find(address[1])))
            reference.Fail("that file has no '" + address[1] + "'");
        // Compares node addresses, so it needs LoadRaw to hand out the same tree for an asset
        // throughout. With 'a#b' the node is the entry b of a, so one entry of a file may use
        // another.
        if (std::ranges::find(inUse_, source) != inUse_.end())
            reference.Fail("'" + reference.AsString() + "' includes itself");

        Yaml arguments = Yaml::Map(node.Where());
        if (node.Has("with")) LayOver(arguments, Expand(node["with"], scope));
        inUse_.push_back(source);
        // The empty scope hides the caller's variables; the template gets only what `with` passes.
        Yaml content = Expand(*source, Scope(), arguments);
        inUse_.pop_back();
        // A list with nothing to lay over it goes back as a list, so that AppendItem can spread
        // it.
        if (content.IsNull() || (!content.IsMap() && overlay.Entries().empty())) return content;

        // The result counts as written where it is used, which is where an author will look for a mistake.
        Yaml result = Yaml::Map(node.Where());
        // Keys written beside `use` need a map to live in, so the list becomes its `children`;
        // `children` among those keys are then appended after it.
        if (content.IsList())
            result.Set("children", std::move(content));
        else
            result.Entries() = std::move(content.Entries());
        LayOver(result, std::move(overlay));
        return result;
    }

    std::vector<const Yaml*> inUse_;
    int nodeCount_ = 0;
};

}  // namespace

Yaml ExpandTemplates(const Yaml& document, const Yaml& arguments) {
    return Expander().Expand(document, Scope(), arguments);
}

}  // namespace engine
