#pragma once

#include <string>

#include "base/Event.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;
class ToggleSlideButton;

/// A labelled row with a sliding switch; its listeners hear the switch's new state.
class SettingGroup : public Stage::Component {
    STAGE_COMPONENT(SettingGroup)

public:
    bool isSettingToggled = false;

    /// Sets the label and the switch, sliding the knob to match.
    void SetSetting(const std::string& name, bool toggled);
    template <class O, class M>
    void AddListener(O* owner, M method) {
        _listener.Add(owner, method);
    }
    template <class O, class M>
    void RemoveListener(O* owner, M method) {
        _listener.Remove(owner, method);
    }

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;

private:
    void OnToggle(Core::Ref<BaseButton> button);

    Core::Event<> _listener;
    Core::Ref<ToggleSlideButton> _toggleButton;
    Core::Ref<Stage::Text> _label;
};

}  // namespace Quorlin::Game
