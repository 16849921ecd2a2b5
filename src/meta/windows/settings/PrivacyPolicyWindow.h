#pragma once

#include <string_view>

#include "base/Callback.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {

class BaseButton;

/// The privacy-policy consent the loading screen asks for before the first play: the policy's
/// page in the browser and an accept button, which is the only way out. Neither the close
/// button, the back key nor the dimming layer closes it.
class PrivacyPolicyWindow : public Window {
    STAGE_COMPONENT(PrivacyPolicyWindow)

public:
    /// The build setting that holds the policy's web address.
    static constexpr std::string_view PrivacyPolicyUrlKey = "privacyPolicyUrl";
    /// Opens the policy's page in the system browser (also the settings window's privacy button).
    static void OpenPrivacyPolicyPage();

    /// `onClose` runs once the window has closed, `onAcceptBtn` as the player accepts.
    void Load(bool closeByHiderClick, Core::Callback<void()> onClose, Core::Callback<void()> onAcceptBtn);
    void OnCloseTriggered() override {}
    void Bind(Core::Fields& fields) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnPrivacyClick(Core::Ref<BaseButton> button);
    void OnAcceptClick(Core::Ref<BaseButton> button);
    void OnClose(Core::Ref<BaseWindow> window);

    Core::Ref<Stage::Text> _description;
    Core::Ref<BaseButton> _privacyButton;
    Core::Ref<BaseButton> _acceptButton;
    Core::Callback<void()> _onClose;
    Core::Callback<void()> _onAcceptBtn;
};

}  // namespace Quorlin::Game
