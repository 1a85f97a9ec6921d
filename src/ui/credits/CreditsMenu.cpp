/*
 * Builds the credits each time the menu is enabled: it looks up the localised text, cuts it at the
 * placeholders and appends the blocks to the container in order. A placeholder table links each
 * marker to the prefab its block copies. Splitting touches no scene object, so the blocks are
 * complete before the first is appended.
 */
#include "ui/credits/CreditsMenu.h"

#include "core/localization/Language.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "ui/credits/CreditsBlocks.h"

namespace game {

namespace {

using Prefabs = CreditsMenu::BlocksPrefabs;

struct Placeholder {
    std::string_view text;
    /// Null for the version line.
    CreditsMenu::LogoBlock::Logo logo;

    // A null member pointer is what marks the version line; any other entry makes a logo block
    // that copies the prefab it points to.
    std::unique_ptr<CreditsMenu::Block> MakeBlock() const {
        if (logo) return std::make_unique<CreditsMenu::LogoBlock>(logo);
        return std::make_unique<CreditsMenu::VersionNumberBlock>();
    }
};

// The line breaks on both sides belong to the marker and are cut out with it. Two markers in a row
// therefore need an empty line between them, as one line break cannot serve both.
constexpr Placeholder kPlaceholders[] = {
    {"\n{{WINDOW_LOGO}}\n", &Prefabs::WindowLogoBlockPrefab},
    {"\n{{QZ_LOGO}}\n", &Prefabs::QZLogoBlockPrefab},
    {"\n{{PICTURE_LOGO}}\n", &Prefabs::PictureLogoBlockPrefab},
    {"\n{{LETTERS_LOGO}}\n", &Prefabs::LettersLogoBlockPrefab},
    {"\n{{SOUND_LOGO}}\n", &Prefabs::SoundLogoBlockPrefab},
    {"\n{{FILES_LOGO}}\n", &Prefabs::FilesLogoBlockPrefab},
    {"\n{{TOOLS_LOGO}}\n", &Prefabs::ToolsLogoBlockPrefab},
    {"\n{{VERSION_NUMBER}}\n", nullptr},
};

}  // namespace

// Every prefab is required because the blocks dereference theirs without a check.
void CreditsMenu::BlocksPrefabs::Describe(Type<BlocksPrefabs>& type) {
    type.Field("TextBlockPrefab", &Prefabs::TextBlockPrefab, Check::Required)
        .Field("QZLogoBlockPrefab", &Prefabs::QZLogoBlockPrefab, Check::Required)
        .Field("WindowLogoBlockPrefab", &Prefabs::WindowLogoBlockPrefab, Check::Required)
        .Field("PictureLogoBlockPrefab", &Prefabs::PictureLogoBlockPrefab, Check::Required)
        .Field("LettersLogoBlockPrefab", &Prefabs::LettersLogoBlockPrefab, Check::Required)
        .Field("SoundLogoBlockPrefab", &Prefabs::SoundLogoBlockPrefab, Check::Required)
        .Field("FilesLogoBlockPrefab", &Prefabs::FilesLogoBlockPrefab, Check::Required)
        .Field("ToolsLogoBlockPrefab", &Prefabs::ToolsLogoBlockPrefab, Check::Required);
}

REGISTER_COMPONENT(CreditsMenu);

void CreditsMenu::Describe(Type<CreditsMenu>& type) {
    type.Base<BaseMenu>()
        .Field("CreditsKeyValue", &CreditsMenu::CreditsKeyValue, Check::TextKey)
        .Field("DragableContainer", &CreditsMenu::DragableContainer)
        .Field("creditsContainer", &CreditsMenu::creditsContainer, Check::Required)
        .Field("scrollRect", &CreditsMenu::scrollRect)
        .Field("prefabs", &CreditsMenu::prefabs);
}

void CreditsMenu::OnEnable() {
    LocalizeText(CreditsKeyValue);
    // Puts the container back at height 0, so that reopened credits do not start where they were
    // last dragged to; its sideways position is kept.
    if (DragableContainer) DragableContainer->SetAnchoredPosition({DragableContainer->AnchoredPosition().x, 0});
}

void CreditsMenu::LocalizeText(const std::string& keyValue) {
    if (keyValue.empty())
        return Log::Error("Please set the KeyValue that should be used for this Text ({})", Object().Name());
    // Leaving before the old blocks are removed keeps them on show when the key has no text.
    if (!Language::HasItem(keyValue)) return Log::Info("{}", keyValue);

    for (SceneObject* old : creditsContainer->Children()) {
        old->SetActive(false);
        old->Destroy();
    }
    for (const auto& block : SplitIntoBlocks(Language::Text(keyValue))) block->Append(*creditsContainer, prefabs);
}

CreditsMenu::Blocks CreditsMenu::SplitIntoBlocks(const std::string& text) {
    Blocks blocks;
    blocks.push_back(std::make_unique<TextBlock>(text));
    // The exchange reads the flag and clears it for the coming pass, so the loop ends after the
    // first pass that splits nothing. More passes are needed because markers are tried in table
    // order, not text order. If QZ_LOGO comes before WINDOW_LOGO in the text, the first pass cuts
    // at WINDOW_LOGO and leaves QZ_LOGO in the text before it, which the second pass cuts. The
    // third finds nothing, and five blocks remain.
    for (bool anythingChanged = true; std::exchange(anythingChanged, false);) {
        for (size_t index = 0; index < blocks.size(); ++index) {
            const auto* run = dynamic_cast<const TextBlock*>(blocks[index].get());
            // Logos and the version line are finished and are not searched again.
            if (!run) continue;
            for (const Placeholder& placeholder : kPlaceholders) {
                TextBlock before, after;
                if (!run->TrySplit(placeholder.text, before, after)) continue;
                AddBlock(blocks, index, std::move(before), std::move(after), placeholder.MakeBlock(), anythingChanged);
                // AddBlock has just destroyed the block that run points to, so run must not be
                // used again. The text after the marker now sits two places on and is still
                // reached in this pass.
                break;
            }
        }
    }
    return blocks;
}

void CreditsMenu::AddBlock(Blocks& blocks, size_t index, TextBlock before, TextBlock after,
                           std::unique_ptr<Block> block, bool& anythingChanged) {
    // The first text takes over the old slot, so only two blocks are inserted and the order stays
    // before, marker, after.
    blocks[index] = std::make_unique<TextBlock>(std::move(before));
    blocks.insert(blocks.begin() + index + 1, std::move(block));
    blocks.insert(blocks.begin() + index + 2, std::make_unique<TextBlock>(std::move(after)));
    anythingChanged = true;
}

}  // namespace game
