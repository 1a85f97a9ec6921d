#pragma once

#include <map>
#include <variant>

#include "Recipe.h"
#include "Score.h"
#include "engine/base/Yaml.h"

namespace baker {

/// An event as its file describes it.
struct Sound {
    std::string path;
    engine::SourceLocation where;
    /// Its own text and that of everything it is made of: equal fingerprints bake to equal files.
    std::string fingerprint;
    std::variant<Recipe, Score> source;
    float loudness = 0;
    float release = 0;
    int takes = 1;
    std::string parameter;

    bool Loops() const { return std::holds_alternative<Score>(source) || std::get<Recipe>(source).loop > 0; }
};

/// The top-level entries of a folder's files, by name.
using Definitions = std::map<std::string, engine::Yaml>;

/// Collects recipe and score files and reads their events. Everything here throws engine::AssetError.
class SoundLibrary {
public:
    void AddRecipes(const engine::Yaml& document);
    void AddScores(const engine::Yaml& document);
    std::vector<Sound> Sounds() const;

private:
    void Add(const engine::Yaml& document, Definitions& definitions);

    Definitions recipes_;
    Definitions scores_;
};

}  // namespace baker
