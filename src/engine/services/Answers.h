#pragma once

#include "engine/base/Event.h"

namespace engine {

/// Runs a service's answer at the start of the next frame, or before the application ends if that comes first.
void AnswerLater(Action answer);
/// Gives every answer still owed, and those they lead to. For the end of the run.
void SettleAnswers();

}  // namespace engine
