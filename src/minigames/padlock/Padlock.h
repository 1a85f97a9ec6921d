#pragma once

#include "items/ItemTypes.h"
#include "items/closeups/LayoutItem.h"

namespace game {

class GenericTween;
class PadlockDial;
class PadlockItem;

/// A padlock with four number wheels, held up in the viewer. When the wheels show its code it opens, the viewer
/// closes, and its world padlock takes the state `masterItemConditionOnSuccess` and plays it.
class Padlock : public LayoutItem {
public:
    static constexpr int kDials = 4;

    static void Describe(Type<Padlock>& type);

    void Validate(AssetReport& report) const override;
    /// Unless they are listed, the dials are those below it.
    void OnLoaded() override;
    void SetMasterItem(Ref<Item> item) override;
    void Activate() override;
    void Deactivate() override;

    /// After each animated step of a wheel.
    virtual void ChangedDial();
    virtual void TweenEnd();
    /// Shows on the world padlock what the wheels show.
    void SetMasterDials();
    bool IsUnlocked() const;
    /// From the moment the wheels first showed the code; the wheels no longer turn.
    bool IsOpened() const { return _opened; }

    /// Lifts the shackle.
    Ref<GenericTween> tween;
    std::vector<Ref<PadlockDial>> dials;
    Condition masterItemConditionOnSuccess = Condition::SUCCESS;
    std::vector<int> code;
    Ref<PadlockItem> padlockItem;

protected:
    /// Once, as it opens.
    virtual void Opened() {}

private:
    bool _opened = false;
};

}  // namespace game
