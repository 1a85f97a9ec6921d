/*
 * Holds the value tree of an asset file: it builds nodes, reads them as numbers, texts, vectors
 * and colours, edits lists and maps, and writes a tree back as one line of text. Conversion
 * happens when a value is asked for, not when the tree is built. A mismatch goes through Fail to
 * the node's SourceLocation, which throws an AssetError. A scalar uses text_, a list items_, a map
 * entries_ and a null none of them, so several methods test the content without looking at kind_.
 */
#include "engine/base/Yaml.h"

#include <fmt/core.h>

#include <utility>

#include "engine/base/Strings.h"

namespace engine {
namespace {

// Quotes at most the first 60 characters of the node, so that a large map does not flood the
// message.
[[noreturn]] void FailExpecting(const Yaml& node, std::string_view expected) {
    constexpr size_t kQuoted = 60;
    node.Fail(fmt::format("expected {}, found {}", expected, node.ToString().substr(0, kQuoted)));
}

template <class Vector>
Vector ReadVector(const Yaml& node) {
    if (node.IsScalar()) return Vector(node.AsFloat());
    if (!node.IsList() || std::ssize(node.Items()) != Vector::length()) {
        FailExpecting(node, fmt::format("{} numbers", Vector::length()));
    }
    Vector vector;
    // Each item converts itself, so a bad one fails at its own place rather than the list's.
    for (int i = 0; i < Vector::length(); ++i) vector[i] = node.Items()[i].AsFloat();
    return vector;
}

}  // namespace

std::string SourceLocation::ToString() const {
    return line > 0 ? fmt::format("{}:{}", file, line) : file;
}

void SourceLocation::Fail(const std::string& message) const {
    // A default location has an empty file name, and then the message stands alone.
    throw AssetError(*file ? ToString() + ": " + message : message);
}

Yaml::Yaml(Kind kind, SourceLocation where) : kind_(kind), where_(where) {}

Yaml Yaml::Scalar(std::string text, SourceLocation where) {
    Yaml node(Kind::Scalar, where);
    node.text_ = std::move(text);
    return node;
}

Yaml Yaml::List(SourceLocation where) {
    return {Kind::List, where};
}

Yaml Yaml::Map(SourceLocation where) {
    return {Kind::Map, where};
}

bool Yaml::IsNumber() const {
    return IsScalar() && ParseNumber(text_);
}

const std::string& Yaml::AsString() const {
    // A null passes and gives an empty text.
    if (IsList() || IsMap()) FailExpecting(*this, "a text");
    return text_;
}

bool Yaml::AsBool() const {
    // Lists, maps and nulls have an empty text_, so this test rejects them too.
    if (text_ != "true" && text_ != "false") FailExpecting(*this, "true or false");
    return text_ == "true";
}

int Yaml::AsInt() const {
    const auto value = ParseInt(text_);
    if (!value) FailExpecting(*this, "a whole number");
    return *value;
}

float Yaml::AsFloat() const {
    const auto value = ParseNumber(text_);
    if (!value) FailExpecting(*this, "a number");
    return static_cast<float>(*value);
}

Vec2 Yaml::AsVec2() const {
    return ReadVector<Vec2>(*this);
}

Vec3 Yaml::AsVec3() const {
    return ReadVector<Vec3>(*this);
}

Vec4 Yaml::AsVec4() const {
    return ReadVector<Vec4>(*this);
}

Color Yaml::AsColor() const {
    if (IsList()) {
        // Three channels get an alpha of 1; any other length goes to AsVec4, which refuses all but
        // four.
        const Vec4 channels = items_.size() == 3 ? Vec4(AsVec3(), 1) : AsVec4();
        return {channels.r, channels.g, channels.b, channels.a};
    }
    const std::string_view text = AsString();
    const std::string_view name = text.substr(0, text.find(' '));
    // The palette comes first, so a name that could also be read as digits means the palette's
    // colour.
    auto color = Palette::Find(name);
    if (!color) color = Color::FromHex(name);
    if (!color) Fail(UnknownName("colour", name, Palette::Names()));
    // For "ink 0.5" the name is "ink" and the rest, trimmed, is "0.5". Wrapping it in a scalar
    // with this node's location makes a bad alpha fail at this place.
    if (name.size() < text.size()) color->a = Scalar(std::string(Trim(text.substr(name.size()))), where_).AsFloat();
    return *color;
}

const std::vector<Yaml>& Yaml::Items() const {
    if (!IsList() && !IsNull()) FailExpecting(*this, "a list");
    return items_;
}

const std::vector<Yaml::Entry>& Yaml::Entries() const {
    if (!IsMap() && !IsNull()) FailExpecting(*this, "a map");
    return entries_;
}

std::vector<Yaml>& Yaml::Items() {
    // Asking a null for changeable items turns it into a list, which lets Append start from an
    // empty node.
    if (IsNull()) kind_ = Kind::List;
    return const_cast<std::vector<Yaml>&>(std::as_const(*this).Items());
}

std::vector<Yaml::Entry>& Yaml::Entries() {
    if (IsNull()) kind_ = Kind::Map;
    return const_cast<std::vector<Entry>&>(std::as_const(*this).Entries());
}

const Yaml* Yaml::Find(std::string_view key) const {
    const auto found = std::ranges::find(entries_, key, &Entry::key);
    return found == entries_.end() ? nullptr : &found->value;
}

Yaml* Yaml::Find(std::string_view key) {
    return const_cast<Yaml*>(std::as_const(*this).Find(key));
}

const Yaml& Yaml::operator[](std::string_view key) const {
    const Yaml* value = Find(key);
    if (!value) Fail(fmt::format("the key '{}' is missing", key));
    return *value;
}

void Yaml::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Entries()) {
        if (std::ranges::find(keys, key) == keys.end()) value.Fail(UnknownName("key", key, {keys.begin(), keys.end()}));
    }
}

Yaml& Yaml::Set(std::string key, Yaml value) {
    // A replaced value keeps its position among the entries. The returned reference holds until
    // entries_ next grows or shrinks.
    if (Yaml* old = Find(key)) return *old = std::move(value);
    return Entries().emplace_back(Entry{std::move(key), std::move(value)}).value;
}

Yaml Yaml::Take(std::string_view key) {
    const auto found = std::ranges::find(entries_, key, &Entry::key);
    // The null carries the map's location, so a later complaint about it still names a place.
    if (found == entries_.end()) return {Kind::Null, where_};
    Yaml value = std::move(found->value);
    entries_.erase(found);
    return value;
}

std::string Yaml::ToString() const {
    if (IsNull()) return "~";
    // Quotes keep a text apart from structure: one item "a, b" does not read like the two items a
    // and b, nor the text "~" like a null. Entries are written in stored order, so maps that
    // differ just in order give different texts.
    if (IsScalar()) return text_.find_first_of(",[]{}~") == text_.npos && !text_.empty() ? text_ : '"' + text_ + '"';
    std::string text;
    for (const Yaml& item : items_) text += (text.empty() ? "" : ", ") + item.ToString();
    for (const auto& [key, value] : entries_) text += (text.empty() ? "" : ", ") + key + ": " + value.ToString();
    return IsList() ? '[' + text + ']' : '{' + text + '}';
}

}  // namespace engine
