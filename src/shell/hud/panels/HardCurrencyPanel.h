#pragma once

#include <cstdint>

#include "ui/panels/Panel.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {

class MoneyController;

/// The HUD's hard-currency counter with its "+" button. It shows the displayed amount, which
/// follows the landing of flying icons; it starts following changes once its show is done.
class HardCurrencyPanel : public Panel {
    STAGE_COMPONENT(HardCurrencyPanel)

public:
    /// Where hard-currency flights land and start.
    Core::Ref<Stage::Node> HUDReceiver() const { return _hudReceiver; }
    template <class O, class M>
    void AddClickListener(O* owner, M method) {
        if (_addCurrencyButton) _addCurrencyButton->AddClickListener(owner, method);
    }
    template <class O, class M>
    void RemoveClickListener(O* owner, M method) {
        if (_addCurrencyButton) _addCurrencyButton->RemoveClickListener(owner, method);
    }
    /// Counts the shown number up to the real amount over `duration` seconds; a newer count
    /// silences the steps of an older one.
    void UpdateCountForDuration(float duration);

    void Bind(Core::Fields& fields) override;

protected:
    void PerformInit() override;
    void PerformBeforeShow() override;
    void PerformAfterShow() override;
    void PerformAfterHide() override;
    void PerformDispose() override;

private:
    void UpdateCount();
    void Unsubscribe();

    Core::Ref<Stage::Text> _currencyCountText;
    Core::Ref<BaseButton> _addCurrencyButton;
    Core::Ref<Stage::Node> _hudReceiver;
    Core::Ref<MoneyController> _moneyController;
    std::int32_t _currentFxId = 0;
};

}  // namespace Quorlin::Game
