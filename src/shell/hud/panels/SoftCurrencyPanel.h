#pragma once

#include "base/Event.h"
#include "ui/panels/Panel.h"

namespace Quorlin::Stage {
class Button;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// The HUD's soft-currency counter. It shows the displayed amount while it is up; its button is
/// a plain engine button whose click takes parameterless listeners.
class SoftCurrencyPanel : public Panel {
    STAGE_COMPONENT(SoftCurrencyPanel)

public:
    /// Where soft-currency flights land and start.
    Core::Ref<Stage::Node> HUDReceiver() const { return _hudReceiver; }

    template <class O, class R, class C>
    void AddClickListener(O* owner, R (C::*method)()) {
        if (auto button = ClickEvent()) button->Add(owner, method);
    }
    template <class O, class R, class C>
    void RemoveClickListener(O* owner, R (C::*method)()) {
        if (auto button = ClickEvent()) button->Remove(owner, method);
    }

    void Bind(Core::Fields& fields) override;

protected:
    void PerformBeforeShow() override;
    void PerformAfterHide() override;
    void PerformDispose() override;

private:
    Core::Event<>* ClickEvent() const;
    void UpdateCount();
    void Unsubscribe();

    Core::Ref<Stage::Text> _currencyCountText;
    Core::Ref<Stage::Button> _addButton;
    Core::Ref<Stage::Node> _hudReceiver;
};

}  // namespace Quorlin::Game
