// Loads every asset with the real loader and lists what is wrong.
#include <fmt/core.h>

#include "engine/base/AssetChecks.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneLoader.h"

using namespace engine;

namespace {

void CheckComponents(const Scene& scene, AssetReport& report) {
    // Goes by index and asks for the size each time, so roots that are added during the checks are
    // covered too.
    for (size_t i = 0; i < scene.Roots().size(); ++i) {
        for (const auto component : scene.Roots()[i]->GetAllInChildren<Component>(Inactive::Include)) {
            // One Try per component keeps its checks apart from the next one's. If CheckFields
            // throws, Validate is not reached.
            report.Try([&] {
                report.CheckFields(component->Info(), component->Address(), component->Source());
                component->Validate(report);
            });
        }
    }
}

}  // namespace

int main() {
    AssetReport report;
    const std::vector<std::string> assets = Assets::List("");
    // Finding nothing is itself a problem; otherwise a wrong root folder would pass with 0
    // problems.
    if (assets.empty()) report.Add({}, "no assets in " + Assets::Root().string());
    for (const std::string& asset : assets) report.Try([&] { Assets::LoadRaw(asset); });

    // The outer Try covers reading the catalogue, the inner one each scene.
    report.Try([&] {
        for (const SceneEntry& entry : Scenes::Catalogue()) report.Try([&] { Scenes::LoadDormant(entry); });
    });
    // Needs the scenes loaded above. Prefabs are checked separately, from a scene of their own.
    for (size_t i = 0; i < Scenes::Loaded().size(); ++i) CheckComponents(*Scenes::Loaded()[i], report);
    CheckComponents(SceneLoader::Prefabs(), report);
    AssetChecks::RunAll(report);
    Frame::Shutdown();

    for (const std::string& problem : report.Problems()) fmt::print("{}\n", problem);
    // Counted after shutdown, so errors logged there also fail the run. Logged errors join the
    // total without being listed above.
    const size_t problems = report.Problems().size() + Log::ErrorCount();
    fmt::print("{} assets checked, {} problems\n", assets.size(), problems);
    return problems == 0 ? 0 : 1;
}
