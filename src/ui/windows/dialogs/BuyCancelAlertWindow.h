#pragma once

#include "ui/windows/Window.h"

namespace Quorlin::Game {

/// Tells the player that a purchase did not go through.
class BuyCancelAlertWindow : public Window {
    STAGE_COMPONENT(BuyCancelAlertWindow)

public:
    void Load();
    void Bind(Core::Fields& fields) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnClick_AcceptBtn(Core::Ref<BaseButton> /*button*/) { Close(); }

    Core::Ref<BaseButton> _acceptButton;
    Core::Ref<Stage::Text> _description;
};

}  // namespace Quorlin::Game
