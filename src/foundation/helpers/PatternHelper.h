#pragma once

#include "foundation/Prelude.h"

namespace game {

/// A pattern of positions.
struct PatternGroup {
    std::vector<Vec3> positions;
};

/// A store of named patterns in named collections, shared by the whole run. What is missing is logged.
class PatternHelper : public Component {
public:
    using Collection = std::map<std::string, PatternGroup>;

    static void Describe(Type<PatternHelper>& type);

    static void savePattern(const std::string& collection, const std::string& groupName, PatternGroup group);
    static void deletePattern(const std::string& collection, const std::string& groupName);
    static void deleteCollection(const std::string& collection);
    static const Collection* getPatterns(const std::string& collection);
    static const PatternGroup* getPattern(const std::string& collection, const std::string& groupName);
    static std::vector<std::string> getGroupNames(const std::string& collection);

    static inline std::map<std::string, Collection> patterns;
    std::string collectionName = "patterns";

private:
    static bool HasAny();
};

}  // namespace game
