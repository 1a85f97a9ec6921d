/*
 * Turns expanded YAML into live scene objects. SceneBuilder first creates the whole tree with its
 * roots held dormant and notes which YAML belongs to which component. Link then fills in the
 * fields and runs OnLoaded, and only after that are the roots released and refreshed. The
 * functions of SceneLoader expand templates, choose scene and parent and hand over to the builder.
 * Prefabs take the same path but stay dormant and are kept in a map by asset name.
 */
#include "engine/scene/SceneLoader.h"

#include <set>

#include "engine/base/Assets.h"
#include "engine/base/Strings.h"
#include "engine/base/Templates.h"
#include "engine/base/Values.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectReferences.h"

namespace engine {
namespace {

const std::set<std::string> kOwnKeys{"name",   "active", "layer",      "tag",     "at",
                                     "rotate", "scale",  "components", "modules", "children"};

struct Extensions {
    std::map<std::string, std::function<void(SceneObject&, const Yaml&)>> objectKeys;
    std::vector<std::function<void(Yaml&)>> rewriters;
};

// Made on first use, so hooks can be added from any file's startup code, whatever order the files
// are initialised in.
Extensions& TheExtensions() {
    static Extensions extensions;
    return extensions;
}

/// Empty while it is being built.
std::map<std::string, Ref<SceneObject>> prefabs;

// The cast matters: isupper is undefined for a negative char, which a non-ASCII key could give.
bool NamesClass(const std::string& key) {
    return !key.empty() && std::isupper(static_cast<unsigned char>(key[0]));
}

// Without a `name`, the first class key names the object: `{at: [0, 1, 0], Light: {}}` becomes
// "Light". Failing that, a root takes its file's name without the extension.
std::string NameOf(const Yaml& node, bool isRoot) {
    if (const Yaml* name = node.Find("name")) return name->AsString();
    for (const auto& entry : node.Entries()) {
        if (NamesClass(entry.key)) return entry.key;
    }
    return isRoot ? std::filesystem::path(node.Where().file).stem() : "Object";
}

}  // namespace

/// Builds one document, pass by pass.
class SceneBuilder {
public:
    // `nodes` is taken by value and must live until Link is done, because `fields_` points into
    // it.
    static std::vector<SceneObject*> Build(std::vector<Yaml> nodes, Scene& scene, SceneObject* parent, bool dormant) {
        SceneBuilder builder(scene);
        try {
            for (Yaml& node : nodes) builder.AddObject(node, parent, /*isRoot=*/true);
            builder.Link();
        } catch (...) {
            // Roots are enough here: whatever else was built hangs below one of them.
            Lifecycle::TearDown({builder.roots_.begin(), builder.roots_.end()});
            throw;
        }
        // Set on all roots before any is refreshed, so that nothing wakes while a sibling root
        // still has its building state.
        for (SceneObject* root : builder.roots_) root->dormant_ = dormant;
        Lifecycle::Refresh(builder.roots_);
        return builder.roots_;
    }

private:
    struct Fields {
        Component* component;
        const Yaml* node;
    };

    explicit SceneBuilder(Scene& scene) : scene_(scene) {}

    void AddObject(Yaml& node, SceneObject* parent, bool isRoot) {
        if (!node.IsMap()) node.Fail("expected an object, found " + node.ToString().substr(0, 60));
        // Rewriters must run before anything reads the node: they may replace the very entries
        // that `fields_` will point to.
        for (const auto& rewrite : TheExtensions().rewriters) rewrite(node);
        SceneObject& object = *new SceneObject(NameOf(node, isRoot), scene_, parent);
        object.source_ = node.Where();
        // Only roots are held back; their descendants stay inactive with them, since being active
        // needs every ancestor switched on.
        object.dormant_ = isRoot;
        // Recorded before the keys are read, so that a bad key still gets this object torn down.
        if (isRoot) roots_.push_back(&object);

        ReadOwnKeys(node, object);
        // Class keys come before listed components wherever they stand in the map: `{components:
        // [A], B: {}}` gives B, then A. The order shows, as Get returns the first match.
        for (const auto& [key, value] : node.Entries()) {
            if (NamesClass(key)) AddComponent(object, key, value, node.Where());
        }
        for (const auto& [key, value] : node.Entries()) {
            if (key == "components" || key == "modules") AddListedComponents(object, value);
        }
        for (const auto& [key, value] : node.Entries()) {
            if (!NamesClass(key) && !kOwnKeys.contains(key)) ApplyObjectKey(object, key, value);
        }
        if (Yaml* children = node.Find("children")) {
            for (Yaml& child : children->Items()) AddObject(child, &object, /*isRoot=*/false);
        }
    }

    static void ReadOwnKeys(const Yaml& node, SceneObject& object) {
        object.SetLocal({Read(node, "at", Vec3(0)), Read(node, "rotate", Quat()), Read(node, "scale", Vec3(1))});
        // Written straight to the field, because SetActive would also refresh the object in the
        // middle of building.
        object.activeSelf_ = Read(node, "active", true);
        if (const Yaml* layer = node.Find("layer")) object.layer_ = Layers::Index(layer->AsString(), layer->Where());
        if (const Yaml* tag = node.Find("tag")) {
            Layers::RequireTag(tag->AsString(), tag->Where());
            object.tag_ = tag->AsString();
        }
    }

    void AddListedComponents(SceneObject& object, const Yaml& list) {
        // Static because AddComponent keeps the address of the fields until Link.
        static const Yaml kNoFields;
        // An item is either a bare class name, `- Button`, or a map from class names to fields, `-
        // Button: {...}`.
        for (const Yaml& item : list.Items()) {
            if (item.IsScalar()) {
                AddComponent(object, item.AsString(), kNoFields, item.Where());
                continue;
            }
            for (const auto& [name, fields] : item.Entries()) AddComponent(object, name, fields, item.Where());
        }
    }

    void AddComponent(SceneObject& object, const std::string& name, const Yaml& fields, SourceLocation where) {
        Component& component = object.Add(ComponentClass::Named(name, fields.IsNull() ? where : fields.Where()));
        component.source_ = where;
        // Only noted here: the fields may refer to objects that do not exist yet.
        fields_.push_back({&component, &fields});
    }

    static void ApplyObjectKey(SceneObject& object, const std::string& key, const Yaml& value) {
        const auto& keys = TheExtensions().objectKeys;
        if (const auto found = keys.find(key); found != keys.end()) return found->second(object, value);
        std::vector<std::string> valid(kOwnKeys.begin(), kOwnKeys.end());
        for (const auto& [known, apply] : keys) valid.push_back(known);
        value.Fail(UnknownName("key", key, valid));
    }

    void Link() {
        // The outer loop runs over the selections, so every component of the document has its
        // plain values before the first reference is resolved. A lookup can then rely on values of
        // objects further down.
        for (const auto selection : {FieldSelection::WithoutReferences, FieldSelection::WithReferences}) {
            for (const auto& [component, node] : fields_) {
                ObjectReferences references(component->Object());
                ReadFields(*node, component->Info(), component->Address(), &references, selection);
            }
        }
        // The list is complete before the first OnLoaded runs. Objects that OnLoaded adds through
        // Build have been through their own Link, so they must not be picked up again here, and
        // adding them cannot disturb a walk over the children.
        std::vector<Component*> loaded;
        for (const SceneObject* root : roots_) CollectChildrenFirst(*root, loaded);
        for (Component* component : loaded) FinishLoading(*component);
    }

    // For a root with one child, the child's components come first and the root's last, so a
    // parent's OnLoaded finds its children loaded.
    static void CollectChildrenFirst(const SceneObject& object, std::vector<Component*>& components) {
        for (const SceneObject* child : object.Children()) CollectChildrenFirst(*child, components);
        for (const auto& component : object.Components()) components.push_back(component.get());
    }

    static void FinishLoading(Component& component) {
        try {
            // An AssetError already carries its place in the data and passes unchanged; any other
            // exception is reported at the component's source, with its name in front.
            component.OnLoaded();
        } catch (const AssetError&) {
            throw;
        } catch (const std::exception& failure) {
            component.Source().Fail(component.DebugName() + ": " + failure.what());
        }
    }

    Scene& scene_;
    std::vector<SceneObject*> roots_;
    std::vector<Fields> fields_;
};

namespace SceneLoader {
namespace {

// A build for one caller must give one root, so a list becomes the `children` of an empty map.
// That root has neither a name nor a class key and is called after the file.
SceneObject& BuildOne(Yaml expanded, Scene& scene, SceneObject* parent, bool dormant) {
    std::vector<Yaml> nodes;
    if (expanded.IsList()) {
        nodes.push_back(Yaml::Map(expanded.Where()));
        nodes.back().Set("children", std::move(expanded));
    } else {
        nodes.push_back(std::move(expanded));
    }
    return *SceneBuilder::Build(std::move(nodes), scene, parent, dormant).front();
}

SceneObject& BuildUnder(SceneObject* parent, Yaml expanded) {
    return BuildOne(std::move(expanded), parent ? parent->GetScene() : Scenes::Main(), parent, /*dormant=*/false);
}

// Wraps the asset as `{use: asset, with: arguments}`, so that it expands like a template used in a
// document. An asset that does not exist is located at the place that asked for it.
Yaml UseOf(const std::string& asset, const Yaml& arguments, SourceLocation wantedAt) {
    Yaml use = Yaml::Map(Assets::Exists(asset) ? Assets::LoadRaw(asset).Where() : wantedAt);
    use.Set("use", Yaml::Scalar(asset, wantedAt));
    use.Set("with", arguments);
    return ExpandTemplates(use);
}

}  // namespace

SceneObject& Instantiate(const std::string& asset, SceneObject* parent, const Yaml& arguments) {
    return BuildUnder(parent, UseOf(asset, arguments, {}));
}

SceneObject& Build(const Yaml& document, SceneObject* parent) {
    return BuildUnder(parent, ExpandTemplates(document));
}

Scene& Prefabs() {
    static Scene scene("Prefabs", -1);
    return scene;
}

SceneObject& Prefab(const std::string& asset, SourceLocation wantedAt) {
    // The empty entry marks the prefab as being built. If building it asks for the same asset
    // again, the entry is found but still empty, which reveals the cycle. Nested prefabs may add
    // entries meanwhile; map iterators stay valid through that.
    const auto [entry, isNew] = prefabs.try_emplace(asset);
    if (entry->second) return *entry->second;
    if (!isNew) wantedAt.Fail("the prefab '" + asset + "' includes itself");
    try {
        return *(entry->second = &BuildOne(UseOf(asset, {}, wantedAt), Prefabs(), nullptr, /*dormant=*/true));
    } catch (...) {
        // Without this, a later request would find the empty entry and report a cycle instead of
        // the real error.
        prefabs.erase(entry);
        throw;
    }
}

void BuildScene(Yaml document, Scene& scene, bool dormant) {
    SceneBuilder::Build(document.IsMap() ? std::vector{std::move(document)} : std::move(document.Items()), scene,
                        nullptr, dormant);
}

void AddObjectKey(const std::string& key, std::function<void(SceneObject&, const Yaml&)> apply) {
    // A key added twice keeps the later function, whereas rewriters add up and run in the order
    // they were added.
    TheExtensions().objectKeys[key] = std::move(apply);
}

void AddRewriter(std::function<void(Yaml&)> rewrite) {
    TheExtensions().rewriters.push_back(std::move(rewrite));
}

}  // namespace SceneLoader

ON_STARTUP {
    Frame::AddShutdown([] {
        const auto& roots = SceneLoader::Prefabs().Roots();
        // The map holds only references and the scene owns the objects, so clearing the map alone
        // would destroy nothing.
        Lifecycle::TearDown({roots.begin(), roots.end()});
        Lifecycle::Sweep();
        prefabs.clear();
    });
}

}  // namespace engine
