#pragma once

#include "items/Item.h"

namespace game {

/// The eyepiece as it lies in the keepsake box. Once it is taken, Dad's note has none to give.
class EyepieceItem : public Item {
public:
    static void Describe(Type<EyepieceItem>& type) { type.Base<Item>(); }

    using Item::Click;
    void Click() override;
};

/// The battery in the radio.
class RadioBatteryItem : public Item {
public:
    static void Describe(Type<RadioBatteryItem>& type) { type.Base<Item>(); }

    using Item::Click;
    void Click() override;
};

/// The star poster, one of the globe's two clues.
class DoorroomPosterZoomItem : public Item {
public:
    static void Describe(Type<DoorroomPosterZoomItem>& type);

    void FlagAsSeen();
};

}  // namespace game
