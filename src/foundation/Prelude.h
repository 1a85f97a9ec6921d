#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/scene/SceneEvent.h"
#include "engine/scene/SceneSingleton.h"

/// The game speaks the engine's vocabulary without a prefix.
namespace game {
using namespace engine;
}
