#pragma once

#include "foundation/Prelude.h"

namespace game {

enum class AreaType { DEFAULT, FOREST, ROCKY };

/// How many of one prop an area holds.
struct AreaProps {
    std::string id;
    int minAmount = 0;
    int maxAmount = 0;
    bool canOverride = false;
};

/// The props of one kind of landscape.
struct AreaObject {
    AreaType areaType = AreaType::DEFAULT;
    std::vector<AreaProps> props;
};

/// Every kind of landscape.
struct AreaData {
    std::vector<AreaObject> areas;
};

/// Finds a landscape by its type.
class AreaDataHandler {
public:
    void process(AreaData areaData) {
        data = std::move(areaData);
        areasLookup.clear();
        for (size_t i = 0; i < data.areas.size(); ++i) areasLookup[data.areas[i].areaType] = i;
    }
    const AreaObject& GetAreaObject(AreaType areaType) const { return data.areas[areasLookup.at(areaType)]; }

private:
    AreaData data;
    std::map<AreaType, size_t> areasLookup;
};

}  // namespace game
