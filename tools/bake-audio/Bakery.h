#pragma once

#include <filesystem>

#include "Mastering.h"

namespace baker {

/// Keeps a folder of Ogg files and its catalogue.yaml in step with a list of sounds.
///
/// A sound's files are named by a hash of all that went into them, and its entry for the catalogue is written last,
/// so a sound whose entry exists is whole and up to date, in the output as in a cache that builds share.
class Bakery {
public:
    struct Options {
        std::filesystem::path output;
        std::filesystem::path cache;  ///< May be empty.
        std::string soundFont;
        std::string salt;  ///< Changes whenever the baker does.
    };

    explicit Bakery(Options options);

    /// Gives the number of sounds that had to be baked anew. Throws with a line for each one that failed.
    int BakeAll(const std::vector<Sound>& sounds) const;
    /// Measures a baked sound's first take.
    Measurements MeasureBaked(const Sound& sound) const;

private:
    std::string Key(const Sound& sound) const;
    std::string EntryFile(const Sound& sound) const { return Key(sound) + ".yaml"; }
    std::vector<std::string> TakeFiles(const Sound& sound, int take) const;
    /// The entry comes last.
    std::vector<std::string> AllFiles(const Sound& sound) const;
    Measurements MeasureTake(const Sound& sound, int take) const;
    void Bake(const Sound& sound, Orchestra& orchestra) const;
    bool Copy(const Sound& sound, const std::filesystem::path& from, const std::filesystem::path& to) const;
    void WriteCatalogue(const std::vector<Sound>& sounds) const;

    Options options_;
    uint64_t saltHash_;
};

/// The whole file. Throws when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

}  // namespace baker
