#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace autoplay {

/// One line of a script, split into words. Asking for a word that is not there throws.
struct Step {
    const std::string& Word(size_t index) const;
    int Int(size_t index) const;
    float Number(size_t index) const;
    /// The words from `index` on, joined again.
    std::string Rest(size_t index) const;
    /// The same line without its first word.
    Step Tail() const;

    std::vector<std::string> words;
    /// "house.play:12".
    std::string place;
};

/// Reads a script with its includes, leaving out comments and the lines meant for the other layout.
std::vector<Step> ReadScript(const std::filesystem::path& file, bool portrait);

}  // namespace autoplay
