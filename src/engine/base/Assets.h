#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Yaml.h"

/// The text files under assets/. A YAML asset is named by its path from there, without ".yaml". Any thread may read.
namespace engine::Assets {

/// Found from the program's own place: the installation's data folder, or the build folder's stand-in for it.
/// Holds assets/, walkthrough/, audio/ (the baked sounds) and version.dat.
const std::filesystem::path& DataFolder();
std::filesystem::path Root();

bool Exists(const std::string& name);
/// The document with its templates expanded. A missing file is an error at `wantedAt`.
Yaml Load(const std::string& name, SourceLocation wantedAt = {});
/// The document as written.
const Yaml& LoadRaw(const std::string& name, SourceLocation wantedAt = {});
/// Any file, named with its extension.
std::string ReadText(const std::string& file, SourceLocation wantedAt = {});
/// The names of the YAML assets in a folder and below it, sorted.
std::vector<std::string> List(const std::string& folder);

/// Adds a YAML asset that has no file, or hides one that has. For tests and tools.
void Define(const std::string& name, const std::string& text);
void ForgetDefined();

}  // namespace engine::Assets
