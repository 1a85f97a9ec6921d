#pragma once

#include "items/InteractableItem.h"

namespace game {

class ModuleMonologue;

/// Says its text at every tap, without states, counting or saving.
class SimpleTextItem : public InteractableItem {
public:
    static void Describe(Type<SimpleTextItem>& type);

    /// Takes the text module beside it unless told, and derives a collider.
    void OnLoaded() override;
    using InteractableItem::Click;
    void Click() override;

    Ref<ModuleMonologue> moduleMonologue;
};

}  // namespace game
