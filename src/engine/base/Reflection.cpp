/*
 * Reads and writes described fields through untyped addresses, and builds the flattened field and
 * method lists that lookups by name search. A plain member is reached by its offset, while a
 * property goes through its getter and setter. Inherited entries are copied with shifted offsets,
 * so callers always pass the address of the described class.
 */
#include "engine/base/Reflection.h"

#include "engine/base/Values.h"

namespace engine {

void FieldInfo::Get(const void* object, void* value) const {
    const char* address = static_cast<const char*>(object) + offset;
    if (getter) return getter(address, value);
    CopyValue(*type, value, address);
}

void FieldInfo::Set(void* object, const void* value) const {
    char* address = static_cast<char*>(object) + offset;
    if (setter) return setter(address, value);
    CopyValue(*type, address, value);
}

void FieldInfo::Inspect(const void* object, const std::function<void(const void*)>& inspect) const {
    if (!getter) return inspect(static_cast<const char*>(object) + offset);
    const AnyValue value(*type);
    Get(object, value.Data());
    inspect(value.Data());
}

// A plain member is edited in place. A property has no storage to point at, so a temporary is
// filled, edited and handed to the setter.
void FieldInfo::Edit(void* object, const std::function<void(void*)>& edit) const {
    if (!getter) return edit(static_cast<char*>(object) + offset);
    const AnyValue value(*type);
    Get(object, value.Data());
    edit(value.Data());
    Set(object, value.Data());
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    const auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
    return found == fields.end() ? nullptr : &*found;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName, bool withArgument) const {
    const MethodInfo* best = nullptr;
    for (const MethodInfo& method : methods) {
        // The first match is kept even if its argument does not fit, as a fallback; later ones
        // replace it only when they fit.
        if (method.name == methodName && (!best || (method.argument != nullptr) == withArgument)) best = &method;
    }
    return best;
}

bool TypeInfo::IsA(std::string_view className) const {
    return name == className || (base && base->IsA(className));
}

void TypeInfo::Inherit(const TypeInfo& parent, ptrdiff_t offset) {
    if (!base) {
        base = &parent;
        shorthand = parent.shorthand;
        priority = parent.priority;
    }
    // A field at 8 in a base that sits at 16 is listed at 24.
    for (const FieldInfo& field : parent.fields) fields.emplace_back(field).offset += offset;
    for (const MethodInfo& method : parent.methods) methods.emplace_back(method).offset += offset;
}

void TypeInfo::AddField(const char* fieldName, const ValueType& type, ptrdiff_t offset, Check checks) {
    // A subclass's field hides the base's of the same name.
    std::erase_if(fields, [&](const FieldInfo& field) { return field.name == fieldName; });
    // The new field must go last, because Type::Property attaches its getter and setter to the
    // back of the list.
    fields.push_back({fieldName, &type, checks, offset});
}

}  // namespace engine
