/*
 * Reads YAML text into a Yaml tree by pulling events from libyaml. Parse makes a parser for one
 * call, and ReadDocument walks the stream while ReadNode descends recursively through lists and
 * maps. The methods share event_, the current event: a Read method starts with it on the node's
 * first event and leaves it on the node's last. Each Advance frees the event before it, so
 * whatever is needed from an event must be copied first.
 */
#include <yaml.h>

#include <map>
#include <mutex>
#include <set>

#include "engine/base/Yaml.h"

namespace engine {
namespace {

/// File names live for the whole run, so that a SourceLocation is just a pointer and a number.
const char* Intern(const std::string& file) {
    static std::mutex mutex;
    // Never deleted, so locations stay valid even while the program exits. A set does not move its
    // elements, so later names leave earlier pointers intact.
    static auto* names = new std::set<std::string>;
    const std::lock_guard lock(mutex);
    return names->insert(file).first->c_str();
}

std::string Text(const yaml_char_t* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

/// Turns libyaml's events into a tree.
class YamlParser {
public:
    YamlParser(std::string_view text, const std::string& file) : file_(Intern(file)) {
        yaml_parser_initialize(&parser_);
        // libyaml keeps the pointer without copying, so the text must outlive the parser. It wants
        // a pointer even for empty text, whose data may be null.
        yaml_parser_set_input_string(&parser_, reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data()),
                                     text.size());
    }
    YamlParser(const YamlParser&) = delete;
    ~YamlParser() {
        yaml_event_delete(&event_);
        yaml_parser_delete(&parser_);
    }

    Yaml ReadDocument() {
        Advance();
        // The first event opens the stream. The second opens a document, or ends the stream when
        // there is nothing but blanks and comments.
        if (Advance() == YAML_STREAM_END_EVENT) return {Yaml::Kind::Null, Here()};
        Advance();
        Yaml document = ReadNode(0);
        // This passes the document's end; the next event must then end the stream, or a second
        // document follows.
        Advance();
        if (Advance() != YAML_STREAM_END_EVENT) Here().Fail("a file holds one document");
        return document;
    }

private:
    static constexpr int kMaxDepth = 64;
    /// Keeps aliases of aliases from filling the memory.
    static constexpr size_t kMaxAliasedText = 10'000'000;

    // libyaml counts lines from zero.
    SourceLocation Here() const { return {file_, static_cast<int>(event_.start_mark.line) + 1}; }

    yaml_event_type_t Advance() {
        yaml_event_delete(&event_);
        if (!yaml_parser_parse(&parser_, &event_)) {
            const SourceLocation where{file_, static_cast<int>(parser_.problem_mark.line) + 1};
            where.Fail(parser_.problem ? parser_.problem : "not YAML");
        }
        return event_.type;
    }

    Yaml ReadNode(int depth) {
        if (depth > kMaxDepth) Here().Fail("nested too deeply");
        if (event_.type == YAML_ALIAS_EVENT) return ReadAlias();
        // Scalars, lists and maps all begin with their anchor.
        const std::string anchor = Text(event_.data.scalar.anchor);
        // The anchor was copied above because reading a list or map advances past the event that
        // held it.
        Yaml node = event_.type == YAML_SCALAR_EVENT           ? ReadScalar()
                    : event_.type == YAML_SEQUENCE_START_EVENT ? ReadList(depth)
                                                               : ReadMap(depth);
        // Stored once the node is complete, so an alias inside its own anchor is unknown and
        // cannot loop. A repeated anchor replaces the earlier one for later aliases.
        if (!anchor.empty()) anchors_[anchor] = node;
        return node;
    }

    Yaml ReadAlias() {
        const auto found = anchors_.find(Text(event_.data.alias.anchor));
        if (found == anchors_.end()) Here().Fail("unknown anchor");
        // Counts the full expansion each time: a text of 1,000 characters used by ten aliases adds
        // 10,000. The copy keeps the location of the anchored value.
        aliasedText_ += found->second.ToString().size();
        if (aliasedText_ > kMaxAliasedText) Here().Fail("aliases expand without measure");
        return found->second;
    }

    Yaml ReadScalar() const {
        std::string text = Text(event_.data.scalar.value);
        // Quoted texts keep their meaning, so "null" or "" in quotes is a text and not a null.
        const bool plain = event_.data.scalar.style == YAML_PLAIN_SCALAR_STYLE;
        if (plain && (text.empty() || text == "~" || text == "null")) return {Yaml::Kind::Null, Here()};
        return Yaml::Scalar(std::move(text), Here());
    }

    Yaml ReadList(int depth) {
        Yaml list = Yaml::List(Here());
        while (Advance() != YAML_SEQUENCE_END_EVENT) list.Append(ReadNode(depth + 1));
        list.items_.shrink_to_fit();
        return list;
    }

    Yaml ReadMap(int depth) {
        Yaml map = Yaml::Map(Here());
        while (Advance() != YAML_MAPPING_END_EVENT) {
            const Yaml key = ReadNode(depth + 1);
            // AsString also refuses a list or map as a key.
            if (map.Has(key.AsString())) key.Fail("the key '" + key.AsString() + "' is given twice");
            Advance();
            map.entries_.push_back({key.AsString(), ReadNode(depth + 1)});
        }
        map.entries_.shrink_to_fit();
        return map;
    }

    const char* file_;
    yaml_parser_t parser_{};
    yaml_event_t event_{};
    std::map<std::string, Yaml> anchors_;
    size_t aliasedText_ = 0;
};

Yaml Yaml::Parse(std::string_view text, const std::string& file) {
    return YamlParser(text, file).ReadDocument();
}

}  // namespace engine
