/*
 * Ties a slider from 0 to 1 to one sound parameter: Setup takes the handle and shows its value,
 * and later moves of the slider are written back through ValueChangeCheck.
 */
#include "devtools/SliderField.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(SliderField);

void SliderField::Describe(Type<SliderField>& type) {
    type.Base<Component>()
        .Field("label", &SliderField::label, Check::Required)
        .Field("slider", &SliderField::slider, Check::Required);
}

void SliderField::Setup(ParameterHandle handle) {
    parameter = std::move(handle);
    label->SetContent(parameter.name);
    slider->minValue = 0;
    slider->maxValue = 1;
    slider->SetValueWithoutNotify(parameter.Value());
    // Removed first, so that a second Setup does not leave two listeners.
    slider->onValueChanged.Remove(this, &SliderField::ValueChangeCheck);
    slider->onValueChanged.Add(this, &SliderField::ValueChangeCheck);
}

void SliderField::ValueChangeCheck() {
    parameter.SetValue(slider->Value());
}

}  // namespace game
