#pragma once

#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {

class BaseButton;

/// The request to delete the account: the game deletes nothing itself, the confirmation writes
/// to support.
class DeleteAccountWindow : public Window {
    STAGE_COMPONENT(DeleteAccountWindow)

public:
    void Load();
    void Bind(Core::Fields& fields) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnConfirmClick(Core::Ref<BaseButton> button);
    void OnCancelClick(Core::Ref<BaseButton> button);

    Core::Ref<Stage::Text> _description;
    Core::Ref<BaseButton> _confirmButton;
    Core::Ref<BaseButton> _cancelButton;
};

}  // namespace Quorlin::Game
