#pragma once

#include <cstdint>

#include "ui/windows/dialogs/RetryAlertWindow.h"

namespace Quorlin::Game {

/// The browser build's alert over a level that lost its connection: its button closes it while
/// retries are left; once closed it switches the HUD's input off and runs `okClick`.
class WebLevelAlertWindow : public RetryAlertWindow {
    STAGE_COMPONENT(WebLevelAlertWindow)

public:
    void Load(Core::Callback<void()> okClick, std::int32_t retryCount);

protected:
    void OnClick_OkBtn(Core::Ref<BaseButton> button) override;
    void OnAlertClosed() override;

private:
    Core::Callback<void()> _okClick;
};

}  // namespace Quorlin::Game
