#pragma once

#include <string>

#include "engine/base/Reflection.h"

namespace engine {

/// The optional settings.yaml in the config folder. An empty text means not set.
struct Settings {
    static void Describe(Type<Settings>& type);
    static Settings& Current();
    /// Reads the file when there is one. Throws AssetError when it is bad.
    static void Load();
    /// From the environment variable LOG_ENDPOINT_PASSWORD; never stored or logged.
    static std::string LogPassword();

    std::string cloudFolder;
    std::string storeAddress;
    std::string logEndpoint;
    std::string logUser;
    std::string developerCode;
    bool exhibitionMode = false;
};

}  // namespace engine
