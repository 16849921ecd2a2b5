#pragma once

#include "base/Ref.h"
#include "ui/panels/BottomSidePanel.h"

namespace Quorlin::Game {

class IconButton;

/// A bottom panel with one confirm button.
class ConfirmPanel : public BottomSidePanel {
    STAGE_COMPONENT(ConfirmPanel)
public:
    Core::Ref<IconButton> Btn;

    void Bind(Core::Fields& fields) override;
};

}  // namespace Quorlin::Game
