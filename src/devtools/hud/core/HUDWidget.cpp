/*
 * Runs a widget's life: Open or OnStart leads to Begin, which initializes it once, and only then
 * do updates draw it and destruction dismiss it.
 */
#include "devtools/hud/core/HUDWidget.h"

#include "devtools/hud/HUDDelegate.h"
#include "devtools/hud/core/HUDNode.h"

namespace Quorlin::Game::HUDDebug {

void HUDWidget::Open(Core::Ref<HUDNode> parent) {
    if (_opened) return;
    ParentNode = std::move(parent);
    if (IsActiveAndEnabled()) Begin();
}

void HUDWidget::OnStart() { Begin(); }

void HUDWidget::Begin() {
    if (_opened) return;
    // Set before Initialize, so a nested Open returns at once instead of initializing again.
    _opened = true;
    Initialize();
}

void HUDWidget::OnUpdate() {
    if (_opened) Draw();
}

void HUDWidget::OnDestroy() {
    // A widget that never began has nothing to dismiss.
    if (_opened) OnDismiss();
}

void HUDWidget::CloseThroughNode() {
    if (ParentNode) ParentNode->DismissWidgetFromCode();
}

void HUDWidget::CloseWidgetAndMenu() {
    CloseThroughNode();
    if (auto hud = HUDDelegate::Instance()) hud->CloseHUD();
}

void HUDWidget::DismissAndCloseMenu() {
    if (ParentNode) ParentNode->DismissWidget();
    if (auto hud = HUDDelegate::Instance()) hud->CloseHUD();
}

}  // namespace Quorlin::Game::HUDDebug
