#pragma once

#include "ui/menu/BaseMenu.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace game {

/// The credits: one localised text, cut into blocks of text and logos at its placeholders.
class CreditsMenu : public BaseMenu {
public:
    /// The objects that the blocks are copied from.
    struct BlocksPrefabs {
        static void Describe(Type<BlocksPrefabs>& type);

        Ref<SceneObject> TextBlockPrefab;
        Ref<SceneObject> QZLogoBlockPrefab;
        Ref<SceneObject> WindowLogoBlockPrefab;
        Ref<SceneObject> PictureLogoBlockPrefab;
        Ref<SceneObject> LettersLogoBlockPrefab;
        Ref<SceneObject> SoundLogoBlockPrefab;
        Ref<SceneObject> FilesLogoBlockPrefab;
        Ref<SceneObject> ToolsLogoBlockPrefab;
    };

    class Block;
    class TextBlock;
    class LogoBlock;
    class VersionNumberBlock;
    class SocialHandleBlock;
    using Blocks = std::vector<std::unique_ptr<Block>>;

    static void Describe(Type<CreditsMenu>& type);

    /// Every placeholder on a line of its own becomes a block, and so does the text around it, even when empty.
    static Blocks SplitIntoBlocks(const std::string& text);

    void OnEnable() override;
    void LocalizeText(const std::string& keyValue);

    std::string CreditsKeyValue;
    Ref<RectTransform> DragableContainer;
    Ref<SceneObject> creditsContainer;
    Ref<ScrollView> scrollRect;
    BlocksPrefabs prefabs;

private:
    /// Replaces the block at `index` by these three.
    static void AddBlock(Blocks& blocks, size_t index, TextBlock before, TextBlock after, std::unique_ptr<Block> block,
                         bool& anythingChanged);
};

}  // namespace game
