/*
 * Runs one named test and turns its result into an exit code. RunTestFromCommandLine checks the
 * name, settles the data folder and creates the host. Play then loads the menu scene, starts a new
 * game and steps frames until a tile is playable, and PlayTest activates the test and steps until
 * the host stops. An unknown name or a first tile that does not show in time is thrown as a
 * runtime_error.
 */
#include "devtools/tests/CommandLineTest.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "core/SceneNames.h"
#include "core/UtilityManager.h"
#include "core/save/SaveManager.h"
#include "devtools/tests/TestBehaviour.h"
#include "engine/host/Host.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "ui/tutorial/TutorialManager.h"
#include "world/data/Ids.h"
#include "world/tiles/Tile.h"

namespace game {
namespace {

/// How long the game may take to show its first tile.
constexpr double kStartPatience = 120;

/// A data folder for one run, so that a test never touches the player's own saves.
struct ScratchFolder {
    ScratchFolder() {
        // mkdtemp replaces the trailing X's in place, so path holds the real folder name from here
        // on.
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    }
    ~ScratchFolder() {
        if (keep) return;
        std::error_code ignored;
        // The overload with an error code does not report a failed removal by throwing, which a
        // destructor must not do.
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "dunmarrowfell-test-XXXXXX";
    bool keep = false;
};

bool IsPlayable() {
    const auto utility = UtilityManager::RegisteredInstance();
    const Ref<Tile> tile = utility ? utility->GetCurrentTile() : nullptr;
    return tile && !tile->IsArriving();
}

Ref<TestBehaviour> FindTest(const std::string& name) {
    // Inactive objects are searched too, so a test can be found before anything has switched it
    // on.
    for (const Ref<TestBehaviour> test : Scenes::FindComponents<TestBehaviour>(Inactive::Include)) {
        if (test->testName == name) return test;
    }
    throw std::runtime_error("the game scene has no test named " + name);
}

/// A game in the first room, without the opening's epigraph and tutorial, which wait for the player.
void BeginNewGame() {
    SaveManager& saves = *SaveManager::Instance();
    saves.Initiate();
    saves.ReplaceSave(0);
    SaveData& slot = saves.Slot();
    slot.isStarted = true;
    slot.location.world = kFirstWorld;
    slot.house.hasTutorialStarted = true;
    Scenes::Load(kGameScene);
}

int Play(engine::Host& host, const std::string& testName) {
    Scenes::Load(kMenuScene);
    Scenes::CompleteRequests();
    // If the host stops before the test has begun, the run counts as failed.
    if (!host.Step()) return 1;
    BeginNewGame();
    // Measured in unscaled time, so that the game's time scale does not stretch or shorten the
    // limit.
    for (const double givesUpAt = Time::UnscaledNow() + kStartPatience; !IsPlayable();) {
        if (Time::UnscaledNow() > givesUpAt) throw std::runtime_error("the game did not show its first tile");
        if (!host.Step()) return 1;
    }
    TutorialManager::Instance()->Abandon();

    return PlayTest(testName, [&host] { return host.Step(); });
}

}  // namespace

int RunTestFromCommandLine(engine::HostOptions options, const std::string& testName) {
    if (std::ranges::find(kTestNames, testName) == std::end(kTestNames))
        throw std::runtime_error("there is no test named " + testName +
                                 "; try Click, Performance, RenderStats or Minigames");
    // Declared before the host and so destroyed after it: the folder is not removed while the host
    // still exists.
    ScratchFolder scratch;
    if (options.dataDir.empty()) {
        options.dataDir = scratch.path;
    } else {
        scratch.keep = true;
    }
    engine::Host host(options);
    const int outcome = Play(host, testName);
    if (outcome != 0 && !std::exchange(scratch.keep, true)) fmt::print("The data folder is kept: {}\n", scratch.path);
    return outcome;
}

int PlayTest(const std::string& testName, const std::function<bool()>& step) {
    const Ref<TestBehaviour> test = FindTest(testName);
    // Fetched before the run, so that the test object is not needed once the frames have been
    // played.
    const std::filesystem::path logFile = test->LogFile();
    TestBehaviour::quitsWhenDone = true;
    // Forgets the result of an earlier run. If the program stops before the test records a new
    // one, value_or below makes that a failure.
    TestBehaviour::lastRunPassed.reset();
    test->ActivateTest();
    while (step()) {
    }
    TestBehaviour::quitsWhenDone = false;
    const bool passed = TestBehaviour::lastRunPassed.value_or(false);
    fmt::print("The {} test {}; its log is {}\n", testName, passed ? "found no errors" : "failed", logFile.string());
    if (!passed) {
        if (const auto text = Files::Read(logFile)) fmt::print("{}\n", *text);
    }
    return passed ? 0 : 1;
}

}  // namespace game
