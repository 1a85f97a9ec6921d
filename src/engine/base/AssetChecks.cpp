/*
 * Collects the problems of assets instead of halting at the first. Libraries register checks and
 * validators; RunAll runs each check, which may pass an object to CheckFields. That walks the
 * fields by reflection and, through CheckValue, goes down into records and list elements. Problems
 * are kept as text in a set, so the same one found twice is listed once.
 */
#include "engine/base/AssetChecks.h"

namespace engine {
namespace {

auto& Checks() {
    // Made at the first call, so it is there for whoever registers first, in whatever order static
    // initialisation runs.
    static std::vector<std::function<void(AssetReport&)>> checks;
    return checks;
}

auto& Validators() {
    static std::map<Check, std::function<std::string(const std::string&)>> validators;
    return validators;
}

bool IsEmpty(const ValueType& type, const void* value) {
    if (type.kind == ValueType::Kind::Reference) return !detail::Cast<Handle>(value).Target();
    if (type.kind == ValueType::Kind::String) return detail::Cast<std::string>(value).empty();
    // Any other type without a count passes as given, whatever its value, so Required does not
    // fail on it.
    return type.count && type.count(value) == 0;
}

}  // namespace

void AssetReport::Add(SourceLocation where, const std::string& problem) {
    // Fail words the message and Try records it, so a problem added here reads like one thrown by
    // a loader.
    Try([&] { where.Fail(problem); });
}

void AssetReport::Try(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        problems_.insert(failure.what());
    }
}

void AssetReport::CheckFields(const TypeInfo& type, const void* object, SourceLocation where) {
    for (const FieldInfo& field : type.fields) {
        field.Inspect(object, [&](const void* value) {
            CheckValue(*field.type, value, field.checks, type.name + "." + field.name, where);
        });
    }
}

void AssetReport::CheckValue(const ValueType& type, const void* value, Check checks, const std::string& name,
                             SourceLocation where) {
    if (IsEmpty(type, value)) {
        if (Includes(checks, Check::Required)) Add(where, name + " must be given");
        // An empty value that is not required ends here, so validators are not asked about empty
        // strings.
        return;
    }
    if (type.record) CheckFields(type.record(), value, where);
    for (size_t i = 0; type.element && i < type.count(value); ++i) {
        // Elements take on the checks of their field, so a required list must neither be empty nor
        // hold an empty element.
        type.visit(const_cast<void*>(value), i,
                   [&](void* item) { CheckValue(type.element(), item, checks, name, where); });
    }
    if (type.kind != ValueType::Kind::String) return;
    for (const auto& [check, validate] : Validators()) {
        const std::string problem = Includes(checks, check) ? validate(detail::Cast<std::string>(value)) : "";
        if (!problem.empty()) Add(where, name + ": " + problem);
    }
}

void AssetChecks::Add(std::function<void(AssetReport&)> check) {
    Checks().push_back(std::move(check));
}

void AssetChecks::SetValidator(Check check, std::function<std::string(const std::string&)> validator) {
    Validators()[check] = std::move(validator);
}

void AssetChecks::RunAll(AssetReport& report) {
    // Each check has its own Try, so an exception from one does not keep the next from running,
    // and what it had already reported stays.
    for (const auto& check : Checks()) report.Try([&] { check(report); });
}

}  // namespace engine
