/*
 * Finds, parses and caches YAML assets by their path below the asset root, without the extension.
 * Documents lie in two maps under one mutex: those defined in memory, which win, and those parsed
 * from files, which stay once read. LoadRaw gives a reference into these maps, while Load expands
 * the templates anew on each call.
 */
#include "engine/base/Assets.h"

#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "engine/base/Strings.h"
#include "engine/base/Templates.h"

namespace engine::Assets {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExtension = ".yaml";

// The mutex covers the maps, not the documents behind the pointers that Find gives. Those pointers
// hold because a std::map does not move its elements and parsed only grows. Define and
// ForgetDefined do overwrite or free defined documents, so no reference to one may be in use then.
struct Library {
    std::mutex mutex;
    std::map<std::string, Yaml> parsed;
    std::map<std::string, Yaml> defined;

    const Yaml* Find(const std::string& name) {
        const std::lock_guard lock(mutex);
        if (const auto found = defined.find(name); found != defined.end()) return &found->second;
        const auto found = parsed.find(name);
        return found == parsed.end() ? nullptr : &found->second;
    }
};

Library& TheLibrary() {
    static auto* library = new Library;  // Never freed: a worker may still be reading at exit.
    return *library;
}

bool HasFile(const std::string& file) {
    std::error_code ignored;
    // An absolute name would replace the root when joined, and two dots could climb out of it, so
    // both are refused; so is a harmless name like a..b. An error while looking counts as no file.
    return !file.starts_with('/') && file.find("..") == file.npos && fs::is_regular_file(Root() / file, ignored);
}

}  // namespace

const fs::path& DataFolder() {
    // Starts from the program's own path, so the working directory does not matter: a program at
    // /opt/x/bin/y has its data under /opt/x/share.
    static const fs::path folder =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/dunmarrowfell";
    return folder;
}

fs::path Root() {
    return DataFolder() / "assets";
}

bool Exists(const std::string& name) {
    return TheLibrary().Find(name) || HasFile(name + kExtension);
}

Yaml Load(const std::string& name, SourceLocation wantedAt) {
    return ExpandTemplates(LoadRaw(name, wantedAt));
}

const Yaml& LoadRaw(const std::string& name, SourceLocation wantedAt) {
    Library& library = TheLibrary();
    if (const Yaml* known = library.Find(name)) return *known;
    if (!Exists(name)) wantedAt.Fail(UnknownName("asset", name, List("")));
    Yaml document = Yaml::Parse(ReadText(name + kExtension, wantedAt), "assets/" + name + kExtension);
    const std::lock_guard lock(library.mutex);
    // Parsing ran without the lock, so two threads may both have parsed this name. Then emplace
    // keeps the first document and gives it to both, and references already handed out stay good.
    return library.parsed.emplace(name, std::move(document)).first->second;
}

std::string ReadText(const std::string& file, SourceLocation wantedAt) {
    std::ifstream stream;
    // A name that HasFile refuses leaves the stream closed and so fails below just as an
    // unreadable file does.
    if (HasFile(file)) stream.open(Root() / file, std::ios::binary);
    if (!stream.is_open()) wantedAt.Fail("cannot read assets/" + file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

std::vector<std::string> List(const std::string& folder) {
    std::set<std::string> names;
    std::error_code absent;
    // With the error code, a missing folder gives an empty range instead of an exception.
    for (const auto& file : fs::recursive_directory_iterator(Root() / folder, absent)) {
        if (file.path().extension() == kExtension)
            names.insert(file.path().lexically_relative(Root()).replace_extension());
    }
    const std::lock_guard lock(TheLibrary().mutex);
    for (const auto& [name, document] : TheLibrary().defined) {
        // Joining an empty path adds a closing slash, so the folder npc takes in npc/guard but not
        // npcs/guard.
        if (folder.empty() || name.starts_with((fs::path(folder) / "").string())) names.insert(name);
    }
    return {names.begin(), names.end()};
}

void Define(const std::string& name, const std::string& text) {
    Yaml document = Yaml::Parse(text, "assets/" + name + kExtension);
    const std::lock_guard lock(TheLibrary().mutex);
    TheLibrary().defined[name] = std::move(document);
}

void ForgetDefined() {
    const std::lock_guard lock(TheLibrary().mutex);
    TheLibrary().defined.clear();
}

}  // namespace engine::Assets
