// Read by clang-tidy before each file. Unlike g++, clang instantiates this member as soon as Yaml::Append names it,
// which is before Yaml::Entry is complete. Declaring it without a body keeps clang from trying.
#include <vector>

namespace engine {
class Yaml;
}

template <>
constexpr void std::vector<engine::Yaml>::push_back(engine::Yaml&&);
