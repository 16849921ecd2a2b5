#pragma once

#include "devtools/hud/core/HUDWidget.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {
class BaseButton;
}

namespace Quorlin::Game::HUDDebug {

/// The heap the game holds, in megabytes of 1048576 bytes: read at opening, every 10 seconds and
/// on the refresh button.
class HeapWidget : public HUDWidget {
    STAGE_COMPONENT(HeapWidget)

public:
    static constexpr float RefreshSeconds = 10.f;
    static constexpr double BytesPerMegabyte = 1048576.0;

    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;
    void Bind(Core::Fields& fields) override;

private:
    void ShowHeap();
    void OnRefresh(Core::Ref<BaseButton> button);

    Core::Ref<Stage::Text> _heapText;
    Core::Ref<BaseButton> _refreshBtn;
    Stage::RoutineHandle _refreshLoop;
};

}  // namespace Quorlin::Game::HUDDebug
