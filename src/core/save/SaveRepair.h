#pragma once

namespace game {

struct SaveData;
struct SaveFiles;

/// Brings an index read from outside into shape: five headers and a last slot that exists.
void Repair(SaveFiles& index);

/// Brings a slot read from outside into shape, so that the game may use its lengths and values unchecked.
void Repair(SaveData& slot);

}  // namespace game
