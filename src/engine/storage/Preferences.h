#pragma once

#include <string>

/// Small per-user values, kept in the config folder. A key read as another type than it was set gives the fallback.
namespace engine::Preferences {

bool Has(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
/// Counts one up, as far as an int goes.
void Increment(const std::string& key);
void Delete(const std::string& key);
void DeleteAll();
/// Writes the file if anything changed, logging a failure. The host also does so on losing focus and at the end.
void Save();

}  // namespace engine::Preferences
