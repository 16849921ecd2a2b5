#pragma once

#include "base/Ref.h"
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
    float _verticalScale = 1;
    float _verticalYPosition = 0;
    float _horizontalScale = 1;
    float _horizontalYPosition = 0;
};

}  // namespace Quorlin::Game
