#pragma once

#include <string>

#include "devtools/hud/core/HUDWidget.h"

namespace Quorlin::Stage {
class InputField;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {
class BaseButton;
}

namespace Quorlin::Game::HUDDebug {

/// Switches the game server's host (production, development) and the content library's version
/// (a hack version started from a chosen first version), and in an emergency drops both and wipes
/// the game's data folder.
class LibraryWidget : public HUDWidget {
    STAGE_COMPONENT(LibraryWidget)

public:
    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;
    void Bind(Core::Fields& fields) override;

    void UpdateButtons();
    void OnProdHackBtnClick(Core::Ref<BaseButton> button);
    void OnDevHackBtnClick(Core::Ref<BaseButton> button);
    void OnApplyHackBtnClick(Core::Ref<BaseButton> button);
    void OnRemoveHackBtnClick(Core::Ref<BaseButton> button);
    void OnEmergencyResetBtnClick(Core::Ref<BaseButton> button);
    void OnCancelBtnClick(Core::Ref<BaseButton> button);

    /// Empties the game's own data folder: nothing outside it, no link inside it followed.
    static void ClearPersistentData();

private:
    void SetDebugHost(const std::string& host);
    void DropDebugHost();
    void ShowHost();
    void OnFieldChanged(const std::string& text);

    Core::Ref<Stage::InputField> _initLibraryInputField;
    Core::Ref<Stage::InputField> _libraryInputField;
    Core::Ref<Stage::Text> _currentHostLabel;
    Core::Ref<BaseButton> _prodBtn;
    Core::Ref<BaseButton> _devBtn;
    Core::Ref<BaseButton> _applyHackBtn;
    Core::Ref<BaseButton> _removeHackBtn;
    Core::Ref<BaseButton> _cancelBtn;
    Core::Ref<BaseButton> _emergencyResetBtn;
    std::string _currentHackedInitLibver;
    std::string _currentHackedLibver;
};

}  // namespace Quorlin::Game::HUDDebug
