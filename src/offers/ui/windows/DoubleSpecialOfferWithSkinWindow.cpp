/*
 * Fills the two-pack window's hooks for the double offer with a skin: which packs to show, how a
 * purchase is recorded and what the background says. What has been bought is asked of the offer's
 * controller, reached through Double(). SetUpBackground writes the title, label and old prices and
 * keeps the label's animator, which ShowBackground then plays. After a purchase OnPackBought
 * settles the goods and closes the window, even if the other pack is still unsold.
 */
#include "offers/ui/windows/DoubleSpecialOfferWithSkinWindow.h"

#include <algorithm>
#include <utility>

#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankType.h"
#include "monetization/purchasing/AppPurchasingUtil.h"
#include "offers/DoubleSpecialOfferWithSkinController.h"
#include "offers/ui/OldPrice.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(DoubleSpecialOfferWithSkinWindow);

namespace {
constexpr const char* LabelNode = "label";
}

// Static because the constructor passes the result to the base class before this object's own
// members exist.
BankType DoubleSpecialOfferWithSkinWindow::BankTypeDouble() { return BankType::DoubleSpecialOfferWithSkin; }

void DoubleSpecialOfferWithSkinWindow::Bind(Core::Fields& fields) {
    TwoPackOfferWindow::Bind(fields);
    FIELDS(fields, _firstFakePrice, _secondFakePrice, _skinPlaceRect);
}

DoubleSpecialOfferWithSkinController* DoubleSpecialOfferWithSkinWindow::Double() const {
    return OfferAs<DoubleSpecialOfferWithSkinController>();
}

// False comes either from the base's Load or from a missing controller of this offer's own class;
// the second is checked only once the first has succeeded.
bool DoubleSpecialOfferWithSkinWindow::Load(Core::Callback<void()> onClose) {
    return TwoPackOfferWindow::Load(std::move(onClose)) && Double();
}

std::vector<Core::Shared<BankLibItem>> DoubleSpecialOfferWithSkinWindow::PacksOf(
    const BaseSpecialOfferController* offer) const {
    // A null offer or one of another class gives a null cast, and so an empty list.
    const auto* own = dynamic_cast<const DoubleSpecialOfferWithSkinController*>(offer);
    return own ? own->CurrentBankItems() : std::vector<Core::Shared<BankLibItem>>{};
}

std::string_view DoubleSpecialOfferWithSkinWindow::LockTagOwner() const { return "DoubleSpecialOfferWindowWithSkin"; }

bool DoubleSpecialOfferWithSkinWindow::TestPackBought(std::int32_t bankId) const {
    auto* offer = Double();
    return offer && offer->TestSubItemBought(OfferSubItemType::Bank, bankId);
}

bool DoubleSpecialOfferWithSkinWindow::RecordPack(std::int32_t bankId) {
    // Stays false when there is no controller; otherwise OnSubItemBought reports through it
    // whether the set is complete.
    bool allBought = false;
    if (auto* offer = Double())
        offer->OnSubItemBought(OfferSubItemType::Bank, bankId, BaseSpecialOfferController::Now, allBought);
    return allBought;
}

void DoubleSpecialOfferWithSkinWindow::SetUpBackground() {
    auto background = Background();
    const auto& texts = Locale().doubleSpecialOfferWithSkin;
    auto label = background->FindDeep(LabelNode);
    _labelAnimator = label ? label->GetComponent<Stage::Animator>() : Core::Ref<Stage::Animator>();
    // The background's own title is its first text outside the label.
    for (const auto& text : background->GetComponentsInChildren<Stage::Text>(true)) {
        // Texts under the label are passed over, or the title could land in the label, whose own
        // text is set below.
        if (label && text->GetNode().IsDescendantOf(*label)) continue;
        text->SetText(texts.title);
        break;
    }
    if (auto labelText = label ? label->GetComponentInChildren<Stage::Text>(true) : Core::Ref<Stage::Text>())
        labelText->SetText(texts.labelText);
    // The struck-through prices: each pack's store number times its factor, in the first pack's
    // currency.
    const auto& packs = BankLibItems();
    // The two lists are paired by index: packs[0] gives the price and current[0] its factor, so
    // both must keep the same order.
    const auto current = CurrentPacks();
    // With too few packs in either list the old prices keep the text they have.
    if (packs.size() < LeastPacks || current.size() < LeastPacks) return;
    const auto priceText = AppPurchasingUtil::GetStoreLocalizedPrice(*packs[0]);
    if (_firstFakePrice)
        _firstFakePrice->SetText(OldPrice::Text(AppPurchasingUtil::GetStoreLocalizedPriceNumber(*packs[0]),
                                                current[0]->priceFactor, priceText));
    if (_secondFakePrice)
        _secondFakePrice->SetText(OldPrice::Text(AppPurchasingUtil::GetStoreLocalizedPriceNumber(*packs[1]),
                                                 current[1]->priceFactor, priceText));
}

void DoubleSpecialOfferWithSkinWindow::ShowBackground() {
    TwoPackOfferWindow::ShowBackground();
    if (_labelAnimator && _labelAnimator->HasState("Label")) _labelAnimator->Play("Label", 0, 0);
}

void DoubleSpecialOfferWithSkinWindow::OnPackBought(const Core::Shared<BankLibItem>&, bool,
                                                    std::vector<glm::vec3> flightStarts, const Drops& goods) {
    // The skin flies from where the window shows it; the counters follow the grant.
    if (_skinPlaceRect) {
        const auto skinPlace = FlightStartOf(_skinPlaceRect);
        // The list may already hold this very point; the comparison keeps the flight from starting
        // there twice.
        if (std::find(flightStarts.begin(), flightStarts.end(), skinPlace) == flightStarts.end())
            flightStarts.push_back(skinPlace);
    }
    SettleGrant(goods, Purchase().TransactionId(), std::move(flightStarts));
    CloseAfterPurchase();
}

}  // namespace Quorlin::Game
