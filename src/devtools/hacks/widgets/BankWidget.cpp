/*
 * Fills two labels with the bank ids of the player's active and queued special offers, and copies
 * them on request. Initialize reads both lists once and runs each through ShowLogBankIds, so the
 * labels are a snapshot from opening time. Copying works from the label texts, not from the
 * offers, and then closes the widget.
 */
#include "devtools/hacks/widgets/BankWidget.h"

#include "framework/platform/clipboard/Clipboard.h"
#include "player/Player.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(BankWidget);

namespace {

// The search resumes behind the inserted text, so a replacement is not scanned again. `from` must
// not be empty, as an empty pattern matches at every position.
void ReplaceEvery(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

// Separators are written after every id and trimmed later. Main item 5, then an offer with ids 7
// and 8, gives "5, (7, 8, ), ", which becomes "5, (7, 8)," and, with the full stop, "5, (7, 8).".
std::string BankWidget::ShowLogBankIds(const std::string& start, const std::vector<DataBankIds>& offers) {
    std::string text = start;
    for (const auto& offer : offers) {
        if (offer.AssociatedBankIds.empty()) {
            text += std::to_string(offer.CurrentMainBankItem) + ", ";
            continue;
        }
        text += "(";
        for (auto id : offer.AssociatedBankIds) text += std::to_string(id) + ", ";
        text += "), ";
        ReplaceEvery(text, ", ), ", "),");
    }
    text += ".";
    ReplaceEvery(text, "),.", ").");
    // Handles a list that ends in a main bank item: "5, ." becomes "5.".
    ReplaceEvery(text, ", .", ".");
    return text;
}

void BankWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    REQUIRED(fields, _cancelBtn, _copyBtn, _activeBankIds, _queueBankIds);
}

void BankWidget::Initialize() {
    auto player = Player::Instance();
    if (player) _boostController = player->Boosts();
    _cancelBtn->AddClickListener(this, &BankWidget::OnClose);
    _copyBtn->AddClickListener(this, &BankWidget::OnCopy);
    // Without a player or an offers controller both lists are empty, and each label shows its
    // start text and a full stop.
    auto offers = player ? player->SpecialOffers() : Core::Ref<SpecialOffersController>();
    const auto active = offers ? offers->ActiveOfferIds() : std::vector<DataBankIds>{};
    const auto queued = offers ? offers->InactiveOffersIds() : std::vector<DataBankIds>{};
    _activeBankIds->SetText(ShowLogBankIds(ACTIVE_START, active));
    _queueBankIds->SetText(ShowLogBankIds(QUEUE_START, queued));
}

void BankWidget::OnDismiss() {
    HUDWidget::OnDismiss();
    if (_cancelBtn) _cancelBtn->RemoveListenersOf(this);
    if (_copyBtn) _copyBtn->RemoveListenersOf(this);
}

void BankWidget::OnCopy(Core::Ref<BaseButton> /*button*/) {
    CopyToClipboard(_activeBankIds->GetText() + " | " + _queueBankIds->GetText());
    CloseThroughNode();
}

void BankWidget::CopyToClipboard(const std::string& text) { Core::Clipboard::Push(text); }

void BankWidget::OnClose(Core::Ref<BaseButton> /*button*/) { CloseThroughNode(); }

}  // namespace Quorlin::Game::HUDDebug
