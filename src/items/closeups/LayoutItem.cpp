/*
 * Connects a model with the object viewer and with the item it stands for. Click opens the pooled
 * viewer model, and the ChangeMasterState methods set the master item's condition and then refresh
 * the viewer's text from it.
 */
#include "items/closeups/LayoutItem.h"

#include "foundation/pools/SingleObjectByIntPool.h"
#include "items/Item.h"
#include "items/MeshObject.h"
#include "items/viewer/ObjectViewer.h"
#include "ui/UIManager.h"

namespace game {

REGISTER_COMPONENT(LayoutItem);

void LayoutItem::Describe(Type<LayoutItem>& description) {
    description.Base<InteractableItem>()
        .Field("meshObject", &LayoutItem::meshObject)
        .Field("manipulator", &LayoutItem::manipulator)
        .Field("pivot", &LayoutItem::pivot)
        .Field("autorotate", &LayoutItem::autorotate)
        .Field("controllerCanTurn", &LayoutItem::controllerCanTurn)
        .Field("limitToAxis", &LayoutItem::limitToAxis)
        .Field("rotateAxis", &LayoutItem::rotateAxis)
        .Field("boundingBoxSize", &LayoutItem::boundingBoxSize)
        .Field("boundingBoxOffset", &LayoutItem::boundingBoxOffset)
        .Field("canGrabAttention", &LayoutItem::canGrabAttention)
        .Method("ChangeMasterStateToSuccess", &LayoutItem::ChangeMasterStateToSuccess)
        .Method("ChangeMasterStateToDefault", &LayoutItem::ChangeMasterStateToDefault)
        .Method("ChangeMasterStateToFollowup", &LayoutItem::ChangeMasterStateToFollowup)
        .Method("UpdateText", &LayoutItem::UpdateText);
}

void LayoutItem::Click() {
    // If the pool has no model for refId, the click does nothing.
    if (const auto model = SingleObjectByIntPool::Instance()->GetObjectById<LayoutItem>(kViewerPool, refId))
        ShowObjectViewer(model);
}

void LayoutItem::ShowObjectViewer(Ref<LayoutItem> obj) {
    const auto viewer = UIManager::Instance()->objectViewer;
    // The model is handed over before the viewer opens.
    viewer->AddObject(obj);
    viewer->Show();
}

// The state is set before TriggerMods, so the item reacts in its new condition, and the viewer is
// closed by then. Without a master item nothing happens, even with trigger set.
void LayoutItem::ChangeMasterState(Condition condition, bool trigger) {
    const auto master = MasterItem();
    if (!master) return;
    master->SetState(condition);
    if (!trigger) return;
    UIManager::Instance()->objectViewer->HideImmediately();
    master->TriggerMods(/*triggeredFromOtherItem=*/false);
}

void LayoutItem::ChangeMasterStateToSuccess(bool trigger) {
    ChangeMasterState(Condition::SUCCESS, trigger);
    // Runs after the state change, so that the text is fetched for the new condition.
    UpdateText();
}

void LayoutItem::ChangeMasterStateToDefault(bool trigger) {
    ChangeMasterState(Condition::DEFAULT, trigger);
    UpdateText();
}

void LayoutItem::ChangeMasterStateToFollowup(bool trigger) {
    ChangeMasterState(Condition::FOLLOWUP, trigger);
    UpdateText();
}

void LayoutItem::UpdateText() {
    const auto master = MasterItem();
    // With no master item, or one without text, the viewer keeps the text it has.
    if (const auto text = master ? master->GetLocalization() : nullptr)
        UIManager::Instance()->objectViewer->UpdateText(text);
}

}  // namespace game
