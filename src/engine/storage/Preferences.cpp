/*
 * Keeps small typed values in memory and mirrors them to preferences.json in the config folder.
 * Reads and changes go through Open, which reloads the store whenever the config folder points to
 * another file than the one last used. Changes only set a flag, and Save writes the file when that
 * flag is set. The state is shared by all functions here without a lock, so calls from several
 * threads must not overlap.
 */
#include "engine/storage/Preferences.h"

#include "engine/base/Log.h"
#include "engine/base/Startup.h"
#include "engine/scene/Frame.h"
#include "engine/storage/Json.h"

namespace engine::Preferences {
namespace {

// One map for each type. Set removes a key from all three before storing it, so setting never
// leaves it in two.
struct Store {
    static void Describe(Type<Store>& type) {
        type.Field("ints", &Store::ints).Field("floats", &Store::floats).Field("strings", &Store::strings);
    }

    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> strings;
};

Store store;
/// Where `store` came from; empty before the first use.
std::filesystem::path storeFile;
bool changed = false;

Store& Open() {
    // A tool that has chosen no folder keeps its preferences in memory, not in whatever folder it was started from.
    if (Folders::Config().empty()) return store;
    const std::filesystem::path file = Folders::Config() / "preferences.json";
    if (file == storeFile) return store;
    // Must run before storeFile changes, or the old values would be written to the new file.
    Save();
    storeFile = file;
    store = {};
    if (!Files::Exists(file)) return store;
    // A file that cannot be read counts as empty text, which is not JSON, and so takes the same
    // path as a damaged one.
    if (const Outcome read = Json::Read(Files::Read(file).value_or(""), store); !read) {
        // A failed read may have filled part of the store.
        store = {};
        const auto aside = Files::SetAside(file);
        Log::Warning("The preferences are damaged ({}); using the defaults. The file is kept as {}", read.error,
                     aside.value_or(file).string());
    }
    return store;
}

template <class T>
T Get(const std::map<std::string, T>& values, const std::string& key, const T& fallback) {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

template <class T>
void Set(std::map<std::string, T>& values, const std::string& key, const T& value) {
    // An equal value leaves `changed` alone and so causes no write. The contains test comes first
    // because values[key] would insert the key.
    if (values.contains(key) && values[key] == value) return;
    Delete(key);
    values[key] = value;
    changed = true;
}

}  // namespace

ON_STARTUP {
    Frame::AddShutdown([] {
        Save();
        // Cleared after the save, which needs it. The next Open with a config folder then reads
        // the file again.
        storeFile.clear();
    });
}

bool Has(const std::string& key) {
    // Open runs first, as || goes from left to right, so the other two maps are already the
    // current ones.
    return Open().ints.contains(key) || store.floats.contains(key) || store.strings.contains(key);
}

int GetInt(const std::string& key, int fallback) {
    return Get(Open().ints, key, fallback);
}
float GetFloat(const std::string& key, float fallback) {
    return Get(Open().floats, key, fallback);
}
std::string GetString(const std::string& key, const std::string& fallback) {
    return Get(Open().strings, key, fallback);
}
void SetInt(const std::string& key, int value) {
    Set(Open().ints, key, value);
}
void SetFloat(const std::string& key, float value) {
    Set(Open().floats, key, value);
}
void SetString(const std::string& key, const std::string& value) {
    Set(Open().strings, key, value);
}

void Increment(const std::string& key) {
    // A missing key, or one holding another type, counts from 0 and becomes the int 1.
    if (GetInt(key) < std::numeric_limits<int>::max()) SetInt(key, GetInt(key) + 1);
}

void Delete(const std::string& key) {
    if (!Has(key)) return;
    store.ints.erase(key);
    store.floats.erase(key);
    store.strings.erase(key);
    changed = true;
}

void DeleteAll() {
    // Assigns through the reference, so the shared store itself is emptied. The next Save writes
    // empty maps over the file and does not remove it.
    Open() = {};
    changed = true;
}

void Save() {
    if (!changed || storeFile.empty()) return;
    const Outcome written = Files::Write(storeFile, Json::Write(store));
    if (!written) return Log::Error("The preferences were not saved: {}", written.error);
    // Reached only after a successful write, so a failed one is tried again at the next Save.
    changed = false;
}

}  // namespace engine::Preferences
