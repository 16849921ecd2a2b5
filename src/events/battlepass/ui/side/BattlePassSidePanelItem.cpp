/*
 * Shows a battle pass as an icon with a countdown in the side column, for the regular and the
 * short pass alike. The two subclasses supply the player's pass and the event that announces a new
 * one; the rest is shared. Init takes the current pass and listens for new ones, activation
 * subscribes to the pass's countdown, and each tick refreshes visibility and time. Deactivate ends
 * the countdown subscription, and Dispose also drops the activation listener.
 */
#include "events/battlepass/ui/side/BattlePassSidePanelItem.h"

#include <string>

#include "events/battlepass/BattlePass.h"
#include "events/battlepass/BattlePassController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "player/Player.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(BattlePassRegularSidePanelItem);
STAGE_REGISTER(BattlePassShortSidePanelItem);

void BattlePassSidePanelItem::Bind(Core::Fields& fields) {
    ButtonSidePanelItem::Bind(fields);
    FIELDS(fields, _reminder, _timerText, _timerCanvasGroup, _icon);
}

void BattlePassSidePanelItem::Init() {
    ButtonSidePanelItem::Init();
    // The icon and the timer start transparent, before any early return, so they are hidden even
    // when there is no player.
    if (_iconCanvasGroup) _iconCanvasGroup->SetAlpha(0);
    if (_timerCanvasGroup) _timerCanvasGroup->SetAlpha(0);
    auto player = Player::Instance();
    if (!player) return;
    _battlePass = PlayerPass(*player);
    if (auto controller = player->BattlePassController())
        ActivationEvent(*controller).Add(this, &BattlePassSidePanelItem::OnBattlePassActivated);
}

void BattlePassSidePanelItem::ActivateAndUpdateVisibilityAtPanel() {
    if (_battlePass) {
        // A pass replaced since the last activation no longer ticks this item.
        if (_subscribedPass && _subscribedPass.Get() != _battlePass.Get())
            _subscribedPass->OnUpdate.Remove(this, &BattlePassSidePanelItem::OnPassUpdate);
        _battlePass->OnUpdate.Add(this, &BattlePassSidePanelItem::OnPassUpdate);
        _subscribedPass = _battlePass;
    }
    UpdateIsVisibleAtPanelState();
    // Tried again at each activation until TryPutIcon has run once with a pass that is ready to
    // show.
    if (!_iconLoadedSuccessfully) TryPutIcon();
    if (IsVisibleAtPanel()) WriteTimer();
}

void BattlePassSidePanelItem::UpdateIsVisibleAtPanelState() {
    SetIsVisibleAtPanel(_battlePass && _battlePass->IsReadyToShow());
}

void BattlePassSidePanelItem::TryPutIcon() {
    if (!_battlePass || !_battlePass->IsReadyToShow()) {
        _iconLoadedSuccessfully = false;
        return;
    }
    // A picture the art bundle lacks leaves the one in the template.
    auto factory = _battlePass->ArtBundleFactory();
    auto sprite =
        factory ? factory->GetSprite(std::string(_battlePass->IconSpriteName()), true) : Core::Shared<Stage::Sprite>();
    if (sprite && _icon) _icon->SetSprite(sprite->Name());
    // Set even when the bundle had no such sprite, so a missing picture is not looked up again at
    // the next activation.
    _iconLoadedSuccessfully = true;
}

void BattlePassSidePanelItem::WriteTimer() {
    if (!_battlePass) return;
    if (_timerText) _timerText->SetText(BattlePass::UpdateTimer(_battlePass->GetLeftTime()));
}

void BattlePassSidePanelItem::OnPassUpdate(std::int32_t /*secondsLeft*/) {
    // Visibility comes first because a tick may be the one at which the pass stops being ready;
    // the time is then not written.
    UpdateIsVisibleAtPanelState();
    if (IsVisibleAtPanel()) WriteTimer();
}

void BattlePassSidePanelItem::PlayShowAnimation() {
    TryAddReminder();
    PlayShowTrigger();
}

void BattlePassSidePanelItem::Deactivate() {
    // Uses _subscribedPass and not _battlePass: a newly activated pass may already have replaced
    // the latter, and the listener would stay on the old one.
    if (_subscribedPass) _subscribedPass->OnUpdate.Remove(this, &BattlePassSidePanelItem::OnPassUpdate);
    _subscribedPass = {};
}

bool BattlePassSidePanelItem::HasSomethingToTake(const BattlePass& pass) {
    // CanTakeBigPrize counts prizes by their price: a pass without prizes has none to take.
    return pass.HasNotCollectedItems(true, false) || (pass.HasBigPrize() && pass.CanTakeBigPrize());
}

void BattlePassSidePanelItem::ShowReminderIfSomethingToTake() {
    if (_reminder) _reminder->SetActive(_battlePass && HasSomethingToTake(*_battlePass));
}

// Swaps the reference only. The countdown listener moves to the new pass at the next
// ActivateAndUpdateVisibilityAtPanel, which compares it with _subscribedPass.
void BattlePassSidePanelItem::OnBattlePassActivated(BattlePass& pass) { _battlePass = Core::Ref<BattlePass>(&pass); }

void BattlePassSidePanelItem::Dispose() {
    Deactivate();
    // The player or its controller may be absent here; the activation listener is then left alone.
    auto player = Player::Instance();
    if (auto controller = player ? player->BattlePassController() : Core::Ref<BattlePassController>())
        ActivationEvent(*controller).Remove(this, &BattlePassSidePanelItem::OnBattlePassActivated);
}

Core::Ref<BattlePass> BattlePassRegularSidePanelItem::PlayerPass(const Player& player) const {
    return player.RegularBattlePass();
}

Core::Event<BattlePass&>& BattlePassRegularSidePanelItem::ActivationEvent(BattlePassController& controller) const {
    return controller.OnRegularBattlePassActivated;
}

Core::Ref<BattlePass> BattlePassShortSidePanelItem::PlayerPass(const Player& player) const {
    return player.ShortBattlePass();
}

Core::Event<BattlePass&>& BattlePassShortSidePanelItem::ActivationEvent(BattlePassController& controller) const {
    return controller.OnShortBattlePassActivated;
}

}  // namespace Quorlin::Game
