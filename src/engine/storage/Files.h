#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Whether something worked, and if not, why.
struct [[nodiscard]] Outcome {
    std::string error;

    explicit operator bool() const { return error.empty(); }
};

/// Whole-file reads and writes.
namespace Files {

bool Exists(const std::filesystem::path& path);
/// Empty when it is absent, unreadable, not a plain file or absurdly large.
std::optional<std::string> Read(const std::filesystem::path& path);
/// Whole or not at all: a failure at any step leaves the old file as it was. Makes the folder when it is missing.
Outcome Write(const std::filesystem::path& path, std::string_view contents);
Outcome Remove(const std::filesystem::path& path);
/// Renames a damaged file to a name not yet taken, and gives that name; empty when it cannot.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path);

}  // namespace Files

/// Where the player's files live. The installation's read-only folder is Assets::DataFolder.
namespace Folders {

/// The XDG data and config folders, each with a subfolder of this name.
void UseStandard(const std::string& name);
void UseSingle(const std::filesystem::path& folder);
const std::filesystem::path& Saves();
const std::filesystem::path& Config();

}  // namespace Folders

}  // namespace engine
