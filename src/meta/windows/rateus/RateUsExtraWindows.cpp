/*
 * Runs the gift window and two simple notes. The gift window totals the record's currency for its
 * label, and a pick-up applies the drop, flies it to the HUD and closes the window when the flight
 * ends. A close trigger takes the same path, and `_pickedUp` keeps the two from paying twice. The
 * notes share one button and one text routine in their base, and supply the template key, the
 * locale texts and what a press does.
 */
#include "meta/windows/rateus/RateUsExtraWindows.h"

#include <string>

#include "library/records/prompts/RateUsWindowLibItem.h"
#include "library/rewards/Drops.h"
#include "player/Player.h"
#include "player/controllers/DropController.h"
#include "shell/flights/GameHudDropController.h"
#include "shell/flights/PreviewType.h"
#include "stage/canvas/controls/InputField.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(RateUsRewardWindow);
STAGE_REGISTER(RateUsWindowInGameReview);
STAGE_REGISTER(RateUsWindowTHX);

namespace {
constexpr int kRateUsHardCurrencyId = 2;
constexpr int kHardPerPartDivider = 10;
}  // namespace

// The gift -------------------------------------------------------------------------------

void RateUsRewardWindow::Bind(Core::Fields& fields) {
    BaseRateUsWindow::Bind(fields);
    FIELDS(fields, _description, _pickUpBtn, _currencyGroup, _currencyLabel, _giftBox);
}

// Adds amounts across currencies without telling them apart: records holding 20 and 5 of one
// currency and 100 of another give 125. Records without currency add nothing.
int RateUsRewardWindow::CurrencySum(const RateUsWindowLibItem& item) {
    int sum = 0;
    for (const auto& record : item.GetDropsData())
        if (const auto& currencies = record.GetCurrency())
            for (const auto& currency : *currencies) sum += currency.count;
    return sum;
}

void RateUsRewardWindow::Load(Core::Callback<void()> onDone) {
    BaseRateUsWindow::Load(std::move(onDone));
    // The window object is reused, so a mark left from the last showing would block this pick-up.
    _pickedUp = false;
    const auto& texts = Locale().rate.reward;
    SetTitle(texts.title);
    if (_description) _description->SetText(texts.description);
    SetButtonLabel(_pickUpBtn, texts.pickUpButton);
    const int sum = _libItem ? CurrencySum(*_libItem) : 0;
    // With a sum of 0 the whole group is hidden, so the label may keep its old text.
    if (_currencyGroup) _currencyGroup->SetActive(sum > 0);
    if (_currencyLabel && sum > 0) _currencyLabel->SetText(std::to_string(sum));
    LogOpen(0);
}

void RateUsRewardWindow::AttachListeners() {
    if (_pickUpBtn) _pickUpBtn->AddClickListener(this, &RateUsRewardWindow::OnPickUpButton);
    BaseRateUsWindow::AttachListeners();
}

void RateUsRewardWindow::DetachListeners() {
    if (_pickUpBtn) _pickUpBtn->RemoveClickListener(this, &RateUsRewardWindow::OnPickUpButton);
    BaseRateUsWindow::DetachListeners();
}

void RateUsRewardWindow::OnPickUpClick() {
    if (_pickedUp) return;
    // Set before anything else, so a second tap or a close during the flight cannot apply the drop
    // again.
    _pickedUp = true;
    auto player = Player::Instance();
    auto drop = player ? player->Drop() : Core::Ref<DropController>();
    if (!_libItem || !drop) {
        Close();
        return;
    }
    const Drops reward = _libItem->Drop();
    if (reward.IsEmpty()) {
        Close();
        return;
    }
    // The drop is applied before the HUD is looked up, so without a HUD the window just closes and
    // skips the flight. The returned transaction ties the flight to this drop.
    const int transaction = drop->ApplyAnimatedDrop(reward);
    auto hud = GameHudDropController::Instance();
    if (!hud) {
        Close();
        return;
    }
    const glm::vec3 from = _giftBox ? _giftBox->Position() : GetNode().Position();
    // Integer division sets the size of a flying part: 50 gives 5 per part, and 57 gives 5 as
    // well.
    const int perPart = reward.GetMoneyDropByCurrencyId(kRateUsHardCurrencyId)->value / kHardPerPartDivider;
    hud->ShowHudDrop(reward, {from}, transaction, perPart, PreviewType::size100x100,
                     Core::Callback<void()>(this, [this] { Close(); }), false, FlightTime, true);
}

// The base handler is not called, because the pick-up does the closing itself, at once or after
// the flight.
void RateUsRewardWindow::OnCloseTriggered() {
    // Once the pick-up has begun the window is on its way out: a later close is no new one.
    if (_pickedUp) return;
    LogClose(0);
    OnPickUpClick();
}

// The review and the thanks ---------------------------------------------------------------

void RateUsNoteWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _description);
}

// The button is private to this base, so a note passes its own key here, and the base can then
// manage the click listener for both.
void RateUsNoteWindow::BindButton(Core::Fields& fields, std::string_view key) { Core::Field(fields, key, _button); }

void RateUsNoteWindow::SetTexts(const std::string& title, const std::string& description, const std::string& caption) {
    SetTitle(title);
    if (_description) _description->SetText(description);
    SetButtonLabel(_button, caption);
}

void RateUsNoteWindow::AttachListeners() {
    if (_button) _button->AddClickListener(this, &RateUsNoteWindow::OnButton);
    Window::AttachListeners();
}

void RateUsNoteWindow::DetachListeners() {
    if (_button) _button->RemoveClickListener(this, &RateUsNoteWindow::OnButton);
    Window::DetachListeners();
}

void RateUsWindowInGameReview::Bind(Core::Fields& fields) {
    RateUsNoteWindow::Bind(fields);
    BindButton(fields, "sendBtn");
    FIELDS(fields, _input, _placeHolder);
}

// The callback is neither stored nor run by this note.
void RateUsWindowInGameReview::Load(Core::Callback<void()> /*onDone*/) {
    const auto& texts = Locale().rateUsInGameReview;
    SetTexts(texts.title, texts.description, texts.sendBtn);
    if (_placeHolder) _placeHolder->SetText(texts.placeHolder);
    if (_input) _input->SetText("");
}

void RateUsWindowTHX::Bind(Core::Fields& fields) {
    RateUsNoteWindow::Bind(fields);
    BindButton(fields, "closeBtn");
}

void RateUsWindowTHX::Load(Core::Callback<void()> /*onDone*/) {
    const auto& texts = Locale().rateUsThx;
    SetTexts(texts.title, texts.description, texts.closeBtn);
}

}  // namespace Quorlin::Game
