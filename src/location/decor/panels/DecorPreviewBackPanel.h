#pragma once

#include "base/Ref.h"
#include "ui/panels/BottomSidePanel.h"

namespace Quorlin::Game {

class IconButton;

/// The back button of a decor preview; the preview state listens to it.
class DecorPreviewBackPanel : public BottomSidePanel {
    STAGE_COMPONENT(DecorPreviewBackPanel)
public:
    Core::Ref<IconButton> Btn;

    void Bind(Core::Fields& fields) override;
};

}  // namespace Quorlin::Game
