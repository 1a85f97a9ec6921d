#pragma once

#include <functional>
#include <string>

namespace engine {
struct HostOptions;
}

namespace game {

/// The tests that the command line can run, by name.
inline constexpr const char* kTestNames[] = {"Click", "Performance", "RenderStats", "Minigames"};

/// Runs one of the game's tests with nobody at the controls: a new game in the data folder of `options`, or in a
/// scratch folder when it names none, then the test in the game scene. Gives 0 only when the test found no error. A
/// scratch folder is kept, and named, only when the test failed, for its log.
int RunTestFromCommandLine(engine::HostOptions options, const std::string& testName);
/// Starts that test in the game scene that is shown and runs frames by `step`, which tells whether the program goes
/// on, until the test has ended the run. Gives the exit code.
int PlayTest(const std::string& testName, const std::function<bool()>& step);

}  // namespace game
