// Plays the real game from a script, by pointer and keys alone.
#include <cstdlib>

#include "Monkey.h"
#include "Overlays.h"
#include "Sight.h"
#include "Steps.h"
#include "engine/host/CommandLine.h"
#include "engine/host/Host.h"

using namespace autoplay;

namespace {

// Filled in through references by the command line; Run gets a copy, so its choice of a data
// folder stays within the run.
struct Options {
    HostOptions host;
    int seed = 1;
    std::string shots;
    bool reloadEachStep = false;
    int monkeyFrames = 0;
    std::string script;
};

/// A data folder for one run, so that a script never touches the player's own saves.
struct ScratchFolder {
    ScratchFolder() {
        // mkdtemp writes the real name over the X's in place, so `path` must be writable and is
        // valid for use only after this call.
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::string path = std::filesystem::temp_directory_path() / "dunmarrowfell-autoplay-XXXXXX";
};

// Names the verbs after which `--reload-each-step` does not try a reload.
bool OnlyLooks(const Step& step) {
    return step.Word(0) == "expect" || step.Word(0) == "shot" || step.Word(0) == "wait";
}

int Play(Player& player, const Options& options) {
    constexpr float kPortraitBelow = 0.6f;
    // A screen of 1080 by 2340 has an aspect of 0.46 and reads the portrait lines; one of 3 by 4
    // has 0.75 and does not.
    const std::vector<Step> steps = ReadScript(options.script, Screen::Aspect() < kPortraitBelow);
    int reloads = 0;
    for (const Step& step : steps) {
        try {
            Perform(player, step);
            // Inside the try block, so a failure while reloading is reported with the step that
            // came before it.
            if (options.reloadEachStep && !OnlyLooks(step)) reloads += ReloadIfAtRest(player);
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{}: {}: {}\n  {}\n", step.place, step.Rest(0), failure.what(), Sight::Situation());
            player.Shot("failure");
            // The first failure ends the script, since later steps build on the state that this
            // one should have reached.
            return 1;
        }
    }
    fmt::print("{} steps held in {:.0f} seconds of play, with {} reloads\n", steps.size(), Time::UnscaledNow(),
               reloads);
    return 0;
}

int PlayAtRandom(Player& player, const Options& options) {
    try {
        fmt::print("{}\n", Monkey(player, options.seed).Play(options.monkeyFrames));
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "frame {}: {}\n  {}\n", player.FramesPlayed(), failure.what(), Sight::Situation());
        player.Shot("failure");
        return 1;
    }
}

int Run(Options options) {
    if (options.script.empty() && options.monkeyFrames <= 0)
        throw std::runtime_error("give a script or --monkey (see --help)");
    // Declared before the player, so it is destroyed after it and the folder outlasts everything
    // that plays in it. It is made even when `--data-dir` names another folder.
    const ScratchFolder scratch;
    if (options.host.dataDir.empty()) options.host.dataDir = scratch.path;
    setenv("LC_ALL", "C.UTF-8", /*overwrite=*/1);  // Scripts quote the English texts.
    Log::SetPrintLevel(LogLevel::Warning);
    PrepareRun(options.host);
    // Seeded before the first scene loads, so that random draws during loading follow the seed
    // too.
    Random::Seed(options.seed);

    Player player(options.shots);
    Scenes::Load(0);
    // Finishes the requested load, so that the first step does not start before the scene is
    // there.
    Scenes::CompleteRequests();
    // Random play carries on from where the script ended, and is skipped if the script failed.
    if (!options.script.empty() && Play(player, options) != 0) return 1;
    return options.monkeyFrames > 0 ? PlayAtRandom(player, options) : 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    return CommandLine("autoplay", "Plays the game from a script; see docs/formats/playthroughs.md.")
        .Option("--size", options.host.size, "The screen's size, which picks the layout")
        .Option("--seed", options.seed, "Seeds everything random")
        .Option("--data-dir", options.host.dataDir, "Use and keep the saves in this folder")
        .Option("--shots", options.shots, "Where `shot` and a failure put their pictures")
        .Flag("--reload-each-step", options.reloadEachStep,
              "Continue from the saved files whenever the game is at rest")
        .Option("--monkey", options.monkeyFrames, "Then, or from the saved game, give this many frames of random input")
        .Option("script", options.script, "The script to play")
        .Run(argc, argv, [&] { return Run(options) != 0 || Log::ErrorCount() > 0; });
}
