/*
 * Keeps one trace for the whole class, so notes from several objects stand in the order they were
 * made and a test can compare a sequence with one string. The trace outlives the objects and the
 * test, until TakeTrace hands it over and leaves it empty.
 */
#pragma once

#include "engine/scene/SceneEvent.h"

namespace engine {

/// Writes each of its hooks into a shared trace, as "name.Hook ", and can be told what to do in one.
class Probe : public Component {
public:
    static void Describe(Type<Probe>& type) {
        type.Base<Component>()
            .Field("number", &Probe::number)
            .Field("offAtCreate", &Probe::offAtCreate)
            .Field("others", &Probe::others)
            .Field("object", &Probe::object)
            .Field("onPoke", &Probe::onPoke)
            .Method("Note", &Probe::Note);
    }

    static std::string TakeTrace() { return std::exchange(trace, {}); }
    void Note(const std::string& what) { trace += Object().Name() + "." + what + " "; }

    void OnCreate() override {
        // Noted before switching off, so "Create" precedes whatever the deactivation itself may
        // write.
        Note("Create");
        if (offAtCreate) Object().SetActive(false);
    }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }

    int number = 0;
    bool offAtCreate = false;
    std::vector<Ref<Probe>> others;
    Ref<SceneObject> object;
    SceneEvent onPoke;
    // Has no entry in Describe, so code sets it; when empty, Update just writes its note.
    Action onUpdate;

private:
    static inline std::string trace;
};

}  // namespace engine
