/*
 * Turns a script file into a flat list of steps, one for each line that applies to the
 * orientation. Append splits the lines, drops comments and follows includes in place, while the
 * methods of Step read single words and throw when one is missing or malformed.
 */
#include "Script.h"

#include <fmt/format.h>

#include <iterator>
#include <sstream>

#include "engine/base/Strings.h"
#include "engine/storage/Files.h"

namespace autoplay {
namespace {

constexpr int kMaxIncludeDepth = 16;

void Append(std::vector<Step>& steps, const std::filesystem::path& file, bool portrait, int depth) {
    const auto text = engine::Files::Read(file);
    if (!text) throw std::runtime_error("cannot read " + file.string());
    // A file that includes itself would otherwise recurse without end; the limit also stops honest
    // nesting deeper than 16.
    if (depth > kMaxIncludeDepth) throw std::runtime_error(file.string() + " includes itself");
    int number = 0;
    for (const std::string& line : engine::Split(*text, '\n')) {
        std::istringstream words(line.substr(0, line.find('#')));
        // The number goes up for skipped lines too, so the place matches the line in the file.
        Step step{{std::istream_iterator<std::string>(words), {}},
                  fmt::format("{}:{}", file.filename().string(), ++number)};
        if (step.words.empty() || step.Word(0) == (portrait ? "landscape:" : "portrait:")) continue;
        // Strips the prefix; a line with nothing behind it then throws in Word.
        if (step.Word(0) == (portrait ? "portrait:" : "landscape:")) step = step.Tail();
        // The path is relative to the including file, not to the first script.
        if (step.Word(0) == "include")
            Append(steps, file.parent_path() / step.Word(1), portrait, depth + 1);
        else
            steps.push_back(std::move(step));
    }
}

}  // namespace

const std::string& Step::Word(size_t index) const {
    if (index >= words.size()) throw std::runtime_error("the line ends too soon");
    return words[index];
}

int Step::Int(size_t index) const {
    if (const auto value = engine::ParseInt(Word(index))) return *value;
    throw std::runtime_error(Word(index) + " is not a whole number");
}

float Step::Number(size_t index) const {
    if (const auto value = engine::ParseNumber(Word(index))) return static_cast<float>(*value);
    throw std::runtime_error(Word(index) + " is not a number");
}

std::string Step::Rest(size_t index) const {
    // Joins with single spaces, whatever spacing the line had.
    std::string text = Word(index);
    while (++index < words.size()) text += " " + words[index];
    return text;
}

Step Step::Tail() const {
    // Needs at least one word, and keeps the place for messages.
    return {{words.begin() + 1, words.end()}, place};
}

std::vector<Step> ReadScript(const std::filesystem::path& file, bool portrait) {
    std::vector<Step> steps;
    Append(steps, file, portrait, 0);
    return steps;
}

}  // namespace autoplay
