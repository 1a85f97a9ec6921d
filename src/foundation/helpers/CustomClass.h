#pragma once

#include "foundation/Prelude.h"

namespace game {

/// A value that is waited for, counted from a marker.
struct Record {
    /// Keeps the name, the callback and the type.
    void reset();

    std::string name;
    bool isActive = false;
    Action callback;
    /// "int", "float" or "bool".
    std::string type;
    int intValue = 0;
    float floatValue = 0;
    bool boolValue = false;
    int markerInt = 0;
    float markerFloat = 0;
};

/// Tracks named records and calls each back once, when its value is reached.
class CustomClass {
public:
    virtual ~CustomClass() = default;

    Record& Register(const std::string& name, Action callback);
    void Register(const std::string& name, Action callback, int value);
    void Register(const std::string& name, Action callback, float value);
    void Register(const std::string& name, Action callback, bool value);
    void CancelRegister(const std::string& name);

    bool ContainsRecords() const { return !records.empty() && activeRecords > 0; }
    /// Whether it is present and active.
    bool ContainsRecord(const std::string& name) const;
    Record* GetRecord(const std::string& name);
    void ActivateRecord(const std::string& name, bool isActive);

    void CheckRecord(Record& record, int current);
    void CheckRecord(Record& record, float current);
    void CheckRecord(Record& record, bool current);
    /// A number of 0 gives way to the other kind of number.
    void CheckRecords(int intValue, float floatValue, bool boolValue);
    void CheckRecords(int value) { CheckRecords(value, 0, false); }
    void CheckRecords(float value) { CheckRecords(0, value, false); }
    void CheckRecords(bool value) { CheckRecords(0, 0, value); }

    std::map<std::string, Record> records;
    int activeRecords = 0;

protected:
    /// Lets a subclass note where counting starts.
    virtual void SetMarker(Record&) {}

private:
    Record& RegisterTyped(const std::string& name, Action callback, const char* type);
    void FireIf(Record& record, const char* type, bool isReached);
};

}  // namespace game
