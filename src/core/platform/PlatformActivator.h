#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Keeps its object for some layouts only. Just the two mobile flags count.
class PlatformActivator : public Component {
public:
    static void Describe(Type<PlatformActivator>& type);
    void OnCreate() override { Object().SetActive(ShouldBeActive()); }

    bool ShouldBeActive() const;

    bool Desktop = true;
    bool MobilePortrait = false;
    bool MobileLandscape = false;
    bool Switch = false;
    bool Console = false;
    bool overrideInEditor = false;
    bool enabledInEditor = false;
};

}  // namespace game
