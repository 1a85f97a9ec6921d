/*
 * Gathers named YAML entries and turns those that are events into sounds, leaving the rest for
 * events to look up.
 */
#include "SoundLibrary.h"

#include "Reading.h"

namespace baker {

void SoundLibrary::AddRecipes(const Yaml& document) {
    Add(document, recipes_);
}

void SoundLibrary::AddScores(const Yaml& document) {
    Add(document, scores_);
}

void SoundLibrary::Add(const Yaml& document, Definitions& definitions) {
    for (const auto& [name, node] : document.Entries()) {
        // Both maps are searched, so a name is unique across recipes and scores together.
        for (const Definitions* known : {&recipes_, &scores_}) {
            if (known->contains(name))
                node.Fail("'" + name + "' is already defined at " + known->at(name).Where().ToString());
        }
        definitions.emplace(name, node);
    }
}

std::vector<Sound> SoundLibrary::Sounds() const {
    std::vector<Sound> sounds;
    const auto read = [&](const Definitions& definitions, auto reader) {
        for (const auto& [name, node] : definitions) {
            if (!name.starts_with("event:/")) continue;
            // The fingerprint starts from the event's own name and text; LookUp appends the
            // definitions it uses while the reader runs.
            Sound& sound = sounds.emplace_back(Sound{name, node.Where(), name + node.ToString()});
            reader(node, definitions, sound);
        }
    };
    read(scores_, ReadScore);  // The slowest to bake, so they start first.
    read(recipes_, ReadRecipe);
    return sounds;
}

}  // namespace baker
