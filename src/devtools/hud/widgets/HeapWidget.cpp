/*
 * Shows the used heap through ShowHeap, which both the timed routine and the refresh button reach.
 * A tap reads the figure at once and leaves the timer's rhythm as it was.
 */
#include "devtools/hud/widgets/HeapWidget.h"

#include <fmt/format.h>

#include "device/SystemInfo.h"
#include "devtools/hud/widgets/Refresh.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(HeapWidget);

void HeapWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    REQUIRED(fields, _heapText, _refreshBtn);
}

void HeapWidget::Initialize() {
    if (_refreshBtn) _refreshBtn->AddClickListener(this, &HeapWidget::OnRefresh);
    _refreshLoop = StartRoutine(RefreshEvery({RefreshSeconds}, [this] { ShowHeap(); }));
}

void HeapWidget::ShowHeap() {
    if (!_heapText) return;
    // The cast comes before the division to keep the fraction: 1572864 bytes give 1.5.
    const double megabytes = static_cast<double>(Device::SystemInfo::HeapUsedBytes()) / BytesPerMegabyte;
    _heapText->SetText(fmt::format("{:.1f} Mb", megabytes));
}

void HeapWidget::OnRefresh(Core::Ref<BaseButton>) { ShowHeap(); }

void HeapWidget::OnDismiss() {
    // The routine's step captures this widget, so it is stopped before the base class dismisses.
    StopRoutine(_refreshLoop);
    if (_refreshBtn) _refreshBtn->RemoveListenersOf(this);
    HUDWidget::OnDismiss();
}

}  // namespace Quorlin::Game::HUDDebug
