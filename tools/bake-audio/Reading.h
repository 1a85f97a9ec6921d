#pragma once

#include "SoundLibrary.h"

/// From YAML to recipes and scores. Everything here throws engine::AssetError.
namespace baker {

using engine::Yaml;

void ReadRecipe(const Yaml& node, const Definitions& definitions, Sound& sound);
void ReadScore(const Yaml& node, const Definitions& definitions, Sound& sound);

/// The number under a key, which must lie in the range, or `fallback` when the key is absent.
float Number(const Yaml& map, std::string_view key, float fallback, float least, float most);
/// The same for one number or a list; empty when the key is absent.
std::vector<float> Numbers(const Yaml& map, std::string_view key, float least, float most);
/// The same for a list of exactly two.
std::pair<float, float> Pair(const Yaml& map, std::string_view key, std::pair<float, float> fallback, float most);
Room ReadRoom(const Yaml& map, Room fallback);
/// The index of the word among `words`.
size_t Choice(const Yaml& word, std::string_view what, const std::vector<std::string>& words);
int ReadInstrument(const Yaml& name);
void AppendNotes(Phrase& phrase, const Yaml& text, double beatsPerBar);
/// What a name stands for, which thereby becomes part of the sound's fingerprint.
const Yaml& LookUp(const Yaml& name, const Definitions& definitions, Sound& sound);

}  // namespace baker
