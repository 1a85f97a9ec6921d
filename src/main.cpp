#include "engine/host/CommandLine.h"
#include "engine/host/Host.h"
#include "engine/scene/Scenes.h"

int main(int argc, char** argv) {
    engine::HostOptions options{.title = "Dunmarrowfell", .folderName = "dunmarrowfell"};
    return engine::CommandLine("dunmarrowfell", "One last night in a town that goes under water tomorrow.")
        .Option("--size", options.size, "The window's size; a tall one, such as 540x960, gives the portrait layout")
        .Flag("--fullscreen", options.fullscreen, "Fill the screen")
        .Option("--data-dir", options.dataDir, "Keep saves, preferences and settings.yaml in this folder")
        .Run(argc, argv, [&] {
            engine::Host host(options);
            engine::Scenes::Load(0);
            engine::Scenes::CompleteRequests();
            if (engine::Scenes::Main().Roots().empty()) throw std::runtime_error("the first scene could not be loaded");
            while (host.Step()) {
            }
            return 0;
        });
}
