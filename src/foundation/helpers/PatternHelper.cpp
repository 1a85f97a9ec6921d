/*
 * Stores pattern groups in a static map of maps, by collection and then by group name, so that all
 * components see the same data. getPattern builds on getPatterns, and both log a miss and return
 * null. The delete methods use these lookups as their guard.
 */
#include "foundation/helpers/PatternHelper.h"

namespace game {

REGISTER_COMPONENT(PatternHelper);

void PatternHelper::Describe(Type<PatternHelper>& type) {
    type.Base<Component>().Field("collectionName", &PatternHelper::collectionName);
}

bool PatternHelper::HasAny() {
    if (patterns.empty()) Log::Info("No patterns have been added yet");
    return !patterns.empty();
}

void PatternHelper::savePattern(const std::string& collection, const std::string& groupName, PatternGroup group) {
    // Creates the collection on first use and replaces a group that already has this name.
    patterns[collection][groupName] = std::move(group);
}

void PatternHelper::deletePattern(const std::string& collection, const std::string& groupName) {
    // The collection stays even when its last group goes, so HasAny still answers true afterwards.
    if (HasAny() && getPattern(collection, groupName)) patterns[collection].erase(groupName);
}

void PatternHelper::deleteCollection(const std::string& collection) {
    if (HasAny() && getPatterns(collection)) patterns.erase(collection);
}

const PatternHelper::Collection* PatternHelper::getPatterns(const std::string& collection) {
    // Asks first because operator[] would insert an empty collection. The pointer leads into the
    // store itself and dangles once the collection is deleted.
    if (patterns.contains(collection)) return &patterns[collection];
    Log::Info("No patterns exists with name {}", collection);
    return nullptr;
}

const PatternGroup* PatternHelper::getPattern(const std::string& collection, const std::string& groupName) {
    const Collection* groups = getPatterns(collection);
    if (!groups) return nullptr;
    if (groups->contains(groupName)) return &groups->at(groupName);
    Log::Info("No pattern exists with name {} in {}", groupName, collection);
    return nullptr;
}

std::vector<std::string> PatternHelper::getGroupNames(const std::string& collection) {
    std::vector<std::string> names;
    if (!patterns.contains(collection)) {
        Log::Info("No pattern exists with name {}", collection);
        return names;
    }
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, group] : patterns[collection]) names.push_back(name);
    return names;
}

}  // namespace game
