#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Base of a manager that comes with the first scene and lives for the whole run.
template <class T>
class RunLongManager : public Component, public SceneSingleton<T> {
protected:
    /// From OnCreate. The first one survives scene changes; a later copy destroys its object and is told false.
    bool ClaimForRun() {
        const bool isFirst = this->ClaimInstance();
        if (isFirst) {
            Object().KeepAcrossScenes();
        } else {
            Object().Destroy();
        }
        return isFirst;
    }
};

}  // namespace game
