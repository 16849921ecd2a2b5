#include "stage/canvas/Button.h"

#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Stage {

STAGE_REGISTER(Button);

void Button::Press() {
    if (!IsInteractable()) return;
    // The handlers may destroy this button; keep it alive until the event has run.
    auto self = Ref<Button>(this).Lock();
    OnClick.Raise();
}

void Button::OnPointerClick(PointerEventData& event) {
    (void)event;
    Press();
}

}  // namespace Quorlin::Stage
