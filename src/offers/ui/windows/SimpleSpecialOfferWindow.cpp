/*
 * Takes the simple offer's window through a purchase: record the pack, grant its goods, stamp it
 * and unlock. RecordPack also passes on the completion bonus, which OnItemsFilled worked out from
 * the packs beforehand. OnPackBought lets the goods fly first and only then calls
 * OnCompletePurchase, which marks the part as bought. When the set is complete, _wasBought carries
 * that fact to the next Load, which clears the old art.
 */
#include "offers/ui/windows/SimpleSpecialOfferWindow.h"

#include <utility>

#include "framework/Debug.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankType.h"
#include "offers/SimpleSpecialOfferController.h"
#include "offers/ui/items/UiPackBankItem.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(SimpleSpecialOfferWindow);

BankType SimpleSpecialOfferWindow::BankTypeSimple() { return BankType::SimpleOffer; }

SimpleSpecialOfferController* SimpleSpecialOfferWindow::Simple() const {
    return OfferAs<SimpleSpecialOfferController>();
}

bool SimpleSpecialOfferWindow::Load(Core::Callback<void()> onClose) {
    // A set bought whole while the window was open: its art goes, the next set is built afresh.
    if (std::exchange(_wasBought, false)) ClearArt();
    return TwoPackOfferWindow::Load(std::move(onClose)) && Simple();
}

std::vector<Core::Shared<BankLibItem>> SimpleSpecialOfferWindow::PacksOf(
    const BaseSpecialOfferController* offer) const {
    const auto* own = dynamic_cast<const SimpleSpecialOfferController*>(offer);
    return own ? own->CurrentBankItems() : std::vector<Core::Shared<BankLibItem>>{};
}

std::string_view SimpleSpecialOfferWindow::LockTagOwner() const { return "SimpleSpecialOfferWindow"; }

bool SimpleSpecialOfferWindow::TestPackBought(std::int32_t bankId) const {
    auto* offer = Simple();
    return offer && offer->TestSubItemBought(bankId);
}

bool SimpleSpecialOfferWindow::RecordPack(std::int32_t bankId) {
    bool allBought = false;
    if (auto* offer = Simple()) offer->OnSubItemBought(bankId, BaseSpecialOfferController::Now, allBought);
    // Called for each recorded pack, with allBought telling it whether the set is complete;
    // OnItemsFilled must have filled _dropOnlyDecor by then.
    GrantCompletionBonus(allBought, _dropOnlyDecor);
    return allBought;
}

// Decor is left out of a pack's own goods, because decor is granted separately as the completion
// bonus.
Drops SimpleSpecialOfferWindow::GoodsOf(const BankLibItem& bank) const { return GoodsWithoutDecor(bank); }

void SimpleSpecialOfferWindow::OnItemsFilled() { _dropOnlyDecor = CompletionBonusOf(BankLibItems()); }

void SimpleSpecialOfferWindow::SetUpBackground() {
    auto background = Background();
    // A height of zero skips the check and so avoids a division by zero. An aspect of 1.78 keeps
    // the part, 1.33 is below 1.65 and hides it, and exactly 1.65 keeps it.
    if (const auto size = Stage::ScreenMetrics::Size(); size.y > 0 && !KeepsBackgroundPart(size.x / size.y))
        if (background->ChildCount() > 1) {
            auto part = background->Child(1);
            part->SetActive(false);
            Core::Debug::Log(part->Name() + " in SimpleSpecialOffer is disabled");
        }
    if (auto title = background->GetComponentInChildren<Stage::Text>(true))
        title->SetText(Locale().simpleSpecialOffer.title);
}

void SimpleSpecialOfferWindow::OnPackBought(const Core::Shared<BankLibItem>& bank, bool allBought,
                                            std::vector<glm::vec3> flightStarts, const Drops& goods) {
    // Copied out because the callback below runs later, when the bank reference may no longer be
    // valid.
    const std::int32_t bankId = bank->id;
    // The part animation waits for the flight; a window gone by then only misses the animation.
    SettleGrant(goods, Purchase().TransactionId(), std::move(flightStarts),
                Core::Callback<void()>(this, [this, allBought, bankId] {
                    if (GetNode().ActiveInHierarchy()) OnCompletePurchase(allBought, bankId);
                }));
}

void SimpleSpecialOfferWindow::OnCompletePurchase(bool allBought, std::int32_t bankId) {
    ShowNewPart(bankId, Core::Callback<void()>(this, [this] { Unlock(); }));
    if (allBought) {
        _wasBought = true;
        SetNotPrepared();
    }
}

void SimpleSpecialOfferWindow::ShowNewPart(std::int32_t bankId, Core::Callback<void()> onDone) {
    const auto* item = FindItem(bankId);
    // onDone is not run on this path, so the window is unlocked directly; otherwise it would stay
    // locked.
    if (!item) {
        Core::Debug::LogError("Smth got wrong with show new part of simpleSpecialOffer");
        Unlock();
        return;
    }
    if (item->animator && item->animator->HasState("buy")) item->animator->Play("buy", 0, 0);
    // The item's address gives its index, which the stamp images share; the bounds check covers an
    // image list shorter than the items.
    for (std::size_t i = 0; i < Items().size(); ++i)
        if (&Items()[i] == item && i < BoughtImages().size() && BoughtImages()[i])
            Core::DebugTweenShortcutExtensions::DOFadeDbg(BoughtImages()[i], "SimpleSpecialOfferWindow::ShowNewPart 1",
                                                          1, StampFadeSeconds);
    item->view->TurnOffButton();
    // Runs at once, not at the end of the one-second fade, so the window unlocks while the stamp
    // is still appearing.
    if (onDone) onDone();
}

}  // namespace Quorlin::Game
