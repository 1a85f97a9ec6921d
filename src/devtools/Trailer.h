#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Marks an object that belongs to the filming of a trailer. Like the two below, it does nothing by itself.
class Trailer : public Component {
public:
    static void Describe(Type<Trailer>& type) { type.Base<Component>(); }
};

/// Marks an object to switch on for filming.
class TrailerActivater : public Component {
public:
    static void Describe(Type<TrailerActivater>& type) { type.Base<Component>(); }
};

/// Marks an object to switch off for filming.
class TrailerDeactivater : public Component {
public:
    static void Describe(Type<TrailerDeactivater>& type) { type.Base<Component>(); }
};

}  // namespace game
