#pragma once

#include <string>

#include "ui/panels/Panel.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {

/// A small panel naming the level the level screen aims at ("Level 12", or "Level ?" without
/// one). The level HUD does not show it.
class LevelInfoPanel : public Panel {
    STAGE_COMPONENT(LevelInfoPanel)

public:
    /// What the label reads: the title, a space and the level's order, or "?" for no level.
    static std::string LabelText(const std::string& title, const int* order);

    const std::string& Title() const { return _title; }

    void Bind(Core::Fields& fields) override;

protected:
    void PerformInit() override;
    void PerformBeforeShow() override;

private:
    Core::Ref<Stage::Text> _label;
    std::string _title;
};

}  // namespace Quorlin::Game
