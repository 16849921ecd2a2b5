#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Image;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BoostLibItem;

/// Offers to use an owned boost (or to buy one when none is owned); answers whether it was
/// taken. Kept ready; no opener shows it.
class BoostUseWindow : public Window {
    STAGE_COMPONENT(BoostUseWindow)

public:
    void Load(Core::Shared<BoostLibItem> boost, Core::Callback<void(bool)> callback);
    bool Taken() const { return _taken; }
    void Bind(Core::Fields& fields) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnAcceptClick(Core::Ref<BaseButton> button);
    void OnClosedWindow(Core::Ref<BaseWindow> window);

    Core::Ref<Stage::Image> _boostImage;
    Core::Ref<Stage::Text> _description;
    Core::Ref<Stage::Text> _boostDescription;
    Core::Ref<BaseButton> _acceptButton;
    Core::Shared<BoostLibItem> _boost;
    Core::Callback<void(bool)> _callback;
    bool _taken = false;
};

}  // namespace Quorlin::Game
