#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/base/Reflection.h"

namespace engine {

/// What check-assets found wrong.
class AssetReport {
public:
    void Add(SourceLocation where, const std::string& problem);
    /// Runs a step and records what it throws.
    void Try(const std::function<void()>& step);
    /// Applies the `Check` of every field, also within lists and records.
    void CheckFields(const TypeInfo& type, const void* object, SourceLocation where);

    const std::set<std::string>& Problems() const { return problems_; }

private:
    void CheckValue(const ValueType& type, const void* value, Check checks, const std::string& name,
                    SourceLocation where);

    std::set<std::string> problems_;
};

/// Each library adds, from ON_STARTUP, the checks of the assets it owns.
namespace AssetChecks {

/// Runs while every scene of the catalogue is loaded dormant (see Scenes::Loaded).
void Add(std::function<void(AssetReport&)> check);
/// Says what is wrong with a text marked Check::AudioEvent or Check::TextKey; an empty answer means nothing is.
void SetValidator(Check check, std::function<std::string(const std::string&)> validator);
void RunAll(AssetReport& report);

}  // namespace AssetChecks

}  // namespace engine
