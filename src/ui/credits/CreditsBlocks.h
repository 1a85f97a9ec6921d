#pragma once

#include "ui/credits/CreditsMenu.h"

namespace game {

/// The contents of version.dat in the data folder.
struct VersionData {
    static void Describe(Type<VersionData>& type);

    std::string Version;
    std::string BuildNumber;
};

/// A piece of the credits.
class CreditsMenu::Block {
public:
    virtual ~Block() = default;
    virtual void Append(SceneObject& parent, const BlocksPrefabs& prefabs) const = 0;
};

/// The text between two placeholders.
class CreditsMenu::TextBlock : public Block {
public:
    explicit TextBlock(std::string content = {}) : text(std::move(content)) {}

    void Append(SceneObject& parent, const BlocksPrefabs& prefabs) const override;
    /// Cuts at the first occurrence; false when there is none.
    bool TrySplit(std::string_view placeholder, TextBlock& before, TextBlock& after) const;

    std::string text;
};

/// One of the logos.
class CreditsMenu::LogoBlock : public Block {
public:
    using Logo = Ref<SceneObject> BlocksPrefabs::*;

    explicit LogoBlock(Logo which) : logo(which) {}

    void Append(SceneObject& parent, const BlocksPrefabs& prefabs) const override;

    Logo logo;
};

/// The line with the version and the build number.
class CreditsMenu::VersionNumberBlock : public Block {
public:
    /// `versionFile` is the text of version.dat; a malformed one counts as missing.
    static std::string Line(const std::optional<std::string>& versionFile);

    void Append(SceneObject& parent, const BlocksPrefabs& prefabs) const override;
};

/// Stands for a social-media handle; the game has none to show.
class CreditsMenu::SocialHandleBlock : public Block {
public:
    void Append(SceneObject&, const BlocksPrefabs&) const override {}
};

}  // namespace game
