#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/AssetChecks.h"
#include "engine/base/Assets.h"
#include "engine/scene/Frame.h"

namespace engine {

/// The shared assets of one folder. They last for the run, since the game changes them and expects that to hold.
template <class T, const char* kFolder>
class AssetCache {
public:
    /// `read` makes the asset from its document.
    template <class Reader>
    static std::shared_ptr<T> Get(const std::string& name, SourceLocation wantedAt, Reader read) {
        if (const auto found = assets_.find(name); found != assets_.end()) return found->second;
        return assets_[name] = read(Assets::Load(kFolder + ("/" + name), wantedAt));
    }

    /// From ON_STARTUP: empties the cache between runs, and has check-assets load every file of the folder.
    static void Register() {
        Frame::AddShutdown([] { assets_.clear(); });
        AssetChecks::Add([](AssetReport& report) {
            for (const std::string& asset : Assets::List(kFolder)) {
                report.Try([&] { T::Load(asset.substr(asset.find('/') + 1)); });
            }
        });
    }

private:
    static inline std::map<std::string, std::shared_ptr<T>> assets_;
};

}  // namespace engine
