#pragma once

#include "foundation/Prelude.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace game {

class Requirement;

/// Fades a group of interface elements out while one of the interaction rules holds.
class HiderBasedOnRequirement : public Component {
public:
    static void Describe(Type<HiderBasedOnRequirement>& type);

    void OnCreate() override;

    /// An interrupted fade takes only the time that the remaining alpha needs.
    void SetHidden(bool isHidden);
    void UpdateCanvasGroup(float alpha);

    Ref<CanvasGroup> canvasGroup;
    float timeToFadeIn = 0;
    float timeToFadeOut = 0;

protected:
    virtual Requirement& GetRequirement() = 0;
};

/// Follows the rule IsAllUIHidden.
class AllUIButtonsHider : public HiderBasedOnRequirement {
public:
    static void Describe(Type<AllUIButtonsHider>& type);

protected:
    Requirement& GetRequirement() override;
};

/// Follows the rule IsBottomRowUIHidden.
class BottomRowUIHider : public HiderBasedOnRequirement {
public:
    static void Describe(Type<BottomRowUIHider>& type);

protected:
    Requirement& GetRequirement() override;
};

}  // namespace game
