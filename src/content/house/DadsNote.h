#pragma once

#include "items/closeups/LayoutItem.h"
#include "world/input/InputBehaviour.h"

namespace game {

/// Dad's note in the viewer. Closing it hands over the eyepiece, unless that was taken from the box first.
class DadsNoteLayout : public LayoutItem {
public:
    static void Describe(Type<DadsNoteLayout>& type);

    void Activate() override;
    void Deactivate() override;
    void OnObjectViewerEvent(ShowHideEvent event);

    int EyepieceInventoryID = 25109;
    Ref<SceneObject> Eyepiece;
};

/// The eyepiece on the note: a click closes the viewer, and so takes it.
class DadsNoteEyepieceLayout : public InputBehaviour {
public:
    static void Describe(Type<DadsNoteEyepieceLayout>& type) { type.Base<InputBehaviour>(); }

    void HandleClick() override;
};

}  // namespace game
