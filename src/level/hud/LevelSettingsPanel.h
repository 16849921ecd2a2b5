#pragma once

#include "level/hud/LevelHudPanel.h"

namespace Quorlin::Game {

class IconButton;

/// The level HUD's settings button; the HUD hub opens the level settings window on its click.
class LevelSettingsPanel : public LevelHudPanel {
    STAGE_COMPONENT(LevelSettingsPanel)

public:
    static Core::Ref<LevelSettingsPanel> Instance();

    Core::Ref<IconButton> Button() const { return _button; }

    void Bind(Core::Fields& fields) override;

protected:
    void PerformInit() override;
    void PerformDispose() override;

private:
    Core::Ref<IconButton> _button;
};

}  // namespace Quorlin::Game
