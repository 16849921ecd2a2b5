#pragma once

#include "devtools/hud/core/HUDWidget.h"

namespace Quorlin::Game {
class BaseButton;
}

namespace Quorlin::Game::HUDDebug {

/// A widget of one change: apply carries it out through the game's controllers and closes the
/// widget and the overlay's menu, cancel closes the widget. What the change needs and cannot
/// find (no player, no pass) it leaves alone, and the widget closes all the same.
class ActionWidget : public HUDWidget {
public:
    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;
    void Bind(Core::Fields& fields) override;

protected:
    virtual void Perform() = 0;

private:
    void OnApply(Core::Ref<BaseButton> button);
    void OnClose(Core::Ref<BaseButton> button);

    Core::Ref<BaseButton> _applyBtn;
    Core::Ref<BaseButton> _cancelBtn;
};

}  // namespace Quorlin::Game::HUDDebug
