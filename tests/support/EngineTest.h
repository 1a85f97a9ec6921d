#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Runs a test in an empty world with a data folder of its own. An error in the log fails the test unless taken.
class EngineTest : public testing::Test, public Referable {
protected:
    static constexpr float kFrameTime = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    /// Builds one object from YAML text.
    static SceneObject& Build(const std::string& yaml);
    /// Runs frames, camera hooks included, without drawing.
    static void Step(int frames = 1);
    static void StepSeconds(float seconds);
    /// False when the condition still fails after that many seconds of play.
    static bool StepUntil(const std::function<bool()>& condition, float seconds = 30);

    /// What was logged at that level since the last call, a line each.
    std::string TakeErrors() { return std::exchange(errors_, {}); }
    std::string TakeWarnings() { return std::exchange(warnings_, {}); }
    const std::filesystem::path& DataDir() const { return dataDir_; }

private:
    void Hear(LogLevel level, const std::string& message);

    std::filesystem::path dataDir_;
    std::string errors_;
    std::string warnings_;
};

}  // namespace engine
