#pragma once

#include "Player.h"
#include "Script.h"

/// The words a script can use; docs/formats/playthroughs.md lists them. Each file here adds its own from ON_STARTUP.
namespace autoplay {

using Verb = std::function<void(Player&, const Step&)>;
/// Answers `expect WORD ...`; it is given the line from WORD on.
using Fact = std::function<bool(const Step&)>;

void AddVerb(const std::string& word, Verb verb);
void AddFact(const std::string& word, Fact fact);
void Perform(Player& player, const Step& step);
bool Holds(const Step& fact);

}  // namespace autoplay
