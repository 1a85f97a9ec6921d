/*
 * Reads, copies and remaps values through the function tables in ValueType, without knowing the
 * C++ types themselves. ReadValue and ReadFields call each other down through records, lists and
 * maps, as do CopyValue with CopyFields and RemapValue with RemapFields. HoldsReferences tells
 * which fields can lead to a reference: ReadFields uses it to select fields, RemapFields to skip
 * those without any. AnyValue relies on the same tables to own a value.
 */
#include "engine/base/Values.h"

#include <set>

#include "engine/base/Strings.h"

namespace engine {
namespace {

using Kind = ValueType::Kind;
using detail::Cast;

// `seen` ends the walk for a type that contains itself, such as a record with a list of its own
// kind. False for a type already met may only mean that it is still being examined, so only the
// answer for the outermost type is final.
bool Reaches(const ValueType& type, std::set<const ValueType*>& seen) {
    if (!seen.insert(&type).second) return false;
    if (type.element) return Reaches(type.element(), seen);
    if (type.record)
        return std::ranges::any_of(type.record().fields,
                                   [&](const FieldInfo& field) { return Reaches(*field.type, seen); });
    return type.kind == Kind::Reference || type.remap;
}

bool HoldsReferences(const ValueType& type) {
    // One cache per thread, so it needs no lock. Addresses can serve as keys because ValueTypeOf
    // keeps each description in a static.
    thread_local std::map<const ValueType*, bool> known;
    if (const auto found = known.find(&type); found != known.end()) return found->second;
    std::set<const ValueType*> seen;
    return known[&type] = Reaches(type, seen);
}

// A number is taken without looking for it among the names. A list combines its items with OR, so
// flags worth 1 and 4 give 5, and an empty list gives 0.
int ReadEnumerator(const Yaml& node, const ValueType& type) {
    if (node.IsNumber()) return node.AsInt();
    if (!node.IsScalar()) {
        int flags = 0;
        for (const Yaml& flag : node.Items()) flags |= ReadEnumerator(flag, type);
        return flags;
    }
    std::vector<std::string> names;
    for (const auto& [name, value] : type.enumerators()) {
        if (name == node.AsString()) return value;
        names.push_back(name);
    }
    node.Fail(UnknownName(type.Name(), node.AsString(), names));
}

void ReadInteger(const Yaml& node, const ValueType& type, void* value) {
    const int number = type.kind == Kind::Enum ? ReadEnumerator(node, type) : node.AsInt();
    type.setInt(value, number);
    // Reading back shows whether the field could hold the number: 300 put into a uint8_t comes
    // back as 44. The field has been overwritten by then.
    if (type.getInt(value) != number) node.Fail("the number is out of range");
}

void ReadFloats(const Yaml& node, const ValueType& type, void* value) {
    const Vec4 numbers = type.size == sizeof(Vec2)   ? Vec4(node.AsVec2(), 0, 0)
                         : type.size == sizeof(Vec3) ? Vec4(node.AsVec3(), 0)
                                                     : node.AsVec4();
    std::copy_n(&numbers.x, type.size / sizeof(float), static_cast<float*>(value));
}

void ReadList(const Yaml& node, const ValueType& type, void* list, ReadContext* context) {
    const bool single = node.IsScalar() || node.IsMap();
    const size_t count = single ? 1 : node.Items().size();
    // Emptied first so that old items don't show through where the document leaves fields out. An
    // array ignores both calls, and the count then catches a mismatch: two items for an array of
    // three fail with "expected 3 items".
    type.resize(list, 0);
    type.resize(list, count);
    if (type.count(list) != count) node.Fail("expected " + std::to_string(type.count(list)) + " items");
    for (size_t i = 0; i < count; ++i) {
        type.visit(list, i,
                   [&](void* item) { ReadValue(single ? node : node.Items()[i], type.element(), item, context); });
    }
}

}  // namespace

Referable* ReadContext::Resolve(const Yaml& reference, const ValueType&) {
    reference.Fail("only scene data can refer to objects");
}

void ReadValue(const Yaml& node, const ValueType& type, void* value, ReadContext* context) {
    ReadContext none;
    ReadContext& references = context ? *context : none;
    switch (type.kind) {
        case Kind::Bool: Cast<bool>(value) = node.AsBool(); break;
        case Kind::Int:
        case Kind::Enum: ReadInteger(node, type, value); break;
        case Kind::Float:
            if (type.size == sizeof(float))
                Cast<float>(value) = node.AsFloat();
            else
                Cast<double>(value) = ParseNumber(node.AsString()).value_or(node.AsFloat());
            break;
        case Kind::String: Cast<std::string>(value) = node.AsString(); break;
        case Kind::Floats: ReadFloats(node, type, value); break;
        case Kind::Rotation:
            Cast<Quat>(value) = node.IsScalar() ? Euler(0, node.AsFloat(), 0) : Euler(node.AsVec3());
            break;
        case Kind::Color: Cast<Color>(value) = node.AsColor(); break;
        case Kind::Reference:
            Cast<Handle>(value) = Handle(node.IsNull() ? nullptr : references.Resolve(node, type));
            break;
        case Kind::List: ReadList(node, type, value, context); break;
        case Kind::Map:
            // Keys already in the map stay, and one named again is read over its present value.
            for (const auto& [key, item] : node.Entries())
                ReadValue(item, type.element(), type.insert(value, key), context);
            break;
        case Kind::Record: ReadFields(node, type.record(), value, context); break;
        case Kind::Shared:
            if (node.IsNull()) return type.resize(value, 0);
            // A record that is already there is edited in place, which its other holders see too.
            if (type.count(value) == 0) type.resize(value, 1);
            type.visit(value, 0, [&](void* record) { ReadValue(node, type.element(), record, context); });
            break;
        case Kind::Custom: type.read(value, node, references); break;
    }
}

void ReadFields(const Yaml& node, const TypeInfo& type, void* object, ReadContext* context, FieldSelection selection) {
    const bool brief = !node.IsMap() && !node.IsNull() && !type.shorthand.empty();
    if (!brief) {
        // Runs before any field is written, so an unknown key at this level fails with the object
        // unchanged.
        for (const auto& [key, value] : node.Entries()) {
            if (type.FindField(key)) continue;
            std::vector<std::string> names;
            for (const FieldInfo& field : type.fields) names.push_back(field.name);
            value.Fail(UnknownName("field of " + type.name, key, names));
        }
    }
    for (const FieldInfo& field : type.fields) {
        const Yaml* value = brief && field.name == type.shorthand ? &node : node.Find(field.name);
        if (!value) continue;
        // A field is taken or skipped whole: a list of records with one reference among their
        // fields counts as WithReferences. Nested records are then read in full, since ReadValue
        // passes no selection on.
        if (selection != FieldSelection::All &&
            HoldsReferences(*field.type) != (selection == FieldSelection::WithReferences))
            continue;
        field.Edit(object, [&](void* target) { ReadValue(*value, *field.type, target, context); });
    }
}

void CopyValue(const ValueType& type, void* to, const void* from) {
    // The resize below discards the old content of a map or a shared record, which a value copied
    // onto itself would still need.
    if (to == from) return;
    if (type.assign) return type.assign(to, from);
    if (type.record) return CopyFields(type.record(), to, from);
    const size_t count = type.count(from);
    // Clears a map and gives a Shared value a new record, so the copy and the original hold
    // separate records.
    type.resize(to, count);
    for (size_t i = 0; i < count; ++i) {
        type.visit(const_cast<void*>(from), i, [&](void* original) {
            const auto copyTo = [&](void* copy) { CopyValue(type.element(), copy, original); };
            if (type.insert) return copyTo(type.insert(to, type.keyAt(from, i)));
            type.visit(to, i, copyTo);
        });
    }
}

void CopyFields(const TypeInfo& type, void* to, const void* from) {
    for (const FieldInfo& field : type.fields) field.Inspect(from, [&](const void* value) { field.Set(to, value); });
}

void RemapValue(const ValueType& type, void* value, const Remapping& remap) {
    if (type.kind == Kind::Reference) Cast<Handle>(value) = remap(Cast<Handle>(value));
    if (type.remap) type.remap(value, remap);
    if (type.record) RemapFields(type.record(), value, remap);
    for (size_t i = 0; type.element && i < type.count(value); ++i) {
        type.visit(value, i, [&](void* item) { RemapValue(type.element(), item, remap); });
    }
}

void RemapFields(const TypeInfo& type, void* object, const Remapping& remap) {
    for (const FieldInfo& field : type.fields) {
        if (HoldsReferences(*field.type))
            field.Edit(object, [&](void* value) { RemapValue(*field.type, value, remap); });
    }
}

AnyValue::AnyValue(const AnyValue& other) : type_(other.type_), data_(type_ ? type_->create() : nullptr) {
    if (type_) CopyValue(*type_, data_, other.data_);
}

// `other` is already a copy, so a failure while copying leaves this value alone. After the swap
// the old value is destroyed with `other`.
AnyValue& AnyValue::operator=(AnyValue other) {
    std::swap(type_, other.type_);
    std::swap(data_, other.data_);
    return *this;
}

AnyValue::~AnyValue() {
    if (type_) type_->destroy(data_);
}

}  // namespace engine
