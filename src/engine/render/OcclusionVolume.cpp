/*
 * Keeps an occlusion field for the models below an object and builds it anew when they change.
 * Refresh collects the occluders and fingerprints them; on a change StartBuild hands them to an
 * OcclusionJob held in next_. UseFor moves next_ to current_ and returns its field with one weight
 * per sheet, so that a fade needs new weights but no new build. Loaded volumes wait in a shared
 * queue, from which PrepareNext starts one when no job is waiting.
 */
#include "engine/render/OcclusionVolume.h"

#include <deque>

#include "engine/base/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Roster.h"
#include "engine/render/frame/Fingerprint.h"
#include "engine/render/frame/OcclusionJob.h"
#include "engine/render/frame/View.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr double kSettlingTime = 1.5;

/// A fading sheet changes in so many steps, so that a slow fade does not mix the volume anew in every frame.
constexpr int kWeightSteps = 15;

std::deque<Ref<OcclusionVolume>> unprepared;

/// Models fade and are culled together when they share a layer and a material.
std::pair<int, std::string> SheetOf(const MeshRenderer& renderer) {
    const std::string& material = renderer.SharedMaterial()->name;
    // Glowing models go with the lit ones, and so share their sheet and its weight.
    return {renderer.Object().Layer(), material == Model::kGlow ? Model::kLit : material};
}

}  // namespace

REGISTER_COMPONENT(OcclusionVolume);

void OcclusionVolume::Describe(Type<OcclusionVolume>& type) {
    type.Base<Component>();
}

void OcclusionVolume::OnLoaded() {
    if (!Renderer::IsInitialised()) return;
    std::erase(unprepared, nullptr);
    unprepared.emplace_back(this);
}

void OcclusionVolume::OnEnable() {
    Roster<OcclusionVolume>::Join(this);
}

void OcclusionVolume::OnDisable() {
    Roster<OcclusionVolume>::Leave(this);
    // Poses seen after the next enabling are new again and count as at rest at once.
    motions_.clear();
}

void OcclusionVolume::PrepareNext() {
    if (unprepared.empty() || OcclusionJob::AnyWaiting()) return;
    const Ref<OcclusionVolume> volume = unprepared.front();
    unprepared.pop_front();
    if (volume && !volume->current_.job) volume->Refresh(/*hurried=*/false);
}

std::shared_ptr<const OcclusionUse> OcclusionVolume::UseFor(LayerMask seen, bool hurried) {
    // A finished build has to be taken before Refresh, whose StartBuild throws next_ away.
    if (next_.job && next_.job->IsDone()) current_ = std::exchange(next_, {});
    Refresh(hurried);
    // An unfinished build is taken only for a caller in no hurry or when there is nothing older to
    // show.
    if (next_.job && (!hurried || !current_.job)) current_ = std::exchange(next_, {});
    if (!current_.job) return nullptr;

    auto use = std::make_shared<OcclusionUse>(OcclusionUse{current_.job->Field(), {}, Object().LocalToWorld()});
    for (const Ref<MeshRenderer> sample : current_.samples) {
        const float strength = !sample ? 1 : seen.Contains(sample->Object().Layer()) ? sample->MaterialOpacity() : 0;
        // Opacity 0.4 gives step 6 of 15, and so 102 of 255.
        use->weights.push_back(RoundToInt(Clamp01(strength) * kWeightSteps) * 255 / kWeightSteps);
    }
    return use;
}

void OcclusionVolume::Collect(const SceneObject& object, const Mat4& toVolume, std::vector<Occluder>& occluders) const {
    auto* renderer = object.Get<MeshRenderer>();
    if (renderer && renderer->IsEnabled() && renderer->occludes && !renderer->LocalBounds().IsEmpty() &&
        renderer->SharedMaterial()->blend == Material::Blend::Opaque) {
        occluders.push_back({renderer, toVolume});
    }
    for (const SceneObject* child : object.Children()) {
        if (child->IsActiveSelf() && !child->Get<OcclusionVolume>()) {
            // Poses are relative to the volume's own object, so moving that object as a whole
            // causes no new build.
            Collect(*child, toVolume * child->Local().Matrix(), occluders);
        }
    }
}

bool OcclusionVolume::IsAtRest(const Occluder& occluder) {
    Motion& motion = motions_.try_emplace(occluder.renderer->Id(), Motion{occluder.toVolume}).first->second;
    // Each change of pose restarts the wait: a model moved at 10 s counts as at rest from 11.5 s.
    // Until then a hurried Refresh leaves it out.
    if (motion.pose != occluder.toVolume) motion = {occluder.toVolume, Time::UnscaledNow() + kSettlingTime};
    return Time::UnscaledNow() >= motion.restsFrom;
}

void OcclusionVolume::Refresh(bool hurried) {
    std::vector<Occluder> occluders;
    Collect(Object(), Mat4(1), occluders);
    if (hurried) std::erase_if(occluders, [this](const Occluder& occluder) { return !IsAtRest(occluder); });

    Fingerprint fingerprint;
    for (const auto& [renderer, toVolume] : occluders) {
        const auto [layer, material] = SheetOf(*renderer);
        fingerprint.Add(renderer->Id(), renderer->GetModel().get(), toVolume, layer).AddAll(material);
    }
    if (std::exchange(fingerprint_, fingerprint.Value()) != fingerprint.Value()) StartBuild(occluders);
}

void OcclusionVolume::StartBuild(const std::vector<Occluder>& occluders) {
    next_ = {};
    if (occluders.empty()) {
        current_ = {};
        return;
    }
    std::map<std::pair<int, std::string>, std::size_t> sheets;
    std::vector<OcclusionField::Source> sources;
    for (const auto& [renderer, toVolume] : occluders) {
        // sheets.size() is read before the insertion, so a new sheet gets the next free index, the
        // same as its place in samples; the weights in UseFor depend on that match.
        const auto [sheet, isNew] = sheets.try_emplace(SheetOf(*renderer), sheets.size());
        if (isNew) next_.samples.emplace_back(renderer);
        sources.push_back({renderer->GetModel(), toVolume, sheet->second});
    }
    next_.job = OcclusionJob::Start(std::move(sources));
}

}  // namespace engine
