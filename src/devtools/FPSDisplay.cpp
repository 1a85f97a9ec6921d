/*
 * Measures the frame rate by counting frames over a short period, and keeps the lowest, highest
 * and averaged readings. `Update` feeds each frame's time to `UpdateFPS` and then refreshes the
 * text, which shows the latest reading until the next one is due.
 */
#include "devtools/FPSDisplay.h"

#include <numeric>

#include "engine/ui/Text.h"

namespace game {
namespace {

// The list must not be empty, because its size is the divisor; both callers see to that.
float Average(const std::vector<float>& readings) {
    return std::reduce(readings.begin(), readings.end()) / static_cast<float>(readings.size());
}

}  // namespace

REGISTER_COMPONENT(FPSDisplay);

void FPSDisplay::Describe(Type<FPSDisplay>& type) {
    type.Base<Component>().Field("updateRate", &FPSDisplay::updateRate).Field("displayText", &FPSDisplay::displayText);
}

void FPSDisplay::Update() {
    UpdateFPS(Time::Delta());
    UpdateText();
}

void FPSDisplay::UpdateFPS(float frameTime) {
    ++frameCount;
    dtAccumulator += frameTime;
    // Two readings a second make a period of 0.5 seconds. `updateRate` must be above zero.
    const float period = 1 / updateRate;
    if (dtAccumulator <= period) return;

    // Divides by the time really measured, not by the period: 31 frames in 0.52 seconds give about
    // 59.6.
    fps = static_cast<float>(std::exchange(frameCount, 0)) / dtAccumulator;
    dtAccumulator -= period;
    minFPS = std::min(minFPS, fps);
    maxFPS = std::max(maxFPS, fps);
    shortListFPS.push_back(fps);
    // Ten readings make one long-term entry, so at the default rate one is added about every five
    // seconds.
    if (shortListFPS.size() < SHORTLISTLENGTH) return;
    longListFPS.push_back(Average(shortListFPS));
    shortListFPS.clear();
}

void FPSDisplay::UpdateText() {
    if (displayText) displayText->SetContent(fmt::format("fps: {}", GetCurrentFPS()));
}

int FPSDisplay::GetAverageFPS() const {
    return longListFPS.empty() ? 0 : RoundToInt(Average(longListFPS));
}

}  // namespace game
