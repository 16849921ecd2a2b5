#pragma once

#include <string>

#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

/// "Take your items": a restored purchase, pending pass rewards or a server reward. Its
/// callback runs once per showing, however many close requests arrive.
class RestorePurchaseWindow : public Window {
    STAGE_COMPONENT(RestorePurchaseWindow)

public:
    void Load(const std::string& title, const std::string& text, Core::Callback<void()> callback);
    void Close() override;
    void Bind(Core::Fields& fields) override;

protected:
    void ReloadContent() override;
    void AttachListeners() override;
    void DetachListeners() override;
    void ClearOnDestroy(bool restart) override;

private:
    void OnClick_PickupBtn(Core::Ref<BaseButton> /*button*/) { Close(); }
    void ApplyOrientationSettings();

    Core::Ref<BaseButton> _pickupBtn;
    Core::Ref<Stage::Text> _description;
    bool _useOrientationSettings = false;
    float _verticalScale = 1;
    float _verticalTopOffset = 0;
    float _horizontalScale = 1;
    float _horizontalTopOffset = 0;
    Core::Ref<Stage::Node> _currencyItem;
    Core::Callback<void()> _callback;
    bool _isClose = false;
};

}  // namespace Quorlin::Game
