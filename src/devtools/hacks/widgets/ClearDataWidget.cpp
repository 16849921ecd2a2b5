/*
 * Asks for confirmation and then wipes local progress and cached bundles before restarting the
 * game. Applying closes the widget and hands over to the static Clear, which needs no widget and
 * can be called from elsewhere. The order in Clear matters: player data, bundle cache, restart,
 * then the overlay.
 */
#include "devtools/hacks/widgets/ClearDataWidget.h"

#include "base/Log.h"
#include "base/Random.h"
#include "devtools/hacks/widgets/HackActions.h"
#include "devtools/hud/HUDDelegate.h"
#include "player/Player.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(ClearDataWidget);

void ClearDataWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    REQUIRED(fields, _cancelBtn, _applyBtn, _text, _description);
}

void ClearDataWidget::Initialize() {
    if (auto player = Player::Instance()) _boostController = player->Boosts();
    _cancelBtn->AddClickListener(this, &ClearDataWidget::OnClose);
    _applyBtn->AddClickListener(this, &ClearDataWidget::OnApply);
    // A draw of 0.5 returns here and keeps the texts the widget came with; a draw of 0.005 goes on
    // to the other wording.
    if (Core::Random::Value() >= OTHER_TEXTS_CHANCE) return;
    _text->SetText(OTHER_TITLE);
    _description->SetText(OTHER_DESCRIPTION);
    _cancelBtn->SetText(OTHER_CANCEL);
    _applyBtn->SetText(OTHER_APPLY);
}

void ClearDataWidget::OnDismiss() {
    HUDWidget::OnDismiss();
    if (_cancelBtn) _cancelBtn->RemoveListenersOf(this);
    if (_applyBtn) _applyBtn->RemoveListenersOf(this);
}

void ClearDataWidget::OnApply(Core::Ref<BaseButton> /*button*/) {
    CloseThroughNode();
    Clear();
}

void ClearDataWidget::Clear() {
    // The player drops its pending save with the entries, so nothing of this run brings them back.
    if (auto player = Player::Instance()) player->RemoveAllData();
    // A failure, which includes a cache that is not ready, is only logged: the player's data is
    // already gone by now, so the restart follows either way.
    if (ClearBundleCache())
        Core::Log::Info("DLC removal is successful");
    else
        Core::Log::Info("DLC removal failed");
    SoftRestart(true);
    if (auto hud = HUDDelegate::Instance()) hud->CloseHUD();
}

void ClearDataWidget::OnClose(Core::Ref<BaseButton> /*button*/) { CloseThroughNode(); }

}  // namespace Quorlin::Game::HUDDebug
