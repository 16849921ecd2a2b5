#pragma once

#include "ui/panels/Panel.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

/// The HUD's round settings button.
class SettingsPanel : public Panel {
    STAGE_COMPONENT(SettingsPanel)

public:
    void AddClickListener(BaseButton::ClickListener listener) {
        if (_settingsButton) _settingsButton->AddClickListener(std::move(listener));
    }
    void RemoveClickListener(const Core::Object* owner) {
        if (_settingsButton) _settingsButton->RemoveClickListener(owner);
    }

    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<BaseButton> _settingsButton;
};

}  // namespace Quorlin::Game
