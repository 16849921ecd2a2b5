#pragma once

#include <vector>

#include "base/Event.h"
#include "stage/canvas/controls/Selectable.h"

namespace Quorlin::Stage {

class Graphic;
class ToggleGroup;

/// An on/off control; a tap flips it. Its graphic (a check mark) shows while it is on.
class Toggle : public Selectable, public PointerClickHandler {
    STAGE_COMPONENT(Toggle)

public:
    Core::Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    /// Sets the state; listeners hear it only when it changes and `notify` is set.
    void SetIsOn(bool on, bool notify = true);
    Ref<ToggleGroup> Group() const { return _group; }
    void SetGroup(Ref<ToggleGroup> group);
    Ref<Graphic> GetGraphic() const { return _graphic; }
    void SetGraphic(Ref<Graphic> graphic);

    void OnPointerClick(PointerEventData& event) override;
    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    void OnDestroy() override;

private:
    void ShowGraphic();

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    Ref<Graphic> _graphic;
};

/// Keeps at most one of its toggles on (exactly one unless switching off is allowed).
class ToggleGroup : public Component {
    STAGE_COMPONENT(ToggleGroup)

public:
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }
    /// The toggle that is on, if any.
    Ref<Toggle> ActiveToggle() const;
    bool AnyTogglesOn() const { return static_cast<bool>(ActiveToggle()); }
    void SetAllTogglesOff(bool notify = true);

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    /// Called by a toggle that went on: the others go off.
    void NotifyToggleOn(Toggle& toggle, bool notify);

    void Bind(Core::Fields& fields) override;

private:
    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace Quorlin::Stage
