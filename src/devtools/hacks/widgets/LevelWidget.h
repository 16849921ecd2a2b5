#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "devtools/hud/core/HUDWidget.h"

namespace Quorlin::Stage {
class InputField;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {
class BaseButton;
}

namespace Quorlin::Game::HUDDebug {

/// Sets the level the player plays next (by order), starts any level (by id) without lives, and
/// on a level screen loses, wins the page or wins the round, with golden shells when typed.
class LevelWidget : public HUDWidget {
    STAGE_COMPONENT(LevelWidget)

public:
    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;
    void Bind(Core::Fields& fields) override;

    void OnSetLevelApply(Core::Ref<BaseButton> button);
    void OnStartLevelApply(Core::Ref<BaseButton> button);
    void OnClick_FailBtn(Core::Ref<BaseButton> button);
    void OnClick_WinPageBtn(Core::Ref<BaseButton> button);
    void OnClick_WinRoundBtn(Core::Ref<BaseButton> button);
    void OnWinGoldInputFieldEndEdit(const std::string& text);
    /// The place in the level sequence of the level record with that id, which the level start
    /// takes; none without such a record.
    static std::optional<int> OrderOfLevelId(std::int32_t id);
    /// None while the golden-shell field is empty, else its number.
    std::optional<int> GetWinGoldCount() const;

private:
    void OnClose(Core::Ref<BaseButton> button);

    Core::Ref<BaseButton> _applySetLevelBtn;
    Core::Ref<BaseButton> _applyStartLevelBtn;
    Core::Ref<BaseButton> _winLevelPageBtn;
    Core::Ref<BaseButton> _winLevelRoundBtn;
    Core::Ref<Stage::InputField> _winGoldInputField;
    Core::Ref<BaseButton> _loseLevelBtn;
    Core::Ref<BaseButton> _cancelBtn;
    Core::Ref<Stage::InputField> _inputSetLevelField;
    Core::Ref<Stage::InputField> _inputStartLevelField;
    Core::Ref<Stage::Node> _finishLevelPanel;
};

}  // namespace Quorlin::Game::HUDDebug
