#pragma once

#include <string>

#include "ui/widgets/BaseButton.h"

namespace Quorlin::Stage {
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// The base of the two-state switches: a label and a state that a click flips before the
/// listeners hear it. How a state shows is each switch's own.
class TwoStateButton : public BaseButton {
public:
    virtual void SetState(bool enabled) = 0;
    bool State() const { return _enabled; }
    void SetLabel(const std::string& text);

    void Bind(Core::Fields& fields) override;

protected:
    void PerformOnClick() override;

    bool _enabled = false;

private:
    Core::Ref<Stage::Text> _label;
};

}  // namespace Quorlin::Game
