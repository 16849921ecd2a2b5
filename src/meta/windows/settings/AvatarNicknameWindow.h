#pragma once

#include <string>

#include "base/Callback.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class InputField;
}

namespace Quorlin::Game {

class BaseButton;
class UIGrayscaleShader;

/// The nickname editor: a text field and an OK that takes any name but an empty one. Only its
/// buttons close it; the dimming layer does not.
class AvatarNicknameWindow : public Window {
    STAGE_COMPONENT(AvatarNicknameWindow)

public:
    /// `onClose` runs once the window has closed.
    void Load(Core::Callback<void()> onClose);
    void Bind(Core::Fields& fields) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    /// OK takes no taps and is fully grey while the name is empty.
    void UpdateOkButton(const std::string& text);
    void OnInputChanged(const std::string& text);
    void OnOkClick(Core::Ref<BaseButton> button);
    void OnClose(Core::Ref<BaseWindow> window);

    Core::Ref<Stage::InputField> _input;
    Core::Ref<BaseButton> _okButton;
    Core::Ref<UIGrayscaleShader> _okGrey;
    Core::Callback<void()> _onClose;
};

}  // namespace Quorlin::Game
