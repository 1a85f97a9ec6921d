#pragma once

#include "engine/scene/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

/// Shows one of several options; a click unfolds the list of all below it, each row as large as the control.
class Dropdown : public Selectable {
public:
    static void Describe(Type<Dropdown>& type);

    /// The index of the chosen option.
    int Value() const { return value_; }
    /// Clamped to the options. A change raises `onValueChanged`.
    void SetValue(int index);
    bool IsOpen() const { return static_cast<bool>(list_); }

    void OnPointerClick(const PointerEvent& event) override;
    void LateUpdate() override;
    void OnDisable() override;

    std::vector<std::string> options;
    /// Shows the chosen option, and lends the rows its look.
    Ref<Text> caption;
    Color listColor = Color::White();
    /// Bound methods may take the index.
    SceneEvent onValueChanged;

private:
    void Open();
    void AddRow(int index);
    void Close();

    int value_ = 0;
    Ref<SceneObject> list_;
};

}  // namespace engine
