/*
 * Wraps CLI11 so that a program declares its options, then hands its main work to Run. The
 * declaring methods bind each option to the caller's variable by reference, so these variables
 * must live until Run has parsed. Parsing fills them before the body starts. Run turns the
 * outcome, including exceptions, into an exit code.
 */
#include "engine/host/CommandLine.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/base/Strings.h"
#include "engine/base/Workers.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;
constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

IVec2 ParseSize(const std::string& option, const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    // A side that is no number becomes 0, which lies below the smallest side and so fails the
    // range check.
    const IVec2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
    // The count matters too: a lone "1280" is both front and back and would otherwise pass as
    // 1280x1280.
    if (sides.size() != 2 || size != glm::clamp(size, kSmallestSide, kLargestSide)) {
        throw CLI::ValidationError(option, fmt::format("expected a size such as 1280x720, each side from {} to {}",
                                                       kSmallestSide, kLargestSide));
    }
    return size;
}

}  // namespace

// Declared in the header and defined here, which keeps CLI11 out of the header.
struct CommandLine::Parser : CLI::App {
    using App::App;
};

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : parser_(std::make_unique<Parser>(description, program)) {
    parser_->set_version_flag("--version", program + " " + Application::Version());
}

// Defined here because unique_ptr needs the complete Parser to delete it.
CommandLine::~CommandLine() = default;

CommandLine& CommandLine::Flag(const std::string& name, bool& value, const std::string& help) {
    parser_->add_flag(name, value, help);
    return *this;
}

CommandLine& CommandLine::Option(const std::string& name, std::string& value, const std::string& help) {
    parser_->add_option(name, value, help);
    return *this;
}

CommandLine& CommandLine::Option(const std::string& name, std::vector<std::string>& values, const std::string& help) {
    parser_->add_option(name, values, help);
    return *this;
}

CommandLine& CommandLine::Option(const std::string& name, int& value, const std::string& help) {
    parser_->add_option(name, value, help);
    return *this;
}

CommandLine& CommandLine::Option(const std::string& name, IVec2& size, const std::string& help) {
    parser_
        ->add_option_function<std::string>(
            name, [name, &size](const std::string& text) { size = ParseSize(name, text); }, help)
        ->type_name("WxH");
    return *this;
}

int CommandLine::Run(int argc, char** argv, const std::function<int()>& body) {
    // However the body ends, no worker may still be using what the program's exit frees.
    const struct Finish {
        // Declared before the try block, so it runs after the body or the handlers have finished,
        // on every return.
        ~Finish() { Workers::Stop(); }
    } finish;
    try {
        parser_->parse(argc, argv);
        return body();
    } catch (const CLI::Success& answered) {
        return parser_->exit(answered);
    } catch (const CLI::ParseError& mistake) {
        fmt::print(stderr, "{}: {} (see --help)\n", parser_->get_name(), mistake.what());
        return kBadUsage;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", parser_->get_name(), failure.what());
        return kFailed;
    }
}

}  // namespace engine
