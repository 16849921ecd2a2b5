#pragma once

#include <string>

#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Image;
}

namespace Quorlin::Game {

/// A one-button alert: title, description, an OK button and an optional picture.
class AlertWindow : public Window {
    STAGE_COMPONENT(AlertWindow)

public:
    /// The alert stays on screen after OK; each OK only runs `okClick` (the web session alert).
    bool ShowAfterClose = false;

    /// An empty description keeps the last one; an empty sprite keeps the picture.
    void Load(const std::string& title, const std::string& description, const std::string& okLabel,
              Core::Callback<void()> okClick, const std::string& pictureSprite, bool closeByHiderClick,
              Core::Callback<void()> onClose, bool closeByTriggered);

    void Bind(Core::Fields& fields) override;

protected:
    virtual void AfterLoad() {}
    virtual void OnClick_OkBtn(Core::Ref<BaseButton> button);
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnClose(Core::Ref<BaseWindow> window);

    Core::Ref<Stage::Text> _description;
    Core::Ref<BaseButton> _okBtn;
    Core::Ref<Stage::Image> _picture;
    Core::Callback<void()> _onOkClick;
    Core::Callback<void()> _onClose;
};

}  // namespace Quorlin::Game
