/*
 * Keeps a text in step with the player's displayed soft-currency amount. Showing the panel
 * subscribes to the money controller and refreshes the text; hiding or disposing unsubscribes.
 */
#include "shell/hud/panels/SoftCurrencyPanel.h"

#include <string>

#include "player/Player.h"
#include "player/controllers/MoneyController.h"
#include "stage/canvas/controls/Button.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(SoftCurrencyPanel);

namespace {

// Looked up on each use; an empty Ref when there is no player.
Core::Ref<MoneyController> Money() {
    auto player = Player::Instance();
    return player ? player->Money() : Core::Ref<MoneyController>();
}

}  // namespace

void SoftCurrencyPanel::Bind(Core::Fields& fields) {
    Panel::Bind(fields);
    REQUIRED(fields, _currencyCountText, _addButton, _hudReceiver);
}

// Null without a button, which the header's listener templates test before use.
Core::Event<>* SoftCurrencyPanel::ClickEvent() const { return _addButton ? &_addButton->OnClick : nullptr; }

void SoftCurrencyPanel::PerformBeforeShow() {
    Panel::PerformBeforeShow();
    // Removing first keeps a repeated show from leaving two subscriptions.
    Unsubscribe();
    if (auto money = Money()) money->OnFakeChanged.Add(this, &SoftCurrencyPanel::UpdateCount);
    // Catches up with changes made while the panel was unsubscribed.
    UpdateCount();
}

void SoftCurrencyPanel::PerformAfterHide() {
    Panel::PerformAfterHide();
    Unsubscribe();
}

void SoftCurrencyPanel::PerformDispose() {
    Unsubscribe();
    Panel::PerformDispose();
}

void SoftCurrencyPanel::Unsubscribe() {
    if (auto money = Money()) money->OnFakeChanged.Remove(this, &SoftCurrencyPanel::UpdateCount);
}

void SoftCurrencyPanel::UpdateCount() {
    auto money = Money();
    if (money && _currencyCountText) _currencyCountText->SetText(std::to_string(money->GetFakeSoftCount()));
}

}  // namespace Quorlin::Game
