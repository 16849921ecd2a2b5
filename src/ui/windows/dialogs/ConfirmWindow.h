#pragma once

#include <string>

#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Image;
}

namespace Quorlin::Game {

/// A two-button question: cancel and confirm. A close request counts as cancel.
class ConfirmWindow : public Window {
    STAGE_COMPONENT(ConfirmWindow)

public:
    /// The last loaded confirmation window, from its Load until it starts closing.
    static Core::Ref<ConfirmWindow> CurrentInstance();

    /// `isSwapButtonColors` shows confirm in the cancel colour and the other way round, for
    /// this opening only.
    void Load(const std::string& title, const std::string& description, const std::string& cancelLabel,
              const std::string& confirmLabel, Core::Callback<void()> cancelClick, Core::Callback<void()> confirmClick,
              bool closedByHiderClick, bool skipIsConfirm, bool isSwapButtonColors);

    void OnCloseTriggered() override;
    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    void OnDestroy() override;

protected:
    void ReloadContent() override;
    void AttachListeners() override;
    void DetachListeners() override;
    void ClearOnDestroy(bool restart) override;

private:
    /// Shows each button in the other's colour, or both in their own.
    void SwapButtonColors(bool swapped);
    void OnClick_CancelBtn(Core::Ref<BaseButton> button);
    void OnClick_ConfirmBtn(Core::Ref<BaseButton> button);
    void OnSkipWidgetSkip();
    void HandleOnClosing(Core::Ref<BaseWindow> window);
    /// Closes and answers once per showing.
    void Answer(bool confirm);

    Core::Ref<Stage::Text> _description;
    Core::Ref<BaseButton> _cancelBtn;
    Core::Ref<BaseButton> _confirmBtn;
    Core::Ref<Stage::Image> _cancelImage;
    Core::Ref<Stage::Image> _confirmImage;
    Core::Callback<void()> _onCancelClick;
    Core::Callback<void()> _onConfirmClick;
    bool _skipIsConfirm = false;
    std::string _cancelSprite;  // the template's sprites, read at the first Load
    std::string _confirmSprite;
    bool _spritesRead = false;
    bool _answered = false;
    /// OnSkipWidgetSkip is registered with the skip registry.
    bool _skipHandlerAdded = false;
};

}  // namespace Quorlin::Game
