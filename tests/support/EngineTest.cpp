/*
 * Puts the engine's shared state back to a known start for each test: data folder, settings,
 * screen size and random seed. Frames have a fixed length, so seconds turn into a whole number of
 * steps and runs can be repeated.
 */
#include "support/EngineTest.h"

#include <cstdlib>

#include "engine/base/Assets.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

namespace engine {

EngineTest::EngineTest() {
    std::string folder = std::filesystem::temp_directory_path() / "dunmarrowfell-test-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs the string's own buffer.
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    dataDir_ = folder;
    Folders::UseSingle(dataDir_);
    Settings::Current() = {};
    Screen::SetSize({1280, 720});
    Random::Seed(1);
    Log::MessageLogged().Add(this, &EngineTest::Hear);
}

EngineTest::~EngineTest() {
    // The world is shut down before the check, so errors logged while it ends count too.
    Frame::Shutdown();
    Assets::ForgetDefined();
    EXPECT_EQ(errors_, "") << "errors were logged";
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
}

SceneObject& EngineTest::Build(const std::string& yaml) {
    return SceneLoader::Build(Yaml::Parse(yaml));
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) Frame::Step(kFrameTime, Renderer::SkipFrame);
}

void EngineTest::StepSeconds(float seconds) {
    Step(RoundToInt(seconds / kFrameTime));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame, so one that already holds takes no time.
    for (int frames = RoundToInt(seconds / kFrameTime); frames > 0 && !condition(); --frames) Step();
    return condition();
}

void EngineTest::Hear(LogLevel level, const std::string& message) {
    if (level == LogLevel::Error) errors_ += message + "\n";
    if (level == LogLevel::Warning) warnings_ += message + "\n";
}

}  // namespace engine
