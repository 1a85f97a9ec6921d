#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// A console on the screen, for values that are to be watched while playing. It starts hidden.
class Output : public Component, public SceneSingleton<Output> {
public:
    static void Describe(Type<Output>& type);

    void OnCreate() override;

    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    void Toggle() { Object().SetActive(!Object().IsActiveSelf()); }

    /// The old lines stay on the screen until the next `Add` or `Refresh`.
    void clear() { lines.clear(); }
    void Add(const std::string& name, const std::string& value) { Add(name + ": " + value); }
    void Add(std::string line);
    void DisplayLines();
    void Refresh() { DisplayLines(); }

    Ref<Text> text;
    std::vector<std::string> lines;
};

}  // namespace game
