/*
 * Reads the command line into the host options, then either runs a named test or starts the
 * engine, loads the first scene and steps it until the host stops.
 */
#include "devtools/tests/CommandLineTest.h"
#include "engine/host/CommandLine.h"
#include "engine/host/Host.h"
#include "engine/scene/Scenes.h"

int main(int argc, char** argv) {
    engine::HostOptions options{.title = "Dunmarrowfell", .folderName = "dunmarrowfell"};
    std::string test;
    return engine::CommandLine("dunmarrowfell", "One last night in a town that goes under water tomorrow.")
        .Option("--size", options.size, "The window's size; a tall one, such as 540x960, gives the portrait layout")
        .Flag("--fullscreen", options.fullscreen, "Fill the screen")
        .Option("--data-dir", options.dataDir, "Keep saves, preferences and settings.yaml in this folder")
        .Option("--test", test,
                "Play one of the game's own tests, Click, Performance, RenderStats or Minigames, in a new game in a "
                "scratch folder or in --data-dir, and exit with 0 only when it found no error")
        .Run(argc, argv, [&] {
            // The test branch comes before the host is built, so a test run receives the options
            // and no host is created here.
            if (!test.empty()) return game::RunTestFromCommandLine(options, test);
            engine::Host host(options);
            engine::Scenes::Load(0);
            // Completes the load requested above, so that an empty scene on the next line really
            // means failure.
            engine::Scenes::CompleteRequests();
            if (engine::Scenes::Main().Roots().empty()) throw std::runtime_error("the first scene could not be loaded");
            while (host.Step()) {
            }
            return 0;
        });
}
