/*
 * Shows the money controller's displayed amount and can count the text up to the real one in steps
 * of one. The text is written before the panel appears and again after the show, when it also
 * subscribes to OnFakeChanged, so changes made during the show are not missed. Hiding and
 * disposing unsubscribe.
 */
#include "shell/hud/panels/HardCurrencyPanel.h"

#include <charconv>
#include <string>

#include "framework/Juggler.h"
#include "player/Player.h"
#include "player/controllers/MoneyController.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(HardCurrencyPanel);

void HardCurrencyPanel::Bind(Core::Fields& fields) {
    Panel::Bind(fields);
    REQUIRED(fields, _currencyCountText, _addCurrencyButton, _hudReceiver);
}

void HardCurrencyPanel::PerformInit() {
    Panel::PerformInit();
    if (auto player = Player::Instance()) _moneyController = player->Money();
}

void HardCurrencyPanel::PerformBeforeShow() {
    Panel::PerformBeforeShow();
    if (_moneyController && _currencyCountText)
        _currencyCountText->SetText(std::to_string(_moneyController->GetFakeHardCount()));
}

void HardCurrencyPanel::PerformAfterShow() {
    Panel::PerformAfterShow();
    // Keeps a second show without a hide from subscribing UpdateCount twice.
    Unsubscribe();
    if (_moneyController) _moneyController->OnFakeChanged.Add(this, &HardCurrencyPanel::UpdateCount);
    UpdateCount();
}

void HardCurrencyPanel::PerformAfterHide() {
    Panel::PerformAfterHide();
    Unsubscribe();
}

void HardCurrencyPanel::PerformDispose() {
    // Counts take ids from 1 up, so 0 silences the steps still waiting in the juggler.
    _currentFxId = 0;
    // Must come before the controller reference is cleared, since Unsubscribe goes through it.
    Unsubscribe();
    _moneyController = {};
    Panel::PerformDispose();
}

void HardCurrencyPanel::Unsubscribe() {
    if (_moneyController) _moneyController->OnFakeChanged.Remove(this, &HardCurrencyPanel::UpdateCount);
}

void HardCurrencyPanel::UpdateCount() {
    if (_moneyController && _currencyCountText)
        _currencyCountText->SetText(std::to_string(_moneyController->GetFakeHardCount()));
}

void HardCurrencyPanel::UpdateCountForDuration(float duration) {
    if (!_moneyController || !_currencyCountText) return;
    const std::int32_t fxId = ++_currentFxId;
    const auto& shown = _currencyCountText->GetText();
    std::int32_t start = 0;
    // Text that does not start with a number, or holds one too large, counts from 0.
    if (std::from_chars(shown.data(), shown.data() + shown.size(), start).ec != std::errc()) start = 0;
    // When the real amount is not above the shown one, no step is scheduled and the text stays,
    // though older steps are already silenced by the new id.
    const std::int32_t steps = _moneyController->GetHardCount() - start;
    for (std::int32_t i = 0; i < steps; ++i) {
        // From 10 to 14 over 2 seconds there are 4 steps: 11 at 0 s, 12 at 0.5 s, 13 at 1 s and 14
        // at 1.5 s.
        const float delay = duration / static_cast<float>(steps) * static_cast<float>(i);
        Core::Juggler::Invoke(delay, Core::Callback<void()>(this, [this, fxId, value = start + i + 1] {
                                  if (_currentFxId == fxId && _currencyCountText)
                                      _currencyCountText->SetText(std::to_string(value));
                              }));
    }
}

}  // namespace Quorlin::Game
