#pragma once

#include <string>

#include "ui/windows/Window.h"

namespace Quorlin::Game {

/// Tells the player that purchases are unavailable; every way of closing it runs its callback.
class IAPAlertWindow : public Window {
    STAGE_COMPONENT(IAPAlertWindow)

public:
    void Load(const std::string& place, Core::Callback<void()> callback);
    void Close() override;
    void Bind(Core::Fields& fields) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnOkBtnClick(Core::Ref<BaseButton> /*button*/) { Close(); }

    Core::Ref<Stage::Text> _subtitle;
    Core::Ref<BaseButton> _okBtn;
    Core::Callback<void()> _callback;
};

}  // namespace Quorlin::Game
