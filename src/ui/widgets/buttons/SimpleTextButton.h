#pragma once

#include <string>

#include "ui/widgets/BaseButton.h"

namespace Quorlin::Stage {
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// The main button of most windows (buy, take, play, watch, continue): a label, optionally a
/// second label shown in the disabled look, and the standard click sound.
class SimpleTextButton : public BaseButton {
    STAGE_COMPONENT(SimpleTextButton)

public:
    /// Sets both labels to the text.
    void SetText(const std::string& text);
    Core::Ref<Stage::Text> TextLabel() const { return _textLabel; }

    void Bind(Core::Fields& fields) override;

protected:
    void PerformOnClick() override;

private:
    Core::Ref<Stage::Text> _textLabel;
    Core::Ref<Stage::Text> _textDisableLabel;
};

}  // namespace Quorlin::Game
