#pragma once

#include "world/tiles/Tile.h"

namespace game {

enum class SnowstormType { None, Tv, Fridge, Mirror };

/// A tile whose background sound is a storm for good, once the snow has started there.
class SnowstormTile : public Tile {
public:
    static void Describe(engine::Type<SnowstormTile>& type);

    void ReadyBeforeArrival() override;
    void ReadyBeforeDeparture() override;

    void StartPlaying();
    void StartPlaying(float delay);
    bool IsStormAudioPlaying() const;

    SnowstormType Type = SnowstormType::None;
    std::string StormAudio;
    /// May be empty.
    std::string DefaultAudio;

private:
    /// Null for `None`.
    bool* StormFlag() const;
};

/// A tile with snow on it. It behaves like any other.
class SnowTile : public Tile {
public:
    static void Describe(Type<SnowTile>& type) { type.Base<Tile>(); }
};

}  // namespace game
