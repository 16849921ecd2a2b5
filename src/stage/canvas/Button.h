#pragma once

#include "base/Event.h"
#include "stage/canvas/Selectable.h"

namespace Quorlin::Stage {

/// A control that raises OnClick when a press is released over it while it is interactable.
class Button : public Selectable, public PointerClickHandler {
    STAGE_COMPONENT(Button)

public:
    Core::Event<> OnClick;

    /// Clicks as a tap would (drivers, keyboard shortcuts); nothing when not interactable.
    void Press();
    void OnPointerClick(PointerEventData& event) override;
};

}  // namespace Quorlin::Stage
