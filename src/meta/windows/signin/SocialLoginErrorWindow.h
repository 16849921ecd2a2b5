#pragma once

#include "base/Callback.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {

class BaseButton;

/// The notice that a sign-in failed; its callback runs as it has closed.
class SocialLoginErrorWindow : public Window {
    STAGE_COMPONENT(SocialLoginErrorWindow)

public:
    void Load(Core::Callback<void()> callback);
    void Bind(Core::Fields& fields) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnOkClick(Core::Ref<BaseButton> button);
    void OnClose(Core::Ref<BaseWindow> window);

    Core::Ref<Stage::Text> _description;
    Core::Ref<BaseButton> _okButton;
    Core::Callback<void()> _callback;
};

}  // namespace Quorlin::Game
