#pragma once

#include "level/hud/LevelHudPanel.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {

/// The level HUD's title: "Level" and the number of the level being played.
class LevelTitlePanel : public LevelHudPanel {
    STAGE_COMPONENT(LevelTitlePanel)

public:
    static Core::Ref<LevelTitlePanel> Instance();

    void SetLevelNum(int levelNum);

    void Bind(Core::Fields& fields) override;

protected:
    void PerformInit() override;
    void PerformDispose() override;

private:
    Core::Ref<Stage::Text> _text;
};

}  // namespace Quorlin::Game
