#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// The options of one of our programs. A name without dashes is positional.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    CommandLine& Flag(const std::string& name, bool& value, const std::string& help);
    CommandLine& Option(const std::string& name, std::string& value, const std::string& help);
    CommandLine& Option(const std::string& name, int& value, const std::string& help);
    CommandLine& Option(const std::string& name, std::vector<std::string>& values, const std::string& help);
    /// Written as 1280x720.
    CommandLine& Option(const std::string& name, IVec2& size, const std::string& help);

    /// Parses the arguments and gives the exit code of `body`. A bad option, or anything `body` throws, becomes one
    /// line on the error stream and a non-zero code; --help and --version are answered without running it.
    int Run(int argc, char** argv, const std::function<int()>& body);

private:
    struct Parser;
    std::unique_ptr<Parser> parser_;
};

}  // namespace engine
