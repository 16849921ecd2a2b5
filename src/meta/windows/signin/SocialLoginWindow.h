#pragma once

#include <map>

#include "base/Callback.h"
#include "library/core/LocaleLibData.h"
#include "net/social/ESocialService.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {

class BaseButton;

/// The choice between the enabled sign-in services. Its one answer is the service whose login
/// was started, or None when it closes any other way.
class SocialLoginWindow : public Window {
    STAGE_COMPONENT(SocialLoginWindow)

public:
    void Load(Core::Callback<void(ESocialService)> onDone);
    void Close() override;
    void Bind(Core::Fields& fields) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnAppleClick(Core::Ref<BaseButton> button);
    void OnFacebookClick(Core::Ref<BaseButton> button);
    void StartLogin(ESocialService service);

    Core::Ref<BaseButton> _appleButton;
    Core::Ref<BaseButton> _facebookButton;
    Core::Ref<Stage::Text> _description;
    std::map<ESocialService, Core::Ref<BaseButton>> _loginButtons;
    LocaleLibData::WindowsLocale::SignIn _signInLocale;
    Core::Callback<void(ESocialService)> _onDone;
};

}  // namespace Quorlin::Game
