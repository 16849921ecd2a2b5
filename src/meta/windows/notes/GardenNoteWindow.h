#pragma once

#include "ui/windows/Window.h"

namespace Quorlin::Game {

/// A note from the garden: a line of text and a button that closes it.
class GardenNoteWindow : public Window {
    STAGE_COMPONENT(GardenNoteWindow)

public:
    void Load(Core::Callback<void()> callback);
    void Bind(Core::Fields& fields) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnOkBtnClick(Core::Ref<BaseButton> /*button*/) { Close(); }
    void OnClosedWindow(Core::Ref<BaseWindow> window);

    Core::Ref<Stage::Text> _subtitle;
    Core::Ref<BaseButton> _okBtn;
    Core::Callback<void()> _callback;
};

}  // namespace Quorlin::Game
