#pragma once

#include <thread>

#include "core/save/SaveManager.h"
#include "devtools/tests/CommandLineTest.h"
#include "devtools/tests/TestBehaviour.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "items/ItemsTest.h"

namespace game {

/// Runs the game's own tests in the real game scene, as the command line does, and hears everything logged.
class SelfTestFixture : public ItemsTest {
protected:
    SelfTestFixture() { Log::MessageLogged().Add(this, &SelfTestFixture::Hear); }
    // The scene's end, in the base's destructor, still logs.
    ~SelfTestFixture() override { Log::MessageLogged().Remove(this, &SelfTestFixture::Hear); }

    static void Start(IVec2 screen = kLandscape) {
        ItemsTest::Start(
            "- {Item: 29001, model: {box: 1}, modules: [ModuleInteraction: OBJECT, ModuleMonologue: Test.a]}", screen);
    }

    static TestBehaviour& Find(const std::string& name) {
        for (const Ref<TestBehaviour> test : Scenes::FindComponents<TestBehaviour>(Inactive::Include)) {
            if (test->testName == name) return *test;
        }
        throw std::runtime_error("no test " + name);
    }

    /// Plays it to its end and gives the exit code. The network keeps real time, so frames wait a little for it.
    static int Play(const std::string& name, float seconds = 900) {
        const TestBehaviour& test = Find(name);
        int frames = RoundToInt(seconds / kFrameTime);
        return PlayTest(name, [&] {
            if (Application::IsQuitting() || --frames < 0) return false;
            Step();
            if (test.IsEnding()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return true;
        });
    }

    /// Everything logged, a line each.
    std::string heard;

private:
    void Hear(LogLevel, const std::string& message) { heard += message + "\n"; }
};

}  // namespace game
