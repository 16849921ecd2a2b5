#pragma once

#include "base/Routine.h"
#include "devtools/hud/core/HUDWidget.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game::HUDDebug {

/// The memory the game uses over the device's whole memory, "812.4 MB/15989 Mb", every 10 seconds.
class MemoryWidget : public HUDWidget {
    STAGE_COMPONENT(MemoryWidget)

public:
    static constexpr float RefreshSeconds = 10.f;
    /// Bytes in a megabyte; the device reports both figures as text already.
    static constexpr int _mbDivider = 1048576;

    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;
    void Bind(Core::Fields& fields) override;

private:
    void ShowMemory();

    Core::WaitSeconds _waitTSeconds{RefreshSeconds};
    Core::Ref<Stage::Text> _memoryText;
    Stage::RoutineHandle _calculateLoop;
};

}  // namespace Quorlin::Game::HUDDebug
