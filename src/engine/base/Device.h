#pragma once

#include <string>

namespace engine {

/// What a log may say of the machine it was written on.
namespace Device {

/// The kind of machine: this build only runs on desktops.
std::string Kind();
/// The system's name and release.
std::string OperatingSystem();
/// The processor architecture stands in for a model, which desktops do not report.
std::string Model();

}  // namespace Device

}  // namespace engine
