/*
 * Rewrites one label with used and total memory from a timed routine that starts in Initialize and
 * ends in OnDismiss.
 */
#include "devtools/hud/widgets/MemoryWidget.h"

#include <fmt/format.h>

#include "devtools/hud/widgets/Refresh.h"
#include "framework/platform/deviceinfo/OperatingSystem.h"
#include "net/analytics/AnalyticsDevice.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(MemoryWidget);

void MemoryWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    REQUIRED(fields, _memoryText);
}

void MemoryWidget::Initialize() {
    _calculateLoop = StartRoutine(RefreshEvery(_waitTSeconds, [this] { ShowMemory(); }));
}

void MemoryWidget::ShowMemory() {
    if (!_memoryText) return;
    // Nothing is divided here: both figures go into the text as the calls return them, and the
    // "Mb" follows the second one.
    _memoryText->SetText(
        fmt::format("{}/{} Mb", Core::Hardware::UsedRamMemory(), AnalyticsDevice::SystemMemoryMegabytes()));
}

void MemoryWidget::OnDismiss() {
    StopRoutine(_calculateLoop);
    HUDWidget::OnDismiss();
}

}  // namespace Quorlin::Game::HUDDebug
