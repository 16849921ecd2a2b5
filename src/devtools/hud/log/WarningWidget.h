#pragma once

#include <string>

#include "devtools/hud/core/HUDWidget.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {
class BaseButton;
}

namespace Quorlin::Game::HUDDebug {

/// A plain warning panel with a text and a close button, for code that wants to tell a developer
/// something on screen.
class WarningWidget : public HUDWidget {
    STAGE_COMPONENT(WarningWidget)

public:
    void Initialize() override;
    void Draw() override {}
    void Bind(Core::Fields& fields) override;

    void SetText(const std::string& text);

private:
    void OnClose(Core::Ref<BaseButton> button);

    Core::Ref<Stage::Text> _warningText;
    Core::Ref<BaseButton> _closeBtn;
};

}  // namespace Quorlin::Game::HUDDebug
