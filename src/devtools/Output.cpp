/*
 * Keeps a list of lines and shows them through the text component on its own object. Adding a line
 * redraws the whole list, whether the console is visible or hidden.
 */
#include "devtools/Output.h"

#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(Output);

void Output::Describe(Type<Output>& type) {
    type.Base<Component>()
        .Method("Show", &Output::Show)
        .Method("Hide", &Output::Hide)
        .Method("Toggle", &Output::Toggle)
        .Method("clear", &Output::clear)
        .Method("Refresh", &Output::Refresh);
}

void Output::OnCreate() {
    ClaimInstance();
    // The text must sit on this same object, and it is fetched before anything can be added.
    text = &Object().Require<Text>();
    Hide();
}

void Output::Add(std::string line) {
    lines.push_back(std::move(line));
    DisplayLines();
}

void Output::DisplayLines() {
    // Rebuilt from all lines each time, so the cost of an `Add` grows until `clear` empties the
    // list.
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    text->SetContent(std::move(all));
}

}  // namespace game
