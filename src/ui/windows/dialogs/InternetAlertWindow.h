#pragma once

#include "ui/windows/Window.h"

namespace Quorlin::Game {

/// Tells the player that the game needs a connection; its callback runs when it has closed.
class InternetAlertWindow : public Window {
    STAGE_COMPONENT(InternetAlertWindow)

public:
    void Load(Core::Callback<void()> callback);
    void Bind(Core::Fields& fields) override;

protected:
    void ReloadContent() override;
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnOkBtnClick(Core::Ref<BaseButton> /*button*/) { Close(); }
    void OnClosedWindow(Core::Ref<BaseWindow> window);

    Core::Ref<Stage::Text> _subtitle;
    Core::Ref<BaseButton> _okBtn;
    Core::Callback<void()> _callback;
};

}  // namespace Quorlin::Game
