/*
 * Runs three models that deal with hidden slides: the one taped in the file, the file's inventory
 * model and the pill box. A click on the file or the box puts a slide in the inventory and
 * subscribes to the object viewer, and the bar is peeked when the viewer hides. The file's two
 * models share the saved flag takenFileDia, which keeps a taken slide from showing again. The pill
 * box swaps its own inventory item for the slide and keeps no flag here.
 */
#include "content/hospital/SlideLayouts.h"

#include "core/audio/AudioManager.h"
#include "core/save/CurrentSave.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "items/inventory/Inventory.h"
#include "items/viewer/ObjectViewer.h"
#include "ui/UIManager.h"

namespace game {

namespace {

// Shared by both clicks, so that either slide enters the inventory with the same options: no item
// id to zoom, and a save requested.
void AddWithoutZoom(int id) {
    UIManager::Instance()->inventory->Add(id, /*itemToZoomOnDragId=*/-1, /*doSave=*/true);
}

/// Peeks the inventory bar once the viewer has gone, and stops listening.
template <class Layout>
void PeekWhenHidden(Layout& layout, ShowHideEvent event) {
    // Other viewer events leave the subscription in place, so it lasts until the first hide.
    if (event != ShowHideEvent::OnHide) return;
    UIManager& ui = *UIManager::Instance();
    ui.objectViewer->HandleEvent.Remove(&layout, &Layout::OnObjectViewerEvent);
    ui.inventory->Peak();
}

}  // namespace

REGISTER_COMPONENT(FiledWithDiaLayout);
REGISTER_COMPONENT(FileWithDiaInventoryLayout);
REGISTER_COMPONENT(HospitalPillsLayout);

void FiledWithDiaLayout::Describe(Type<FiledWithDiaLayout>& type) {
    using Self = FiledWithDiaLayout;
    type.Base<InputBehaviour>()
        .Field("DiaInventoryId", &Self::DiaInventoryId)
        .Field("ClickableParticle", &Self::ClickableParticle)
        .Field("Tape", &Self::Tape);
}

void FiledWithDiaLayout::OnStart() {
    _meshRenderer = Object().Get<MeshRenderer>();
    _collider = Object().Get<Collider>();
    // With the slide already taken, the collider goes off along with the visible parts, so an
    // empty file offers nothing to click.
    ShowSlide(!HospitalSave().takenFileDia);
}

// Each part is optional; a missing one is skipped and the others still switch.
void FiledWithDiaLayout::ShowSlide(bool shown) {
    if (ClickableParticle) ClickableParticle->SetActive(shown);
    if (_meshRenderer) _meshRenderer->SetEnabled(shown);
    if (_collider) _collider->SetEnabled(shown);
    if (Tape) Tape->SetEnabled(shown);
}

void FiledWithDiaLayout::HandleClick() {
    // One click is enough: a second one while the viewer closes would add the slide again.
    if (didClick) return;
    didClick = true;
    ShowSlide(false);
    // Set before the add below, which asks for a save, so that a save written at that point holds
    // the flag too.
    HospitalSave().takenFileDia = true;
    AddWithoutZoom(DiaInventoryId);
    UIManager& ui = *UIManager::Instance();
    // Subscribe before closing, or a hide event raised during the close would be missed.
    ui.objectViewer->HandleEvent.Add(this, &FiledWithDiaLayout::OnObjectViewerEvent);
    ui.CloseCurrentOverlay();
}

void FiledWithDiaLayout::OnObjectViewerEvent(ShowHideEvent event) {
    PeekWhenHidden(*this, event);
}

// Checked on each enable rather than once at the start, so a model that was made before the slide
// was taken is right the next time it appears.
void FileWithDiaInventoryLayout::OnEnable() {
    if (!_meshRemderer) _meshRemderer = Object().Get<MeshRenderer>();
    if (_meshRemderer) _meshRemderer->SetEnabled(!HospitalSave().takenFileDia);
}

void HospitalPillsLayout::Describe(Type<HospitalPillsLayout>& type) {
    using Self = HospitalPillsLayout;
    type.Base<InputBehaviour>()
        .Field("PillsInventoryId", &Self::PillsInventoryId)
        .Field("DiaInventoryId", &Self::DiaInventoryId)
        .Field("Animator", &Self::Animator)
        .Field("ClickableParticle", &Self::ClickableParticle);
}

// Unlike the file, the box leaves the viewer open, so the player can watch the lid. The peek waits
// until the viewer is closed by other means.
void HospitalPillsLayout::HandleClick() {
    if (didClick) return;
    didClick = true;
    UIManager& ui = *UIManager::Instance();
    AddWithoutZoom(DiaInventoryId);
    ui.inventory->Remove(PillsInventoryId);
    ui.objectViewer->HandleEvent.Add(this, &HospitalPillsLayout::OnObjectViewerEvent);
    if (ClickableParticle) ClickableParticle->SetActive(false);
    if (Animator) Animator->SetTrigger("mainTrigger");
    // The sound comes three seconds after the click, while the slide is in the inventory at once.
    // The callback captures nothing, so it doesn't depend on this layout.
    Delay(kRewardDelay, [] { AudioManager::Instance()->PlayRewardSound(); });
}

void HospitalPillsLayout::OnObjectViewerEvent(ShowHideEvent event) {
    PeekWhenHidden(*this, event);
}

}  // namespace game
