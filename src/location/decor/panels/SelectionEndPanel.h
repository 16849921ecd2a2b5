#pragma once

#include "base/Ref.h"
#include "shell/hud/panels/OrientationLayout.h"
#include "ui/panels/BottomSidePanel.h"

namespace Quorlin::Game {

class IconButton;

/// The bottom button that ends a selection (the decorating view, a decor purchase, a dialogue's
/// skip); placed by orientation when the template asks for it.
class SelectionEndPanel : public BottomSidePanel {
    STAGE_COMPONENT(SelectionEndPanel)
public:
    Core::Ref<IconButton> Btn;

    void Bind(Core::Fields& fields) override;

protected:
    void PerformInit() override;

private:
    bool _useOrientationSettings = false;
    OrientationLayout _layout;  // anchored y and scale per orientation; x stays
};

}  // namespace Quorlin::Game
