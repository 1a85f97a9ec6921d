/*
 * Turns each kind of credits block into scene objects by copying a prefab under the parent it is
 * given. The version block builds its line first and then appends it as an ordinary text block.
 */
#include "ui/credits/CreditsBlocks.h"

#include "engine/base/Assets.h"
#include "engine/scene/Application.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// The copy is switched on explicitly, so a prefab that is kept inactive still gives a visible
// block.
SceneObject& AppendCopy(const SceneObject& prefab, SceneObject& parent) {
    return prefab.Clone(&parent, [](SceneObject& copy) { copy.SetActive(true); });
}

}  // namespace

void VersionData::Describe(Type<VersionData>& type) {
    type.Field("Version", &VersionData::Version).Field("BuildNumber", &VersionData::BuildNumber);
}

void CreditsMenu::TextBlock::Append(SceneObject& parent, const BlocksPrefabs& prefabs) const {
    AppendCopy(*prefabs.TextBlockPrefab, parent).Require<Text>().SetContent(text);
}

// The placeholder itself goes into neither half: cutting "one#two" at "#" gives "one" and "two".
// Without a match, both outputs stay as they were.
bool CreditsMenu::TextBlock::TrySplit(std::string_view placeholder, TextBlock& before, TextBlock& after) const {
    const size_t at = text.find(placeholder);
    if (at == std::string::npos) return false;
    before.text = text.substr(0, at);
    after.text = text.substr(at + placeholder.size());
    return true;
}

void CreditsMenu::LogoBlock::Append(SceneObject& parent, const BlocksPrefabs& prefabs) const {
    AppendCopy(*(prefabs.*logo), parent);
}

std::string CreditsMenu::VersionNumberBlock::Line(const std::optional<std::string>& versionFile) {
    VersionData data;
    // The whole struct is replaced on failure, so nothing from a half-read file survives and the
    // build shows as 0. The version shown comes from the application, not from the file.
    if (!versionFile || !Json::Read(*versionFile, data)) data = {.BuildNumber = "0"};
    return fmt::format("v{} build {}", Application::Version(), data.BuildNumber);
}

void CreditsMenu::VersionNumberBlock::Append(SceneObject& parent, const BlocksPrefabs& prefabs) const {
    TextBlock(Line(Files::Read(Assets::DataFolder() / "version.dat"))).Append(parent, prefabs);
}

}  // namespace game
