#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Marks an object that only matters while authoring.
class EditorHelper : public Component {
public:
    static void Describe(Type<EditorHelper>& type);
};

/// Asks an editor to draw a flag enumeration as check boxes.
struct EnumFlagAttribute {
    explicit EnumFlagAttribute(int rowCount) : columnCount(rowCount) {}

    int columnCount;
};

/// A type for where any will do.
class GenericClass {};

}  // namespace game
