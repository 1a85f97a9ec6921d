/*
 * Describes the machine from what uname reports; if that call fails, System gives an empty record
 * and the strings built from it carry no names.
 */
#include "engine/base/Device.h"

#include <sys/utsname.h>

namespace engine::Device {
namespace {

utsname System() {
    utsname names{};
    if (uname(&names) != 0) return {};
    return names;
}

}  // namespace

std::string Kind() {
    return "Desktop";
}

std::string OperatingSystem() {
    const utsname names = System();
    return std::string(names.sysname) + " " + names.release;
}

std::string Model() {
    return System().machine;
}

}  // namespace engine::Device
