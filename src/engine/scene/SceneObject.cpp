/*
 * Keeps the tree of scene objects consistent: who is whose child, which scene each belongs to and
 * which components it carries. An object always stands in one list, its parent's children or its
 * scene's roots, which Siblings picks from `parent_` and `scene_`. Changes to the tree, the active
 * flag or the components end in Lifecycle::Refresh, which brings objects to life or puts them to
 * rest. Cloning copies the structure first and the fields afterwards.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"

namespace engine {

void SceneObject::Describe(Type<SceneObject>& type) {
    type.Property("at", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition)
        .Property("rotate", &SceneObject::LocalEuler, &SceneObject::SetLocalEuler)
        .Property("scale", &SceneObject::LocalScale, &SceneObject::SetLocalScale)
        .Property("active", &SceneObject::IsActiveSelf, &SceneObject::SetActive)
        .Method("SetActive", &SceneObject::SetActive);
}

SceneObject::SceneObject(std::string name, Scene& scene, SceneObject* parent)
    : name_(std::move(name)), scene_(&scene), parent_(parent), layer_(parent ? parent->layer_ : 0) {
    // Needs `scene_` and `parent_` already set, since they decide which list this is.
    Siblings().push_back(this);
}

SceneObject::~SceneObject() {
    // The list is emptied before the children are deleted, so none of their destructors can reach
    // a half-deleted sibling through it. Children go before this object's own components.
    for (const SceneObject* child : std::exchange(children_, {})) delete child;
    std::exchange(components_, {}).clear();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    auto* object = new SceneObject(std::move(name), parent ? *parent->scene_ : Scenes::Main(), parent);
    Lifecycle::Refresh(*object);
    return *object;
}

SceneObject& SceneObject::Clone(SceneObject* parent, const std::function<void(SceneObject&)>& prepare) const {
    // Copying into its own subtree would add to the children while CopyTree walks them. IsWithin
    // also counts the object itself.
    if (parent && parent->IsWithin(*this)) throw std::logic_error("cannot clone " + Path() + " into itself");
    std::map<uint64_t, Handle> copies;
    SceneObject& clone = CopyTree(parent ? *parent->scene_ : Scenes::Main(), parent, copies);
    // Keeps the clone asleep while its fields are filled and `prepare` changes it, even if
    // `prepare` calls SetActive.
    clone.dormant_ = true;

    // A reference to something inside the copied tree leads to its twin; one to anything outside,
    // such as a shared manager, stays as it is.
    const Remapping toCopy = [&](Handle original) {
        const auto found = copies.find(original.Id());
        return found == copies.end() ? original : found->second;
    };
    // Runs once all twins exist, because a field may refer to an object later in the tree.
    // Inactive ones are included since CopyTree copies them too. The copied fields still hold the
    // original references until RemapFields redirects them.
    for (const Ref<Component> original : GetAllInChildren<Component>(Inactive::Include)) {
        void* copy = static_cast<Component&>(toCopy(original).RequireTarget()).Address();
        CopyFields(original->Info(), copy, original->Address());
        RemapFields(original->Info(), copy, toCopy);
    }
    if (prepare) prepare(clone);
    clone.dormant_ = false;
    Lifecycle::Refresh(clone);
    return clone;
}

// Copies structure and flags but no described fields, and records each original's id with its twin
// in `copies`.
SceneObject& SceneObject::CopyTree(Scene& scene, SceneObject* parent, std::map<uint64_t, Handle>& copies) const {
    auto* copy = new SceneObject(name_, scene, parent);
    copy->tag_ = tag_;
    copy->source_ = source_;
    copy->local_ = local_;
    copy->layer_ = layer_;
    copy->activeSelf_ = activeSelf_;
    copies[Id()] = Handle(copy);
    for (const auto& component : components_) {
        Component& twin = copy->Add(*component->class_);
        twin.source_ = component->source_;
        twin.enabled_ = component->enabled_;
        copies[component->Id()] = Handle(&twin);
    }
    for (const SceneObject* child : children_) child->CopyTree(scene, copy, copies);
    return *copy;
}

void SceneObject::Destroy() {
    Lifecycle::DestroyLater(*this);
}

void SceneObject::DestroyNow() {
    Lifecycle::TearDown({this});
}

void SceneObject::KeepAcrossScenes() {
    // Detaches first, which keeps the world pose; for an object that is already a root this does
    // nothing, and MoveTo alone changes the scene.
    SetParent(nullptr);
    if (!dying_) MoveTo(Scenes::Kept(), nullptr);
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) Lifecycle::Refresh(*this);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == parent_ || dying_) return;
    if (parent && parent->IsWithin(*this)) throw std::logic_error("cannot put " + Path() + " inside itself");
    // Must be read before MoveTo, after which the same local values mean another pose.
    const Transform world{Position(), Rotation(), WorldScale()};
    MoveTo(parent ? *parent->scene_ : *scene_, parent);
    if (keepWorldPose) {
        SetPosition(world.position);
        SetRotation(world.rotation);
        const Vec3 inherited = parent ? parent->WorldScale() : Vec3(1);
        for (int axis = 0; axis < 3; ++axis) {
            // World scale 2 under a parent of scale 4 gives a local 0.5. On an axis where the
            // parent's scale is 0 no value would do, so the local scale stays.
            if (inherited[axis] != 0) local_.scale[axis] = world.scale[axis] / inherited[axis];
        }
    }
    // Needed even without `keepWorldPose`: the cached world matrix still comes from the old
    // parent, and the scale above was written directly.
    MarkMoved();
    Lifecycle::Refresh(*this);
    Notify(&Component::OnParentChanged);
}

void SceneObject::MoveTo(Scene& scene, SceneObject* parent) {
    // The order counts: Siblings() must still give the old list here, and gives the new one only
    // after parent and scene have changed. The whole subtree changes scene with its top.
    std::erase(Siblings(), this);
    parent_ = parent;
    if (scene_ != &scene) Visit([&](SceneObject& object) { object.scene_ = &scene; });
    Siblings().push_back(this);
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return parent_ ? parent_->children_ : scene_->roots_;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    if (std::erase(siblings, this) == 0) return;
    // The index counts without this object, which was just taken out: in A, B, C, moving A to 1
    // gives B, A, C, and moving it to 9 is clamped to 2 and gives B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (SceneObject* child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        // Names may repeat: if the first "Panel" has no "Button", "Panel/Button" is still looked
        // for in the next one.
        if (SceneObject* found = slash == path.npos ? child : child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

SceneObject* SceneObject::FindBelow(std::string_view name) const {
    std::vector<SceneObject*> queue = children_;
    // Breadth first, so the shallowest match wins. The queue grows during the loop, hence the
    // index instead of iterators.
    for (size_t i = 0; i < queue.size(); ++i) {
        SceneObject* object = queue[i];
        if (object->name_ == name) return object;
        queue.insert(queue.end(), object->children_.begin(), object->children_.end());
    }
    return nullptr;
}

void SceneObject::Visit(const std::function<void(SceneObject&)>& visitor, Inactive inactive) {
    visitor(*this);
    // By index, as the visitor may add children and move the vector's storage; those added at the
    // end are visited too.
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i]->activeSelf_ || inactive == Inactive::Include) children_[i]->Visit(visitor, inactive);
    }
}

Component& SceneObject::Add(const ComponentClass& description) {
    Component& component = *components_.emplace_back(description.create());
    component.object_ = this;
    component.class_ = &description;
    component.source_ = source_;
    // Comes last because on an active object it creates the component at once, which then needs
    // its object and class.
    Lifecycle::Refresh(component);
    return component;
}

void SceneObject::Notify(void (Component::*hook)()) {
    // The count is taken beforehand, so components that a hook adds are not notified in this
    // round.
    for (size_t i = 0, count = components_.size(); i < count; ++i) {
        Component& component = *components_[i];
        if (component.created_ && !component.dying_) Guarded(&component, [&] { (component.*hook)(); });
    }
}

void SceneObject::FailMissing(const std::string& className) const {
    source_.Fail(Path() + " has no " + className);
}

}  // namespace engine
