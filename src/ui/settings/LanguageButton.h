#pragma once

#include "core/localization/LanguageCode.h"
#include "foundation/Prelude.h"

namespace engine {
class Graphic;
class Text;
}  // namespace engine

namespace game {

class GeneralSettingsMenu;

/// Switches to one language, and shows whether that is the current one.
class LanguageButton : public Component {
public:
    static void Describe(Type<LanguageButton>& type);

    void OnEnable() override { RefreshState(); }

    void Init(LanguageCode lang);
    /// The button's press.
    void Set();
    void RefreshState();
    void Select() { SetSelected(true); }
    void Deselect() { SetSelected(false); }
    bool IsActiveLanguage() const;

    Ref<GeneralSettingsMenu> generalSettingsMenu;
    Ref<Text> ButtonText;
    Ref<Graphic> ButtonBackground;
    Color DefaultColor = Color::Black();
    Color SelectedColor = Color::White();
    LanguageCode language = LanguageCode::N;
    Ref<SceneObject> selectObj;
    bool Selected = false;

private:
    void SetSelected(bool selected);
};

}  // namespace game
