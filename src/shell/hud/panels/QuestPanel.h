#pragma once

#include "shell/hud/panels/HudButtonPanel.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

class MoneyController;

/// The pink clipboard button that opens the quest window. The tutorial waits until it is ready
/// for interaction (its show done) and opens its hole around the button's mask.
class QuestPanel : public HudButtonPanel {
    STAGE_COMPONENT(QuestPanel)

public:
    static Core::Ref<QuestPanel> Instance();

    Core::Ref<BaseButton> QuestButton() const { return _questButton; }

    template <class O, class M>
    void AddClickListener(O* owner, M method) {
        if (_questButton) _questButton->AddClickListener(owner, method);
    }
    template <class O, class M>
    void RemoveClickListener(O* owner, M method) {
        if (_questButton) _questButton->RemoveClickListener(owner, method);
    }
    /// Clicks the quest button as a tap would (the test machine).
    void ClickTM();

    void Bind(Core::Fields& fields) override;

protected:
    void PerformInit() override;
    void PerformBeforeHide() override;
    void PerformDispose() override;

private:
    Core::Ref<BaseButton> _questButton;
    Core::Ref<MoneyController> _moneyController;
};

}  // namespace Quorlin::Game
