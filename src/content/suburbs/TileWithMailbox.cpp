/*
 * Collects figures in a mailbox and opens it when the wanted ones are all there. The placeholders
 * hold the ids during play and the save's record mirrors them: loading copies record to
 * placeholders, a drop copies them back, and a removal clears one entry. The drop that completes
 * the set marks the record, opens the mailbox, and starts a routine that fades the figures to
 * colour. Access to the record goes through Record(), which first fits it to the number of
 * placeholders.
 */
#include "content/suburbs/TileWithMailbox.h"

#include "content/suburbs/StreetsMailboxPlaceholderItem.h"
#include "core/audio/AudioManager.h"
#include "core/save/CurrentSave.h"
#include "engine/base/AssetChecks.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/helpers/Lists.h"
#include "items/modules/ModuleInventoryReceiver.h"
#include "world/InteractionManager.h"

namespace game {

namespace {

constexpr const char* kOpenSound = "event:/Suburbs/5A/Papier";
constexpr const char* kColorProperty = "_ColorTransparency";

}  // namespace

REGISTER_COMPONENT(TileWithMailbox);

void TileWithMailbox::Describe(Type<TileWithMailbox>& type) {
    type.Base<Tile>()
        .Field("MailboxIndex", &TileWithMailbox::MailboxIndex)
        .Field("figurePlaceholders", &TileWithMailbox::figurePlaceholders)
        .Field("correctInventoryIds", &TileWithMailbox::correctInventoryIds)
        .Field("RenderersToAffect", &TileWithMailbox::RenderersToAffect)
        .Field("mailbox", &TileWithMailbox::mailbox, Check::Required)
        .Field("FadeSpeed", &TileWithMailbox::FadeSpeed);
}

void TileWithMailbox::Validate(AssetReport& report) const {
    Tile::Validate(report);
    if (!IsIndexValid())
        report.Add(Source(), fmt::format("MailboxIndex must name one of the {} mailboxes", kMailboxes));
    // The lists must match in length, because CheckMailbox compares the count of correct figures
    // with the number of placeholders.
    if (figurePlaceholders.empty() || correctInventoryIds.size() != figurePlaceholders.size()) {
        report.Add(Source(), "a mailbox wants one figure for each of its placeholders");
    }
}

void TileWithMailbox::OnLoaded() {
    Tile::OnLoaded();
    // A list filled in by hand wins; otherwise it is gathered from the figures each placeholder's
    // receivers can show.
    if (!RenderersToAffect.empty()) return;
    for (const auto& placeholder : figurePlaceholders) {
        for (const auto& receiver : placeholder->Object().GetAll<ModuleInventoryReceiver>()) {
            for (const auto& figure : receiver->possibilities) {
                // Inactive children are included, or figures hidden at load would miss the colour.
                const auto renderers = figure->GetAllInChildren<MeshRenderer>(Inactive::Include);
                RenderersToAffect.insert(RenderersToAffect.end(), renderers.begin(), renderers.end());
            }
        }
    }
}

void TileWithMailbox::InitiateItems() {
    Tile::InitiateItems();
    LoadMailboxData();
}

void TileWithMailbox::ReadyBeforeArrival() {
    Tile::ReadyBeforeArrival();
    if (const MailboxData* record = Record(); record && record->IsCompleted) {
        // Also ends a fade that is still running, since its loop stops at 1.
        _transparency = 1;
        SetFigurineColor(1);
    }
}

MailboxData* TileWithMailbox::Record() {
    if (!IsIndexValid()) {
        Log::Warning("{}: mailbox index {} names no mailbox", Object().Name(), MailboxIndex);
        return nullptr;
    }
    std::vector<MailboxData>& mailboxes = SuburbsSave().MailboxData;
    // Only ever grows the list. The pointer returned below leads into this vector, so fetch it
    // anew for each use: a later resize could leave an old one dangling.
    if (std::ssize(mailboxes) < kMailboxes) mailboxes.resize(kMailboxes);
    MailboxData& record = mailboxes[MailboxIndex];
    // A save made with another number of placeholders keeps what fits, and whether it was completed.
    record.AddedFigurineIds.resize(figurePlaceholders.size(), 0);
    return &record;
}

void TileWithMailbox::LoadMailboxData() {
    MailboxData* record = Record();
    if (!record) return;
    for (size_t i = 0; i < figurePlaceholders.size(); ++i) {
        // Record() has sized the ids to the placeholders, so one index serves both.
        figurePlaceholders[i]->inventoryRefId = record->AddedFigurineIds[i];
    }
    SetFigurineColor(record->IsCompleted ? 1 : 0);
}

void TileWithMailbox::ClearPlaceholder(const StreetsMailboxPlaceholderItem& placeholder) {
    MailboxData* record = Record();
    if (!record) return;
    const int index = IndexOf(figurePlaceholders, Ref(&placeholder));
    // A placeholder that is not in this mailbox's list changes nothing.
    if (index >= 0) record->AddedFigurineIds[index] = 0;
}

int TileWithMailbox::CountHeld(const std::vector<int>& wanted) const {
    std::vector<int> counted;
    for (const auto& placeholder : figurePlaceholders) {
        const int held = placeholder->inventoryRefId;
        // Skips empty places, unwanted figures and repeats. With {3, 5} wanted and 3, 3 and 0
        // held, the count is 1.
        if (held != 0 && Contains(wanted, held) && !Contains(counted, held)) counted.push_back(held);
    }
    return static_cast<int>(counted.size());
}

void TileWithMailbox::WriteHeld(MailboxData& record) const {
    for (size_t i = 0; i < figurePlaceholders.size(); ++i) {
        // Needs a record that came from Record(); a shorter one would be written past its end.
        record.AddedFigurineIds[i] = figurePlaceholders[i]->inventoryRefId;
    }
}

void TileWithMailbox::CheckMailbox(int /*lastPlaced*/, bool /*fromTile*/) {
    MailboxData* record = Record();
    if (!record) return;
    // Comes before the test for completion, so that figures moved in a completed mailbox are saved
    // too.
    WriteHeld(*record);
    // The order of the figures does not matter, only that each is there. With three places wanting
    // 7, 8 and 9, holding 9, 7 and 8 opens it; 7, 8 and 8 counts 2 and does not.
    if (record->IsCompleted || CountHeld(correctInventoryIds) < std::ssize(figurePlaceholders)) return;

    // Set once and never cleared here, so the opening and its sounds do not repeat on later drops.
    record->IsCompleted = true;
    // The state precedes the interaction, which then meets a mailbox already in SUCCESS.
    mailbox->SetState(Condition::SUCCESS);
    // As if from a close-up, so that the tile turns to the side from which it opens instead of refusing.
    InteractionManager::Instance()->Interact(mailbox, /*fromTile=*/false);
    AudioManager::Instance()->PlayOneshot(kOpenSound);
    AudioManager::Instance()->PlayRewardSound();
    StartRoutine(TurnFigurinesToColor());
}

void TileWithMailbox::SetFigurineColor(float colorPercentage) {
    // Made on first use and shared by all the renderers from then on.
    if (!_propBlock) _propBlock = std::make_shared<MaterialProperties>();
    // The last step of a fade may overshoot; 1.02 is written as 1.
    _propBlock->SetFloat(kColorProperty, std::clamp(colorPercentage, 0.0f, 1.0f));
    for (const auto& renderer : RenderersToAffect) {
        if (renderer) renderer->SetPropertyBlock(*_propBlock);
    }
}

float TileWithMailbox::FigurineColor() const {
    // Until a colour has been set there is no block, and the figures count as grey.
    return _propBlock ? _propBlock->GetFloat(kColorProperty) : 0;
}

Routine TileWithMailbox::TurnFigurinesToColor() {
    while (_transparency < 1) {
        // Scaled by the frame time, so the length does not hang on the frame rate: a FadeSpeed of
        // 1 takes about one second, 0.5 about two.
        _transparency += FadeSpeed * Time::Delta();
        SetFigurineColor(_transparency);
        co_await NextFrame();
    }
}

}  // namespace game
