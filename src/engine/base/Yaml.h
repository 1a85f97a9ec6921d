#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

/// A place in an asset file.
struct SourceLocation {
    const char* file = "";
    int line = 0;

    std::string ToString() const;
    /// Throws an AssetError for this place.
    [[noreturn]] void Fail(const std::string& message) const;
};

/// Something wrong in an asset; the message opens with file and line.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A YAML value that knows where it was written. Every wrong use throws an AssetError that names the place.
class Yaml {
public:
    struct Entry;

    Yaml() = default;
    static Yaml Parse(std::string_view text, const std::string& file = "text");
    static Yaml Scalar(std::string text, SourceLocation where = {});
    static Yaml List(SourceLocation where = {});
    static Yaml Map(SourceLocation where = {});

    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsScalar() const { return kind_ == Kind::Scalar; }
    bool IsList() const { return kind_ == Kind::List; }
    bool IsMap() const { return kind_ == Kind::Map; }
    bool IsNumber() const;

    const std::string& AsString() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    /// One number fills every component.
    Vec2 AsVec2() const;
    Vec3 AsVec3() const;
    Vec4 AsVec4() const;
    /// A palette name or hexadecimal digits, either followed by an optional alpha ("ink 0.5"); or three or four
    /// numbers.
    Color AsColor() const;

    /// A null value counts as an empty list and as an empty map.
    const std::vector<Yaml>& Items() const;
    const std::vector<Entry>& Entries() const;
    std::vector<Yaml>& Items();
    std::vector<Entry>& Entries();

    /// Null when the key is absent or this is no map.
    const Yaml* Find(std::string_view key) const;
    Yaml* Find(std::string_view key);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// The key must be there.
    const Yaml& operator[](std::string_view key) const;
    /// Fails on any other key, naming the nearest valid one.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    Yaml& Set(std::string key, Yaml value);
    /// Removes the key and gives its value, which is null when it was absent.
    Yaml Take(std::string_view key);
    void Append(Yaml value) { Items().push_back(std::move(value)); }

    /// On one line. Equal values give equal texts, so it serves as a cache key.
    std::string ToString() const;
    SourceLocation Where() const { return where_; }
    [[noreturn]] void Fail(const std::string& message) const { where_.Fail(message); }

private:
    enum class Kind : unsigned char { Null, Scalar, List, Map };
    friend class YamlParser;
    Yaml(Kind kind, SourceLocation where);

    Kind kind_ = Kind::Null;
    SourceLocation where_;
    std::string text_;
    std::vector<Yaml> items_;
    std::vector<Entry> entries_;
};

struct Yaml::Entry {
    std::string key;
    Yaml value;
};

}  // namespace engine
