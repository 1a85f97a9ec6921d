/*
 * Gathers the sound recipes and music scores from the project's YAML files and hands the resulting
 * list to the bakery. The bakery also gets an output folder, a cache folder, a sound font and a
 * salt made from this tool's sources. With --report, the baked results are then measured and
 * printed beside the loudness each sound asks for. Any standard exception on the way ends in
 * main's handler, as a message and a failing exit code.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <set>

#include "Bakery.h"

namespace {

namespace fs = std::filesystem;

// Returns a sorted set because directory iteration has no fixed order. Salt joins the files in
// this order, so without sorting the same sources could give a different salt.
std::set<fs::path> FilesIn(const fs::path& folder, const std::set<fs::path>& extensions) {
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (extensions.contains(entry.path().extension())) files.insert(entry.path());
    }
    return files;
}

std::vector<baker::Sound> ReadSounds(const fs::path& project) {
    const auto parse = [&](const fs::path& file) {
        return engine::Yaml::Parse(baker::ReadFile(file), file.lexically_relative(project));
    };
    baker::SoundLibrary library;
    for (const fs::path& file : FilesIn(project / "assets/sounds", {".yaml"})) library.AddRecipes(parse(file));
    for (const fs::path& file : FilesIn(project / "assets/music", {".yaml"})) library.AddScores(parse(file));
    return library.Sounds();
}

/// The baker's own source text, so that a change to it bakes everything anew.
std::string Salt(const fs::path& project) {
    std::string salt;
    for (const fs::path& file : FilesIn(project / "tools/bake-audio", {".h", ".cpp"})) salt += baker::ReadFile(file);
    return salt;
}

void PrintReport(const baker::Bakery& bakery, const std::vector<baker::Sound>& sounds) {
    fmt::print("seconds   LUFS wanted   peak  jump  seam\n");
    for (const baker::Sound& sound : sounds) {
        // Binds by position, so these names must follow the order of the fields that MeasureBaked
        // returns.
        const auto [seconds, loudness, peak, jump, seam] = bakery.MeasureBaked(sound);
        fmt::print("{:7.2f} {:6.1f} {:6.1f} {:6.1f} {:5.1f} {:5.2f}  {}\n", seconds, loudness, sound.loudness, peak,
                   jump, seam, sound.path);
    }
}

}  // namespace

int main(int argc, char** argv) try {
    // Only a lone --report counts. Any other argument prints the usage and fails before anything
    // is read or baked.
    const bool report = argc == 2 && std::string_view(argv[1]) == "--report";
    if (argc > 1 && !report) {
        fmt::print(
            stderr,
            "usage: bake-audio [--report]\nBakes assets/sounds and assets/music into this build's data folder.\n");
        return EXIT_FAILURE;
    }
    const fs::path project = PROJECT_FOLDER;
    // The environment can move the cache out of the build folder, where it would be lost with the
    // build.
    const char* cache = std::getenv("DUNMARROWFELL_AUDIO_CACHE");
    const baker::Bakery bakery(
        {OUTPUT_FOLDER, cache ? cache : project / "build/audio-cache", SOUND_FONT, Salt(project)});
    const std::vector<baker::Sound> sounds = ReadSounds(project);
    fmt::print("Baked {} of {} sounds\n", bakery.BakeAll(sounds), sounds.size());
    // Has to follow BakeAll, since it measures what has been baked.
    if (report) PrintReport(bakery, sounds);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "bake-audio: error: {}\n", failure.what());
    return EXIT_FAILURE;
}
