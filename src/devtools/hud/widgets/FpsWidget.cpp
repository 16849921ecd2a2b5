#include "devtools/hud/widgets/FpsWidget.h"

#include <fmt/format.h>

#include "devtools/hud/widgets/Refresh.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Time.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(FpsWidget);

namespace {
constexpr Core::Color Green{0, 1, 0, 1};
constexpr Core::Color Yellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Core::Color Red{1, 0, 0, 1};
}  // namespace

Core::Color FpsWidget::ReadingColor(float framesPerSecond) {
    if (framesPerSecond >= GoodRate) return Green;
    if (framesPerSecond > PoorRate) return Yellow;
    return Red;
}

void FpsWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    REQUIRED(fields, _fpsText);
}

void FpsWidget::Initialize() {
    _calculateLoop = StartRoutine(RefreshEvery(_waitZFiveSeconds, [this] { ShowReading(); }));
}

// The time scale over the scaled delta is the frame's rate in frames per real second. A frame
// with no scaled time (the game paused at scale 0) has no rate and is not counted.
void FpsWidget::Draw() {
    const float delta = Stage::Time::Delta();
    if (delta <= 0) return;
    _accum += Stage::Time::Scale() / delta;
    ++_frames;
}

void FpsWidget::ShowReading() {
    if (_frames == 0) return;
    const float reading = _accum / static_cast<float>(_frames);
    _color = ReadingColor(reading);
    if (_fpsText) {
        _fpsText->SetText(fmt::format("{:.1f}", reading));
        _fpsText->SetColor(_color);
    }
    _accum = 0;
    _frames = 0;
}

void FpsWidget::OnDismiss() {
    StopRoutine(_calculateLoop);
    HUDWidget::OnDismiss();
}

}  // namespace Quorlin::Game::HUDDebug
