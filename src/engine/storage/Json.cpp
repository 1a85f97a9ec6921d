/*
 * Converts described values to JSON text and back by walking their runtime type descriptions.
 * Write builds a tree of nodes with ToNode and dumps it; Read checks the nesting depth, parses the
 * text, then lets FromNode fill the caller's value in place. The two walks mirror each other kind
 * by kind, so a change to how one handles a kind needs its counterpart in the other. A mismatch
 * travels as std::runtime_error from Require up to Read, which turns it into an Outcome.
 */
#include "engine/storage/Json.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"
#include "engine/base/Values.h"

namespace engine::Json {
namespace {

using Node = nlohmann::ordered_json;
using Kind = ValueType::Kind;
using detail::Cast;

// The 64th nested bracket still passes and the 65th is refused, which bounds how deep the text can
// drive the recursion in FromNode.
constexpr int kMaxDepth = 64;
// A default-made node is null, and Require lets null through, so this one object stands for
// whatever the text lacks. Member returns references to it, so it must outlive each read.
const Node kAbsent;

void FromNode(const Node& node, const ValueType& type, void* value, const std::string& name);

/// 0.1f is written as 0.1, not as the double nearest to it. JSON has no word for infinity.
Node NumberNode(auto number) {
    // Formatting a float as a float gives its shortest digits, "0.1", where widening it first
    // would give 0.10000000149011612. Text that ParseNumber turns down is written as 0.
    return ParseNumber(fmt::format("{}", number)).value_or(0);
}

// A logic_error is not a runtime_error, so the catch in Read lets it pass: a type with no JSON
// form is not reported as bad text.
[[noreturn]] void Unsupported(const ValueType& type) {
    throw std::logic_error(type.Name() + " cannot be saved");
}

Node ToNode(const ValueType& type, const void* value) {
    const auto element = [&](size_t index) {
        Node node;
        // The cast is needed because visit takes a mutable pointer; the callback only reads the
        // item.
        type.visit(const_cast<void*>(value), index, [&](void* item) { node = ToNode(type.element(), item); });
        return node;
    };
    // Starting as an array or an object makes an empty list come out as [] and an empty map or
    // record as {}, where an untouched node would be null.
    Node node = type.kind == Kind::List ? Node::array() : Node::object();
    switch (type.kind) {
        case Kind::Bool: return Cast<bool>(value);
        case Kind::Int:
        case Kind::Enum: return type.getInt(value);
        case Kind::Float:
            return type.size == sizeof(float) ? NumberNode(Cast<float>(value)) : NumberNode(Cast<double>(value));
        case Kind::String: return Cast<std::string>(value);
        case Kind::Floats:
        case Kind::Rotation:
        case Kind::Color: {
            const std::vector<std::string> keys = Split(type.components, ' ');
            // The value is read as consecutive floats: 12 bytes make three of them, so
            // `components` must name at least three keys, in memory order.
            for (size_t i = 0; i < type.size / sizeof(float); ++i)
                node[keys[i]] = NumberNode(static_cast<const float*>(value)[i]);
            return node;
        }
        case Kind::List:
            for (size_t i = 0; i < type.count(value); ++i) node.push_back(element(i));
            return node;
        case Kind::Map:
            for (size_t i = 0; i < type.count(value); ++i) node[type.keyAt(value, i)] = element(i);
            return node;
        case Kind::Record:
            for (const FieldInfo& field : type.record().fields) {
                field.Inspect(value, [&](const void* member) { node[field.name] = ToNode(*field.type, member); });
            }
            return node;
        case Kind::Shared: {
            // An empty pointer is written by reading a null node into a fresh element, which
            // zeroes each described field, and then writing that. Reading it back gives a pointer
            // to a zero record, not an empty one.
            if (type.count(value) > 0) return element(0);
            const AnyValue zero(type.element());
            FromNode(Node(), type.element(), zero.Data(), "");
            return ToNode(type.element(), zero.Data());
        }
        default: Unsupported(type);
    }
}

/// Null passes as the zero value of any type.
void Require(bool fits, const Node& node, const std::string& name, std::string_view expected) {
    if (!fits && !node.is_null()) throw std::runtime_error(fmt::format("{} is not {}", name, expected));
}

const Node& Member(const Node& object, const std::string& key, const std::string& name) {
    Require(object.is_object(), object, name, "an object");
    // On a null node find gives end(), so a missing record passes on as missing members, all the
    // way down.
    const auto found = object.find(key);
    return found == object.end() ? kAbsent : *found;
}

double ReadNumber(const Node& node, const std::string& name) {
    // The limit is that of a float, also where the target is a double, so that the later narrowing
    // to float cannot overflow: 1e39 is refused.
    Require(node.is_number() && std::abs(node.get<double>()) <= std::numeric_limits<float>::max(), node, name,
            "a number");
    return node.is_null() ? 0 : node.get<double>();
}

void ReadInteger(const Node& node, const ValueType& type, void* value, const std::string& name) {
    // Just below 2^63, about 9.22e18, so the cast from double to int64_t stays defined.
    constexpr double kLargest = 9e18;
    const double number = ReadNumber(node, name);
    Require(std::abs(number) < kLargest, node, name, "in range");
    // An integer in the text is taken directly, because a double holds whole numbers exactly only
    // up to 2^53. One written as 3.0 goes through the double.
    type.setInt(value, node.is_number_integer() ? node.get<int64_t>() : static_cast<int64_t>(number));
    // Comparing what was stored with what was read catches fractions and types that are too
    // narrow: 2.5 is stored as 2 and fails. The target has been overwritten by then.
    Require(static_cast<double>(type.getInt(value)) == number, node, name, "a whole number in range");
}

void ReadFloats(const Node& node, const ValueType& type, float* numbers, const std::string& name) {
    const std::vector<std::string> keys = Split(type.components, ' ');
    for (size_t i = 0; i < type.size / sizeof(float); ++i) {
        numbers[i] = static_cast<float>(ReadNumber(Member(node, keys[i], name), name));
    }
}

/// An array keeps its length: what the text lacks of it is zero.
void ReadList(const Node& node, const ValueType& type, void* list, const std::string& name) {
    Require(node.is_array(), node, name, "a list");
    // Emptying first drops the old elements. An array of fixed length ignores both resizes, so the
    // loop runs to count() and not to node.size(): with two values for three places, the third is
    // read from kAbsent.
    type.resize(list, 0);
    type.resize(list, node.size());
    for (size_t i = 0; i < type.count(list); ++i) {
        const Node& element = i < node.size() ? node[i] : kAbsent;
        type.visit(list, i, [&](void* item) { FromNode(element, type.element(), item, name); });
    }
}

void FromNode(const Node& node, const ValueType& type, void* value, const std::string& name) {
    switch (type.kind) {
        case Kind::Bool:
            Require(node.is_boolean(), node, name, "true or false");
            // Comparing, unlike get<bool>(), also works on null, which gives false.
            Cast<bool>(value) = node == true;
            break;
        case Kind::Int:
        case Kind::Enum: ReadInteger(node, type, value, name); break;
        case Kind::Float:
            if (type.size == sizeof(float))
                Cast<float>(value) = static_cast<float>(ReadNumber(node, name));
            else
                Cast<double>(value) = ReadNumber(node, name);
            break;
        case Kind::String:
            Require(node.is_string(), node, name, "a text");
            // get on a null node would throw the JSON library's own exception, which Read does not
            // catch.
            Cast<std::string>(value) = node.is_null() ? "" : node.get<std::string>();
            break;
        case Kind::Floats:
        case Kind::Rotation:
        case Kind::Color: ReadFloats(node, type, static_cast<float*>(value), name); break;
        case Kind::List: ReadList(node, type, value, name); break;
        case Kind::Map:
            Require(node.is_object(), node, name, "an object");
            // Cleared first, so that keys absent from the text do not survive from the old value.
            type.resize(value, 0);
            for (const auto& entry : node.items())
                FromNode(entry.value(), type.element(), type.insert(value, entry.key()), name);
            break;
        case Kind::Record:
            for (const FieldInfo& field : type.record().fields) {
                field.Edit(value, [&](void* member) {
                    // A member's errors carry the field's own name; only the complaint that `node`
                    // is no object uses the name of the record.
                    FromNode(Member(node, field.name, name), *field.type, member, field.name);
                });
            }
            break;
        case Kind::Shared:
            // The pointer is treated as a list of at most one element, and holds a record
            // afterwards even if the node is null.
            type.resize(value, 1);
            type.visit(value, 0, [&](void* record) { FromNode(node, type.element(), record, name); });
            break;
        default: Unsupported(type);
    }
}

bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool inText = false;
    for (size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
        const char letter = text[i];
        // Brackets inside a string do not count. There a backslash skips the character after it,
        // so an escaped quote does not end the string.
        if (letter == '"') inText = !inText;
        if (inText)
            i += letter == '\\';
        else
            depth += (letter == '[' || letter == '{') - (letter == ']' || letter == '}');
    }
    return depth > kMaxDepth;
}

}  // namespace

std::string Write(const ValueType& type, const void* value) {
    // The -1 puts everything on one line. Bytes that are not valid UTF-8 become replacement
    // characters, where the default handler would throw.
    return ToNode(type, value).dump(-1, ' ', /*ensure_ascii=*/false, Node::error_handler_t::replace);
}

Outcome Read(std::string_view text, const ValueType& type, void* value) {
    if (IsTooDeep(text)) return {"the text is nested too deeply"};
    const Node document = Node::parse(text, nullptr, /*allow_exceptions=*/false);
    // A bare null is refused here, since FromNode would accept it and zero the whole value.
    if (document.is_discarded() || document.is_null()) return {"the text is not JSON"};
    try {
        FromNode(document, type, value, "the document");
    } catch (const std::runtime_error& mismatch) {
        return {mismatch.what()};
    }
    return {};
}

}  // namespace engine::Json
