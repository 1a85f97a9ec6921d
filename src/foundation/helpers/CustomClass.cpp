/*
 * Keeps records by name, each waiting for an int, float or bool. Registering resets a record, lets
 * SetMarker note a starting point and stores the awaited value; the checks compare incoming values
 * with it. A match turns the record off and runs its callback, but the entry stays in the map and
 * can be registered or activated again.
 */
#include "foundation/helpers/CustomClass.h"

namespace game {

constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kBool = "bool";

void Record::reset() {
    *this = {.name = name, .callback = callback, .type = type};
}

Record& CustomClass::Register(const std::string& name, Action callback) {
    // Creates the record or reuses the one of that name. The returned reference outlives later
    // registrations, because a map doesn't move its elements.
    Record& record = records[name];
    record.reset();
    record.name = name;
    record.callback = std::move(callback);
    // Has to follow the reset, which would set the markers back to 0.
    SetMarker(record);
    ++activeRecords;
    return record;
}

Record& CustomClass::RegisterTyped(const std::string& name, Action callback, const char* type) {
    Record& record = Register(name, std::move(callback));
    record.type = type;
    record.isActive = true;
    return record;
}

void CustomClass::Register(const std::string& name, Action callback, int value) {
    RegisterTyped(name, std::move(callback), kInt).intValue = value;
}

void CustomClass::Register(const std::string& name, Action callback, float value) {
    RegisterTyped(name, std::move(callback), kFloat).floatValue = value;
}

void CustomClass::Register(const std::string& name, Action callback, bool value) {
    RegisterTyped(name, std::move(callback), kBool).boolValue = value;
}

void CustomClass::CancelRegister(const std::string& name) {
    // Looks first, because `[]` would add an empty record for an unknown name.
    if (!records.contains(name)) return;
    records[name].isActive = false;
    --activeRecords;
}

bool CustomClass::ContainsRecord(const std::string& name) const {
    return records.contains(name) && records.at(name).isActive;
}

Record* CustomClass::GetRecord(const std::string& name) {
    if (records.contains(name)) return &records[name];
    Log::Info("{}", records.empty() ? "Records is empty" : "No record found with that name.");
    return nullptr;
}

void CustomClass::ActivateRecord(const std::string& name, bool isActive) {
    if (Record* record = GetRecord(name)) record->isActive = isActive;
}

void CustomClass::CheckRecord(Record& record, int current) {
    // The match is exact: with a marker of 10 and a value of 5 it fires at 15, but not at 14 or
    // 16.
    FireIf(record, kInt, current - record.markerInt == record.intValue);
}

void CustomClass::CheckRecord(Record& record, float current) {
    FireIf(record, kFloat, Approximately(current - record.markerFloat, record.floatValue));
}

void CustomClass::CheckRecord(Record& record, bool current) {
    FireIf(record, kBool, current == record.boolValue);
}

void CustomClass::CheckRecords(int intValue, float floatValue, bool boolValue) {
    // Callbacks may register new names during this loop, since inserting into a map keeps its
    // iterators valid. A new name that sorts after the current one is still visited in this pass.
    for (auto& [name, record] : records) {
        if (record.type == kInt) {
            // Given only the float 2.6, an int record sees 3. Negative numbers don't cross over:
            // given only -2.6, it sees 0.
            CheckRecord(record, intValue == 0 && floatValue > 0 ? RoundToInt(floatValue) : intValue);
        } else if (record.type == kFloat) {
            CheckRecord(record, floatValue == 0 && intValue > 0 ? static_cast<float>(intValue) : floatValue);
        } else if (record.type == kBool) {
            CheckRecord(record, boolValue);
        }
    }
}

void CustomClass::FireIf(Record& record, const char* type, bool isReached) {
    if (!record.isActive) return;
    if (record.type != type) Log::Info("wrong type");
    if (!isReached) return;
    // Turned off before the callback runs. Doing it afterwards would undo a registration made
    // inside the callback, and a nested check could fire the record twice.
    record.isActive = false;
    // A copy, because the callback may register its record again.
    if (const Action callback = record.callback) callback();
    --activeRecords;
}

}  // namespace game
