#pragma once

#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

/// A plain button that clicks with the standard sound: information, arrows, settings and
/// language entries, the bank link.
class DummyButton : public BaseButton {
    STAGE_COMPONENT(DummyButton)

protected:
    void PerformOnClick() override;
};

}  // namespace Quorlin::Game
