#pragma once

#include "engine/ui/RectTransform.h"
#include "foundation/Prelude.h"

namespace game {

/// A progress bar: sizes a mask along one axis.
class Bar : public Component {
public:
    static void Describe(Type<Bar>& type);

    void OnCreate() override;

    /// Scales the whole bar; the mask follows at the next value.
    void SetSize(float size);
    virtual float Current() const { return current; }
    /// Values outside 0..1 are ignored.
    virtual void SetCurrent(float value) { update(value); }
    void update(float value);
    /// Takes 1 / `speed` seconds.
    void tweenTo(float value, float speed, Action onComplete = {});
    void stop();

    Ref<RectTransform> mask;
    Ref<RectTransform> background;
    Ref<RectTransform> bar;
    RectAxis axis = RectAxis::Vertical;
    float min = 0;
    float max = 1;

private:
    float originalTotal = 0;
    float originalBackgroundSize = 0;
    float originalBarSize = 0;
    float total = 0;
    float current = 1;
};

}  // namespace game
