#pragma once

#include <string>

#include "ui/widgets/buttons/TwoStateButton.h"

namespace Quorlin::Stage {
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// A two-state switch that shows one of two icon objects (the sound, music and notification
/// switches of the settings). A click flips the state before the listeners hear it.
class IconChangeButton : public TwoStateButton {
    STAGE_COMPONENT(IconChangeButton)

public:
    /// Shows the "true" icon when enabled, the "false" one otherwise.
    void SetState(bool enabled) override;

    void Bind(Core::Fields& fields) override;

private:
    void UpdateIcons();

    Core::Ref<Stage::Node> _iconFalse;
    Core::Ref<Stage::Node> _iconTrue;
};

}  // namespace Quorlin::Game
