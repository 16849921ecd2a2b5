#include "devtools/hud/log/SkipperWidget.h"

#include <stdexcept>

#include "devtools/hud/core/HUDNode.h"
#include "framework/log/SkipperWidget.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(SkipperWidget);

namespace {
Core::Ref<SkipperWidget> g_current;
}  // namespace

Core::Ref<SkipperWidget> SkipperWidget::CurrentInstance() { return g_current; }

void SkipperWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    FIELDS(fields, _skipBtn, _closeBtn, _statusText);
}

void SkipperWidget::Initialize() {
    g_current = Core::Ref<SkipperWidget>(this);
    if (_closeBtn) _closeBtn->AddClickListener(this, &SkipperWidget::OnCloseClick);
    if (_skipBtn) _skipBtn->AddClickListener(this, &SkipperWidget::OnSkipClick);
    Core::SkipperWidget::StatusChanged().Add(this, &SkipperWidget::RefreshStatus);
    RefreshStatus();
}

void SkipperWidget::OnDismiss() {
    if (g_current.Get() == this) g_current = {};
    Core::SkipperWidget::StatusChanged().Remove(this, &SkipperWidget::RefreshStatus);
    if (_skipBtn) _skipBtn->RemoveAllListeners();
    if (_closeBtn) _closeBtn->RemoveAllListeners();
    HUDWidget::OnDismiss();
}

void SkipperWidget::Skip() {
    try {
        Core::SkipperWidget::SkipLatest();
    } catch (...) {
        // The handler's own error would name a step the developer did not ask about; the
        // registry keeps what it holds, so the next tap tries the same handler again.
        throw std::runtime_error(kSkipFailMessage);
    }
}

void SkipperWidget::OnSkipClick(Core::Ref<BaseButton> /*button*/) { Skip(); }

void SkipperWidget::OnCloseClick(Core::Ref<BaseButton> /*button*/) { CloseThroughNode(); }

// The widget lists no handlers: the status line is kept empty, refreshed with every change.
void SkipperWidget::RefreshStatus() {
    if (_statusText) _statusText->SetText("");
}

}  // namespace Quorlin::Game::HUDDebug
