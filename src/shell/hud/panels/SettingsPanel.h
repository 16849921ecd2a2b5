/*
 * Wraps one bound button so that other code can listen for its clicks without holding the button
 * itself.
 */
#pragma once

#include "ui/panels/Panel.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

/// The HUD's round settings button.
class SettingsPanel : public Panel {
    STAGE_COMPONENT(SettingsPanel)

public:
    // Before Bind has filled the button, adding or removing a listener does nothing and reports
    // nothing.
    template <class O, class M>
    void AddClickListener(O* owner, M method) {
        if (_settingsButton) _settingsButton->AddClickListener(owner, method);
    }
    template <class O, class M>
    void RemoveClickListener(O* owner, M method) {
        if (_settingsButton) _settingsButton->RemoveClickListener(owner, method);
    }

    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<BaseButton> _settingsButton;
};

}  // namespace Quorlin::Game
