/*
 * Reads and replaces whole files and holds the two folders for the player's data. Write fills a
 * temporary file beside the target and renames it over the target, so a reader finds either the
 * old contents or the new. UseStandard or UseSingle must run before Saves and Config, which give
 * empty paths until then.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Read allocates the whole size at once, so this limit of 64 MiB bounds that memory.
constexpr uintmax_t kLargestFile = 64 << 20;

fs::path savesFolder;
fs::path configFolder;

/// An open file or folder. Each step gives false and leaves errno set when it fails.
class Descriptor {
public:
    // The mode 0644 matters only when O_CREAT makes the file.
    Descriptor(const fs::path& path, int flags) : fd_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    // The object owns its descriptor, and a copy would close it twice.
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    bool IsOpen() const { return fd_ >= 0; }
    bool Sync() const { return fsync(fd_) == 0; }
    // Gives up the descriptor whatever the result, so the destructor does not close it again.
    bool Close() { return !IsOpen() || close(std::exchange(fd_, -1)) == 0; }

    bool Write(std::string_view bytes) const {
        // A call may take only part of the bytes: if it takes 6 of 10, the loop goes on with the
        // last 4. An interrupted call is repeated.
        while (!bytes.empty()) {
            const ssize_t written = write(fd_, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(written);
        }
        return true;
    }

private:
    int fd_;
};

Outcome Failure(std::string_view verb, const fs::path& path, std::string_view reason) {
    return {fmt::format("cannot {} {}: {}", verb, path.string(), reason)};
}

fs::path StandardFolder(const char* variable, const char* underHome) {
    const char* chosen = std::getenv(variable);
    // Only an absolute path counts. Otherwise, with HOME at /home/me, the data folder is
    // /home/me/.local/share.
    if (chosen && *chosen == '/') return chosen;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / underHome;
}

}  // namespace

bool Files::Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<std::string> Files::Read(const fs::path& path) {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    if (error || size > kLargestFile) return {};
    std::string contents(size, '\0');
    // Fails if the file has shrunk since its size was taken. An empty file gives an empty string,
    // not an empty optional.
    if (!std::ifstream(path, std::ios::binary).read(contents.data(), std::ssize(contents))) return {};
    return contents;
}

Outcome Files::Write(const fs::path& path, std::string_view contents) {
    const fs::path folderPath = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folderPath, error);
    if (error) return Failure("write", path, error.message());
    const Descriptor folder(folderPath, O_RDONLY | O_DIRECTORY);
    if (!folder.IsOpen()) return Failure("write", path, std::strerror(errno));

    // In the same folder, because rename cannot cross file systems.
    const fs::path temporary = fs::path(path) += ".tmp";
    Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    // Synced before the rename, so that a power loss does not leave the final name on incomplete
    // contents. Close is checked because some file systems report write errors only then.
    if (!file.IsOpen() || !file.Write(contents) || !file.Sync() || !file.Close() ||
        rename(temporary.c_str(), path.c_str()) != 0) {
        // Built before unlink, which may change errno.
        Outcome failure = Failure("write", path, std::strerror(errno));
        unlink(temporary.c_str());
        return failure;
    }
    // Some file systems cannot sync a folder at all.
    if (!folder.Sync() && errno != EINVAL) return Failure("write", path, std::strerror(errno));
    return {};
}

Outcome Files::Remove(const fs::path& path) {
    std::error_code error;
    // Removing a file that does not exist sets no error and so counts as success.
    fs::remove(path, error);
    return error ? Failure("remove", path, error.message()) : Outcome();
}

std::optional<fs::path> Files::SetAside(const fs::path& path) {
    fs::path aside = fs::path(path) += ".damaged";
    // A rename would replace an existing file, so this tries .damaged, .damaged2, .damaged3 and so
    // on until one is free.
    for (int number = 2; Exists(aside); ++number) aside = fs::path(path) += fmt::format(".damaged{}", number);
    std::error_code error;
    fs::rename(path, aside, error);
    return error ? std::nullopt : std::optional(aside);
}

void Folders::UseStandard(const std::string& name) {
    savesFolder = StandardFolder("XDG_DATA_HOME", ".local/share") / name;
    configFolder = StandardFolder("XDG_CONFIG_HOME", ".config") / name;
}

void Folders::UseSingle(const fs::path& folder) {
    // Made absolute, so that a later change of the working directory does not move the folders.
    savesFolder = configFolder = fs::absolute(folder);
}

const fs::path& Folders::Saves() {
    return savesFolder;
}
const fs::path& Folders::Config() {
    return configFolder;
}

}  // namespace engine
