#pragma once

#include <optional>
#include <string>

#include "ui/windows/Window.h"

namespace Quorlin::Game {

enum class EAdsPlace;

/// Tells the player that no rewarded advert can be shown now.
class NoAdsWindow : public Window {
    STAGE_COMPONENT(NoAdsWindow)

public:
    /// Logs the missing advert for the place (or `logPlaceOverride`); `onClose` runs once when it has closed.
    void Load(EAdsPlace place, const std::optional<std::string>& logPlaceOverride, Core::Callback<void()> onClose);
    void Bind(Core::Fields& fields) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnClick_OkBtn(Core::Ref<BaseButton> /*button*/) { Close(); }
    void OnClosedWindow(Core::Ref<BaseWindow> window);

    Core::Ref<Stage::Text> _description;
    Core::Ref<BaseButton> _okBtn;
    float _verticalYPosition = 0;
    float _horizontalYPosition = 0;
    Core::Callback<void()> _onClose;
};

}  // namespace Quorlin::Game
