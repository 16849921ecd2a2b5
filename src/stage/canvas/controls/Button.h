#pragma once

#include <string>

#include "base/Event.h"
#include "stage/canvas/controls/Selectable.h"

namespace Quorlin::Stage {

/// A control that raises OnClick when a press is released over it while it is interactable,
/// playing its click sound first.
class Button : public Selectable, public PointerClickHandler {
    STAGE_COMPONENT(Button)

public:
    Core::Event<> OnClick;

    /// Clicks as a tap would (drivers, keyboard shortcuts); nothing when not interactable.
    void Press();
    void OnPointerClick(PointerEventData& event) override;

    /// The sound a click plays ("kit/click"); empty for none.
    const std::string& ClickSound() const { return _clickSound; }
    void SetClickSound(std::string name) { _clickSound = std::move(name); }

    /// Template fields: those of Selectable, and clickSound.
    void Bind(Core::Fields& fields) override;

private:
    void PlayClickSound();

    std::string _clickSound;
};

}  // namespace Quorlin::Stage
