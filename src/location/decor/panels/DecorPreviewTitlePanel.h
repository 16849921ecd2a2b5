#pragma once

#include "base/Ref.h"
#include "ui/panels/BottomSidePanel.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {

/// The title over a decor preview; it shows `windows.battlepass.decorsPreviewTitle`.
class DecorPreviewTitlePanel : public BottomSidePanel {
    STAGE_COMPONENT(DecorPreviewTitlePanel)
public:
    static constexpr const char* TITLE_KEY = "windows.battlepass.decorsPreviewTitle";

    void Bind(Core::Fields& fields) override;
    void OnEnable() override;

private:
    Core::Ref<Stage::Text> _label;
    bool _titleSet = false;
};

}  // namespace Quorlin::Game
