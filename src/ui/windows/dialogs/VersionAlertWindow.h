#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class HorizontalLayoutGroup;
class InputField;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

struct InitControlData;
namespace Save {
class PlayerData;
}

/// The count of a currency in a save document, found by its id; 0 when the save lacks it.
std::int32_t SavedCurrencyCount(const Save::PlayerData& data, std::int32_t currencyId);

/// Confirms the choice of a save version: it shows that save's level and currencies and
/// accepts the choice only when the player types one of the server's confirmation words.
class VersionAlertWindow : public Window {
    STAGE_COMPONENT(VersionAlertWindow)

public:
    static constexpr std::int32_t SoftCurrencyId = 1;
    static constexpr std::int32_t HardCurrencyId = 2;

    /// `callback(true)` once a typed word is accepted, `callback(false)` on cancel.
    void Load(const InitControlData* responseControl, const Core::Shared<Save::PlayerData>& playerData,
              Core::Callback<void(bool)> callback);
    /// True when the text equals one of the words, ignoring letter case.
    bool Validate(const std::string& text) const;

    void Bind(Core::Fields& fields) override;

protected:
    void BeginShow() override;
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnEndEdit(const std::string& text) { (void)Validate(text); }
    void OnConfirmBtnClick(Core::Ref<BaseButton> button);
    void OnCancelBtnClick(Core::Ref<BaseButton> button);

    Core::Ref<Stage::Text> _title;
    Core::Ref<Stage::Text> _confirmLabel;
    Core::Ref<Stage::Text> _lvlCount;
    Core::Ref<Stage::Text> _hardCount;
    Core::Ref<Stage::Text> _softCount;
    Core::Ref<Stage::Text> _okLabel;
    Core::Ref<Stage::HorizontalLayoutGroup> _dataLayout;
    Core::Ref<Stage::InputField> _inputField;
    Core::Ref<BaseButton> _cancelBtn;
    Core::Ref<BaseButton> _confirmBtn;
    std::vector<std::string> _confirmationDictionary;
    Core::Callback<void(bool)> _callback;
};

}  // namespace Quorlin::Game
