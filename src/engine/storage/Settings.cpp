/*
 * Holds the settings of the whole process in one static object, which Load resets and then fills
 * from settings.yaml, while the log password is read from the environment at each call.
 */
#include "engine/storage/Settings.h"

#include <cstdlib>

#include "engine/base/Values.h"
#include "engine/storage/Files.h"

namespace engine {

void Settings::Describe(Type<Settings>& type) {
    type.Field("cloudFolder", &Settings::cloudFolder)
        .Field("storeAddress", &Settings::storeAddress)
        .Field("logEndpoint", &Settings::logEndpoint)
        .Field("logUser", &Settings::logUser)
        .Field("developerCode", &Settings::developerCode)
        .Field("exhibitionMode", &Settings::exhibitionMode);
}

Settings& Settings::Current() {
    static Settings settings;
    return settings;
}

void Settings::Load() {
    const std::filesystem::path file = Folders::Config() / "settings.yaml";
    // Reset before the file is looked for, so a missing or bad file leaves the defaults and not
    // the values of an earlier load.
    Current() = {};
    if (!Files::Exists(file)) return;
    const auto text = Files::Read(file);
    if (!text) throw AssetError("cannot read " + file.string());
    Current() = Read<Settings>(Yaml::Parse(*text, file));
}

std::string Settings::LogPassword() {
    const char* password = std::getenv("LOG_ENDPOINT_PASSWORD");
    // getenv gives null for an unset variable, from which a std::string must not be made.
    return password ? password : "";
}

}  // namespace engine
