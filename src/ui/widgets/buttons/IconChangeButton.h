#pragma once

#include <string>

#include "ui/widgets/BaseButton.h"

namespace Quorlin::Stage {
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// A two-state switch that shows one of two icon objects (the sound, music and notification
/// switches of the settings). A click flips the state before the listeners hear it.
class IconChangeButton : public BaseButton {
    STAGE_COMPONENT(IconChangeButton)

public:
    /// Shows the "true" icon when enabled, the "false" one otherwise.
    void SetState(bool enabled);
    bool State() const { return _enabled; }
    void SetLabel(const std::string& text);

    void Bind(Core::Fields& fields) override;

protected:
    void PerformOnClick() override;

private:
    void UpdateIcons();

    bool _enabled = false;
    Core::Ref<Stage::Node> _iconFalse;
    Core::Ref<Stage::Node> _iconTrue;
    Core::Ref<Stage::Text> _label;
};

}  // namespace Quorlin::Game
