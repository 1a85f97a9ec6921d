#pragma once

#include "dsp/Signal.h"

#include <filesystem>

namespace baker {

/// A loop is written with the overlap of engine::LoopSeam, and read back as the game plays it the second time round.
/// Both throw std::runtime_error when the file cannot be written or read.
void WriteOgg(const std::filesystem::path& file, Signal signal, bool loops);
Signal ReadOgg(const std::filesystem::path& file, bool loops);

}  // namespace baker
