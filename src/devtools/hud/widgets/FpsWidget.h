#pragma once

#include "base/Routine.h"
#include "base/fields/Fields.h"
#include "devtools/hud/core/HUDWidget.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game::HUDDebug {

/// The frame-rate counter: the mean of the frames' instantaneous rates, refreshed twice a second,
/// green from 30, yellow above 10, red below.
class FpsWidget : public HUDWidget {
    STAGE_COMPONENT(FpsWidget)

public:
    static constexpr float RefreshSeconds = 0.5f;
    static constexpr float GoodRate = 30.f;
    static constexpr float PoorRate = 10.f;

    /// The colour a reading shows in.
    static Core::Color ReadingColor(float framesPerSecond);

    void Initialize() override;
    void Draw() override;
    void OnDismiss() override;
    void Bind(Core::Fields& fields) override;

private:
    void ShowReading();

    Core::Ref<Stage::Text> _fpsText;
    float _accum = 0;
    int _frames = 0;
    Core::Color _color;
    Core::WaitSeconds _waitZFiveSeconds{RefreshSeconds};
    Stage::RoutineHandle _calculateLoop;
};

}  // namespace Quorlin::Game::HUDDebug
