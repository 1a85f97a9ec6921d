/*
 * Runs the linked tests without a visible window, in a fixed UTF-8 locale, printing only logged
 * errors.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/base/Log.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/1);
    setenv("LC_ALL", "C.UTF-8", /*overwrite=*/1);
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
