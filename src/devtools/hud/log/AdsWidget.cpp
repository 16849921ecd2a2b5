/*
 * Lets one of a row of buttons override how the player's ads controller behaves. Initialize resets
 * the policy and hands the buttons to the choice helper; a click is turned into an index, which
 * picks the state from kButtonStates. The position of a button in adsStateButtons therefore
 * decides its meaning. SetState does nothing without a player or an ads controller.
 */
#include "devtools/hud/log/AdsWidget.h"

#include <array>

#include "monetization/ads/policy/GameAdsController.h"
#include "player/Player.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(AdsWidget);

namespace {
/// The states of the buttons, in their order.
constexpr std::array kButtonStates = {AdsSwitcherStateType::AlwaysSuccess, AdsSwitcherStateType::SkipAds,
                                      AdsSwitcherStateType::NoAds};
}  // namespace

void AdsWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    FIELDS(fields, closeBtn, adsStateButtons);
}

void AdsWidget::Initialize() {
    SetState(AdsSwitcherStateType::None);
    if (closeBtn) closeBtn->AddClickListener(this, &AdsWidget::OnClose);
    _choice.buttons = adsStateButtons;
    for (auto& button : adsStateButtons)
        if (button) button->AddClickListener(this, &AdsWidget::OnChoice);
}

void AdsWidget::OnDismiss() {
    if (closeBtn) closeBtn->RemoveClickListener(this, &AdsWidget::OnClose);
    for (auto& button : adsStateButtons)
        if (button) button->RemoveClickListener(this, &AdsWidget::OnChoice);
    HUDWidget::OnDismiss();
}

void AdsWidget::SetState(AdsSwitcherStateType state) {
    auto player = Player::Instance();
    if (!player) return;
    if (auto ads = player->Ads()) ads->SwitcherState = state;
}

void AdsWidget::OnChoice(Core::Ref<BaseButton> button) {
    const auto index = _choice.IndexOf(button.Get());
    // A fourth button would have index 3 and no state, so its click is ignored.
    if (!index || *index >= kButtonStates.size()) return;
    // Back to normal first, so when Tap returns false the policy needs no further step.
    SetState(AdsSwitcherStateType::None);
    if (_choice.Tap(*index)) SetState(kButtonStates[*index]);
}

void AdsWidget::OnClose(Core::Ref<BaseButton> /*button*/) {
    _choice.Clear();
    SetState(AdsSwitcherStateType::None);
    CloseThroughNode();
}

}  // namespace Quorlin::Game::HUDDebug
