#include "engine/services/Answers.h"

#include "engine/base/Log.h"
#include "engine/base/Startup.h"
#include "engine/scene/Frame.h"

namespace engine {
namespace {

/// An answer may ask again (open, then commit); this bounds a caller that never stops.
constexpr int kRoundsAtShutdown = 8;

std::vector<Action> owed;

void Deliver() {
    for (const Action& answer : std::exchange(owed, {})) Guarded(nullptr, answer);
}

}  // namespace

ON_STARTUP {
    Frame::AddSystem(FramePhase::Input, Deliver);
}

void AnswerLater(Action answer) {
    owed.push_back(std::move(answer));
}

void SettleAnswers() {
    for (int round = 0; round < kRoundsAtShutdown; ++round) Deliver();
    owed.clear();
}

}  // namespace engine
