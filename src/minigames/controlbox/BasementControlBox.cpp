/*
 * Runs a row of lamps that lever presses light from first to last, and judges the row once it is
 * full. Open resets the lamps and dresses the box for a lit or dark basement; OnFaderComplete then
 * hands it to the player, shows the balloon first, or finishes a solved box that had not yet told
 * its item. UpdateLights takes the presses, and the right row leads after a short delay to
 * CloseAfterComplete. The solved flag lives in the save, while the lamps and their count start
 * afresh at each opening.
 */
#include "minigames/controlbox/BasementControlBox.h"

#include "core/audio/AudioManager.h"
#include "core/save/CurrentSave.h"
#include "engine/base/AssetChecks.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "items/Item.h"
#include "minigames/shared/Rewards.h"

namespace game {

namespace {

constexpr float kCloseDelay = 0.5f;
constexpr float kGlowAlpha = 0.2f;
const Color kGrey(0.5f, 0.5f, 0.5f, 1);

}  // namespace

REGISTER_COMPONENT(BasementControlBox);

void BasementControlBox::ControlBoxLight::Describe(Type<ControlBoxLight>& type) {
    type.Field("LampRenderer", &ControlBoxLight::LampRenderer, Check::Required)
        .Field("GlowRenderer", &ControlBoxLight::GlowRenderer, Check::Required)
        .Field("CorrectColorIndex", &ControlBoxLight::CorrectColorIndex);
}

void BasementControlBox::Describe(Type<BasementControlBox>& type) {
    type.Base<NarratedMinigame>()
        .Field("SwatchGrayscaled", &BasementControlBox::SwatchGrayscaled, Check::Required)
        .Field("InstructionsGrey", &BasementControlBox::InstructionsGrey, Check::Required)
        .Field("InstructionsColor", &BasementControlBox::InstructionsColor, Check::Required)
        .Field("Lights", &BasementControlBox::Lights)
        .Field("PossibleColors", &BasementControlBox::PossibleColors)
        .Field("BackgroundRenderer", &BasementControlBox::BackgroundRenderer, Check::Required)
        .Field("DarkBackgroundColor", &BasementControlBox::DarkBackgroundColor)
        .Field("LitBackgroundColor", &BasementControlBox::LitBackgroundColor)
        .Field("TextRef", &BasementControlBox::TextRef, Check::TextKey)
        .Field("ClickablesUnderCursor", &BasementControlBox::ClickablesUnderCursor)
        .Field("placement", &BasementControlBox::placement)
        .Method("UpdateLights", &BasementControlBox::UpdateLights)
        .Method("CloseAfterComplete", &BasementControlBox::CloseAfterComplete)
        .Method("OnTileMonologueClose", &BasementControlBox::OnTileMonologueClose);
}

// The other methods rely on both conditions. _lightColorIndexes has kLamps places and is indexed
// by lamp, so a sixth lamp would make at() throw. A lamp with a valid colour also proves that
// PossibleColors is not empty, which DarkenLamps needs for its colour 0.
void BasementControlBox::Validate(AssetReport& report) const {
    const bool fits = std::ssize(Lights) == kLamps && std::ranges::all_of(Lights, [&](const ControlBoxLight& lamp) {
                          return lamp.CorrectColorIndex >= 0 && lamp.CorrectColorIndex < std::ssize(PossibleColors);
                      });
    if (!fits) report.Add(Source(), "the box needs five lamps, each with one of its colours");
}

void BasementControlBox::OnStart() {
    placement.ApplyTo(*frontCamera);
}

void BasementControlBox::Open() {
    // Levers stay dead through the opening fade, until SetInputBlocked(false) is called from
    // OnTileMonologueClose or ForceClose.
    _isInteractable = false;
    _currentLightIndex = 0;
    _lightColorIndexes = {};
    DarkenLamps();

    const bool isLit = ApartmentsSave().IsBasementLightOn;
    const auto swatch = SwatchGrayscaled->OwnMaterial();
    swatch->SetColor(isLit ? Color::White() : kGrey);
    swatch->SetFloat("_Grayness", isLit ? 0 : 1);
    InstructionsColor->SetActive(isLit);
    InstructionsGrey->SetActive(!isLit);
    BackgroundRenderer->OwnMaterial()->SetColor(isLit ? LitBackgroundColor : DarkBackgroundColor);
    // The base opening comes last, so the lamps and background are already set when the fade
    // begins.
    FadeInMinigame::Open();
}

void BasementControlBox::OnFaderComplete() {
    const bool isLit = ApartmentsSave().IsBasementLightOn;
    if (isLit) SetPostProcessing(true);
    DrawBalloonsInFront();
    Reveal();
    // In this case the levers stay blocked, since nothing here calls SetInputBlocked(false).
    if (ApartmentsSave().SolvedBasementPuzzle && parentItem && parentItem->State() != Condition::SUCCESS) {
        // Left in the moment between the solving and its close: the box finishes what it began.
        AllowClosing();
        Delay(kCloseDelay, Bind(this, &BasementControlBox::CloseAfterComplete));
    } else if (isLit || TextRef.empty()) {
        OnTileMonologueClose();
    } else {
        // _hasSeenMonologue is not asked here, so the text comes back at each opening in the dark
        // until the puzzle is solved.
        ShowBalloon(TextRef);
    }
}

void BasementControlBox::UpdateLights(int colorIndex) {
    // A solved box refuses further presses, so the delayed close cannot be scheduled twice from
    // here.
    if (!_isInteractable || ApartmentsSave().SolvedBasementPuzzle) return;
    if (colorIndex < 0 || colorIndex >= std::ssize(PossibleColors))
        return Log::Error("No lever has colour {}", colorIndex);
    // A wrong row stays lit until the next press. After five presses the index is 5, so the sixth
    // darkens all the lamps, sets the index to 0 and lights the first lamp anew.
    if (_currentLightIndex >= std::ssize(Lights)) ResetLights();

    _lightColorIndexes.at(_currentLightIndex) = colorIndex;
    Light(Lights.at(_currentLightIndex), PossibleColors.at(colorIndex));
    // The index moves on before the comparison. With five lamps, presses one to four return here,
    // and the fifth makes it 5 and has the answer checked.
    if (++_currentLightIndex != std::ssize(Lights) || !IsCorrectAnswer()) return;

    // The save is written before the half-second delay. If the player leaves in between, the next
    // OnFaderComplete finds the box solved and its item not yet at SUCCESS, and finishes the job.
    ApartmentsSave().SolvedBasementPuzzle = true;
    AudioManager::Instance()->PlayRewardSound();
    Delay(kCloseDelay, Bind(this, &BasementControlBox::CloseAfterComplete));
    Rewards::CheckClues(ApartmentsSave().IsBasementLightOn);
}

void BasementControlBox::ResetLights() {
    // Back to how each opening shows them, not to the first lever's colour.
    DarkenLamps();
    _currentLightIndex = 0;
}

// The position counts as well as the colour: with the answer 1, 2, 3, 1, 2 the row 2, 1, 3, 1, 2
// fails at the first lamp. The lamps must all have been lit in this row, or old indexes would be
// compared.
bool BasementControlBox::IsCorrectAnswer() const {
    for (int lamp = 0; lamp < std::ssize(Lights); ++lamp) {
        if (_lightColorIndexes.at(lamp) != Lights[lamp].CorrectColorIndex) return false;
    }
    return true;
}

void BasementControlBox::CloseAfterComplete() {
    Close();
    if (!parentItem) return;
    // This state is what OnFaderComplete looks for, so once it is set a later opening does not run
    // the completion again.
    parentItem->SetState(Condition::SUCCESS);
    parentItem->TriggeredClick();
}

// This changes the look alone. The callers reset _currentLightIndex themselves, and colours left
// in _lightColorIndexes do no harm because a new row overwrites them before it is judged.
void BasementControlBox::DarkenLamps() {
    for (ControlBoxLight& lamp : Lights) {
        const auto material = lamp.LampRenderer->OwnMaterial();
        material->SetColor(kGrey);
        material->SetKeyword("_EMISSION", false);
        // With an alpha of 0 the glow is invisible, so colour 0 serves merely as a base for the
        // alpha.
        lamp.GlowRenderer->OwnMaterial()->SetColor(PossibleColors.at(0).WithAlpha(0));
    }
}

void BasementControlBox::Light(ControlBoxLight& lamp, Color color) {
    // Undoes what DarkenLamps did to the lamp: the emission keyword comes back on, and the
    // emission takes the lamp's own colour.
    const auto material = lamp.LampRenderer->OwnMaterial();
    material->SetColor(color);
    material->SetKeyword("_EMISSION", true);
    material->SetColor("_EmissionColor", color);
    lamp.GlowRenderer->OwnMaterial()->SetColor(color.WithAlpha(kGlowAlpha));
}

}  // namespace game
