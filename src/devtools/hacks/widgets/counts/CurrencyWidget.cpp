/*
 * Changes two of the player's currencies by the numbers typed in two fields. ApplyChange takes the
 * multiplier from its caller, hands it to ReadChange with each text and current count, and returns
 * true when both currencies were changed.
 */
#include "devtools/hacks/widgets/counts/CurrencyWidget.h"

#include "devtools/hacks/widgets/HackActions.h"
#include "player/Player.h"
#include "player/controllers/MoneyController.h"
#include "stage/canvas/controls/InputField.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(CurrencyWidget);

void CurrencyWidget::Bind(Core::Fields& fields) {
    SignedChangeWidget::Bind(fields);
    REQUIRED(fields, _keysInputField, _coinsInputField);
}

bool CurrencyWidget::ApplyChange(std::int32_t multiply) {
    auto player = Player::Instance();
    auto money = player ? player->Money() : Core::Ref<MoneyController>();
    if (!money) return false;
    const auto coins = ReadChange(_coinsInputField.Get(), multiply, money->GetCurrencyCount(COINS_CURRENCY));
    if (!coins) return false;
    money->ChangeMoneyDatas(COINS_CURRENCY, *coins);
    // The keys are read after the coins have been changed, so a false from here on leaves the coin
    // change in place.
    const auto keys = ReadChange(_keysInputField.Get(), multiply, money->GetCurrencyCount(KEYS_CURRENCY));
    if (!keys) return false;
    money->ChangeMoneyDatas(KEYS_CURRENCY, *keys);
    return true;
}

}  // namespace Quorlin::Game::HUDDebug
