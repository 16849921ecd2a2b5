#pragma once

#include <cstdint>

#include "devtools/hud/core/HUDWidget.h"

namespace Quorlin::Stage {
class InputField;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {
class BaseButton;
class BattlePass;
}  // namespace Quorlin::Game

namespace Quorlin::Game::HUDDebug {

/// Adds or takes the typed number of tickets of the regular battle pass; the count never goes
/// below 0, and a change that would overflow it is refused.
class BattlePassTicketsWidget : public HUDWidget {
    STAGE_COMPONENT(BattlePassTicketsWidget)

public:
    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;
    void Bind(Core::Fields& fields) override;

protected:
    /// The pass the widget changes, or none.
    virtual Core::Ref<BattlePass> Pass() const;

private:
    void OnApply(Core::Ref<BaseButton> button);
    void OnSubstract(Core::Ref<BaseButton> button);
    void OnCancel(Core::Ref<BaseButton> button);
    void ChangeTickets();

    Core::Ref<BaseButton> _applyBtn;
    Core::Ref<BaseButton> _cancelBtn;
    Core::Ref<BaseButton> _substractButton;
    Core::Ref<Stage::InputField> _ticketsInputField;
    Core::Ref<Stage::Text> _totalTicketsCount;
    /// 1 adds the typed number, -1 takes it.
    std::int32_t _multiply = 1;
};

/// The same for the short battle pass.
class BattlePassShortTicketsWidget : public BattlePassTicketsWidget {
    STAGE_COMPONENT(BattlePassShortTicketsWidget)

protected:
    Core::Ref<BattlePass> Pass() const override;
};

}  // namespace Quorlin::Game::HUDDebug
