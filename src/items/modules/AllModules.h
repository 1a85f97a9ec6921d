#pragma once

// For the few files that deal with every kind of module.
#include "items/modules/ModuleAchievment.h"
#include "items/modules/ModuleActiveCollider.h"
#include "items/modules/ModuleAnimation.h"
#include "items/modules/ModuleCondition.h"
#include "items/modules/ModuleGeneral.h"
#include "items/modules/ModuleHandleTile.h"
#include "items/modules/ModuleInteraction.h"
#include "items/modules/ModuleInventoryReceiver.h"
#include "items/modules/ModuleMonologue.h"
#include "items/modules/ModuleSoundEffect.h"
#include "items/modules/ModuleToggle.h"
#include "items/modules/ModuleTween.h"
#include "items/modules/ModuleZoom.h"
