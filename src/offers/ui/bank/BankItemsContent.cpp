/*
 * Chooses which bank records to offer, fills the rows of slots with them and plays their entrance.
 * InitializeContent drives the work: it collects the slots, keeps a price-sorted pack list for
 * later ranking, then fills row after row, registering the shown slots with the root controller.
 * That shared list of buyables decides how many packs fit in the first row, and both
 * AnimateShowContent and OnUpdate walk it afterwards. The selections start from the highest
 * payment in the player's billing data. DetachRootControllerListener undoes the listeners and
 * stops the tweens, and the two layouts at the end add their own titles.
 */
#include "offers/ui/bank/BankItemsContent.h"

#include <algorithm>

#include "events/battlepass/BattlePass.h"
#include "events/battlepass/ui/panels/BattlePassBankItem.h"
#include "framework/online/InternetChecker.h"
#include "library/core/LocaleLibrary.h"
#include "library/records/prompts/EAdsPlace.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankLibrary.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "monetization/purchasing/AppPurchasingUtil.h"
#include "offers/ui/bank/BankWindow.h"
#include "offers/ui/items/BankDailyItem.h"
#include "offers/ui/items/BankSimpleItem.h"
#include "offers/ui/items/PackBankItem.h"
#include "player/Player.h"
#include "player/save/PlayerData.h"
#include "player/save/shop/BillingData.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/WorldRect.h"
#include "stage/canvas/controls/ScrollRect.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/tween/Tweens.h"

namespace Quorlin::Game {

STAGE_REGISTER(VerticalBankItemsContent);
STAGE_REGISTER(HorizontalBankItemsContent);

namespace {

using Records = BankItemsContent::Records;

// The count is cut to the list's length, so asking for five of three records gives all three.
Records FirstOf(const Records& list, std::size_t count) {
    return Records(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(std::min(count, list.size())));
}

Records LastOf(const Records& list, std::size_t count) {
    return Records(list.end() - static_cast<std::ptrdiff_t>(std::min(count, list.size())), list.end());
}

/// The index of the anchor: the record just below the payment, whose successor is at or above it.
std::size_t AnchorOf(const Records& list, double maxPaid) {
    // Testing k + 1 against the size keeps an empty list out of the loop, where size() - 1 would
    // wrap round. With targets 1, 5, 10 and a payment of 7 the answer is 1, since 7 is above 5 and
    // not above 10.
    for (std::size_t k = 0; k + 1 < list.size(); ++k)
        if (maxPaid > list[k]->priceTargeting && maxPaid <= list[k + 1]->priceTargeting) return k;
    // The size stands for "no anchor", so callers must compare before indexing.
    return list.size();
}

// Gathers the direct children that carry the component, in child order. That order decides which
// record each slot receives, and children of another kind are passed over.
template <class Item>
void CollectRow(const Core::Ref<Stage::Node>& row, std::vector<Core::Ref<Item>>& slots) {
    slots.clear();
    if (!row) return;
    for (const auto& child : row->Children())
        if (auto slot = child->GetComponent<Item>()) slots.push_back(slot);
}

/// Whether the rectangles of two nodes overlap in the world (a node without one overlaps nothing).
bool Overlaps(const Stage::Node& first, const Stage::Node& second) {
    auto a = first.GetComponent<Stage::RectTransform>();
    auto b = second.GetComponent<Stage::RectTransform>();
    return a && b && Stage::WorldRectsOverlap(*a, *b);
}

}  // namespace

// The selections.

Records BankItemsContent::GetSortedByPriceItems(int count, Records& list) {
    // An exact comparison: prices a cent apart are ordered, and equal prices keep the library's order.
    std::stable_sort(
        list.begin(), list.end(),
        [](const Core::Shared<BankLibItem>& a, const Core::Shared<BankLibItem>& b) { return a->price < b->price; });
    // The caller's list stays sorted as a side effect, which some callers rely on while ignoring
    // the returned copy. A count of zero or less gives an empty selection.
    return FirstOf(list, count > 0 ? static_cast<std::size_t>(count) : 0);
}

// Picks packs around the player's highest payment. It reads `packs` as rising in priceTargeting,
// so that the front is the lowest target and the tail the highest.
Records BankItemsContent::TargetedPacks(int count, const Records& packs, const Records& sortedByPrice, double maxPaid) {
    if (count <= 0 || packs.empty()) return {};
    const auto wanted = static_cast<std::size_t>(count);
    // When every pack fits there is nothing to choose, and the whole list comes back in price
    // order instead of target order.
    if (wanted >= packs.size()) return sortedByPrice;
    if (maxPaid == 0 || maxPaid <= packs.front()->priceTargeting) return FirstOf(packs, wanted);
    // Here `wanted` lies between 1 and size - 1, so the index is in range. With targets 1, 5, 10,
    // 20, 50 and three wanted, a payment of 10 or more gives 10, 20, 50.
    if (maxPaid >= packs[packs.size() - wanted]->priceTargeting) return LastOf(packs, wanted);
    const auto anchor = AnchorOf(packs, maxPaid);
    if (anchor >= packs.size()) return FirstOf(packs, wanted);
    Records result{packs[anchor]};
    // Only targets strictly above the payment follow the anchor. With targets 1, 5, 10, 20, 50 and
    // three wanted, a payment of 7 gives 5, 10, 20, while a payment of exactly 5 anchors at 1 and
    // gives 1, 10, 20.
    for (std::size_t i = anchor + 1; i < packs.size() && result.size() < wanted; ++i)
        if (packs[i]->priceTargeting > maxPaid) result.push_back(packs[i]);
    // Short of packs above the payment, the ones just below the anchor come in front.
    for (std::size_t i = anchor; i > 0 && result.size() < wanted; --i) result.insert(result.begin(), packs[i - 1]);
    return result;
}

// Like TargetedPacks, but a short list comes back in its own order, and the middle case gives at
// most three records however many are asked for.
Records BankItemsContent::TargetedSimples(int count, const Records& simples, double maxPaid) {
    if (count <= 0 || simples.empty()) return {};
    const auto wanted = static_cast<std::size_t>(count);
    if (maxPaid == 0 || maxPaid <= simples.front()->priceTargeting) return FirstOf(simples, wanted);
    // The size test must come first: with more wanted than there are records, the subtraction in
    // the second test would wrap round.
    if (wanted >= simples.size() || maxPaid >= simples[simples.size() - wanted]->priceTargeting)
        return LastOf(simples, wanted);
    const auto anchor = AnchorOf(simples, maxPaid);
    if (anchor >= simples.size()) return FirstOf(simples, wanted);
    Records result{simples[anchor]};
    // Adds the first record above the payment and the one right after it, then stops. With targets
    // 1, 2, 5, 10, 20, 50, three wanted and a payment of 4, the anchor is 2 and the result is 2,
    // 5, 10.
    for (std::size_t j = anchor + 1; j < simples.size(); ++j) {
        if (simples[j]->priceTargeting <= maxPaid) continue;
        result.push_back(simples[j]);
        if (j + 1 < simples.size()) result.push_back(simples[j + 1]);
        break;
    }
    // The middle case can gather three records when only one or two were asked for.
    if (result.size() > wanted) result.resize(wanted);
    return result;
}

// Compares addresses, not contents, so the record must be the same object that the list holds.
// Answers -1 when it is absent.
int BankItemsContent::RankOf(const Records& list, const BankLibItem* record) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].Get() == record) return static_cast<int>(i);
    return -1;
}

// Gives 0 when there is no player, data or billing. The selections treat 0 as no payment and offer
// the records at the front of the list.
double BankItemsContent::MaxPaid() const {
    auto player = Player::Instance();
    const auto& data = player ? player->GetData() : Core::Shared<Save::PlayerData>();
    return data && data->billing ? data->billing->maxV2 : 0;
}

// Needs the price-sorted list that InitializeContent stores before it fills the rows, because that
// list is the answer when all packs fit.
Records BankItemsContent::GetSortedPackItems(int count) const {
    return _rootController ? TargetedPacks(count, _rootController->PackLibItems(), _sortedBankPackItems, MaxPaid())
                           : Records();
}

Records BankItemsContent::GetSortedSingleItems(int count) const {
    return _rootController ? TargetedSimples(count, _rootController->SimpleLibItems(), MaxPaid()) : Records();
}

// The slots.

void BankItemsContent::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _firstPayActionItem, _firstPackRow, _firstSimpleRow, _secondPackRow, _secondSimpleRow, _dailyItem,
           _contentTransform, _scroll, _packTitle);
}

void BankItemsContent::OnCreated() { CollectSlots(); }

void BankItemsContent::CollectSlots() {
    // Both OnCreated and InitializeContent come here, and whichever is first does the work. Slots
    // added to a row afterwards are not picked up.
    if (_collected) return;
    _collected = true;
    CollectRow(_firstPackRow, _firstPackItems);
    CollectRow(_firstSimpleRow, _firstSimpleItems);
    CollectRow(_secondPackRow, _secondPackItems);
    CollectRow(_secondSimpleRow, _secondSimpleItems);
}

void BankItemsContent::OnBuyClick(const Core::Shared<BankLibItem>& record) {
    if (_rootController) _rootController->OnClick_BuyBtn(record);
}

// Pairs slot i with record i and registers each filled slot with the root controller, which must
// not be null here. `fill` writes what is particular to the kind of slot.
template <class Item, class Fill>
void BankItemsContent::FillRow(const std::vector<Core::Ref<Item>>& slots, const Records& records, bool animated,
                               Fill fill) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto& slot = slots[i];
        // An empty slot still uses up its place: the record with the same index is not moved to
        // the next slot.
        if (!slot) continue;
        // Removing the listener first keeps a refilled slot from reporting one click twice, and
        // leaves a slot about to be hidden without a listener.
        slot->OnBuyClick.RemoveAll(this);
        // A slot with no record to show (a short library, places taken by the rows above) is
        // hidden rather than left with what it showed before.
        if (i >= records.size()) {
            slot->GetNode().SetActive(false);
            continue;
        }
        fill(*slot, i, records[i]);
        slot->OnBuyClick.Add(this, &BankItemsContent::OnBuyClick);
        slot->GetNode().SetActive(true);
        _rootController->AddBuyable(*slot, *slot, animated);
    }
}

template <class Item>
void BankItemsContent::DetachRow(const std::vector<Core::Ref<Item>>& slots) {
    for (const auto& slot : slots)
        if (slot) slot->OnBuyClick.RemoveAll(this);
}

void BankItemsContent::InitializeContent(bool slideIn) {
    CollectSlots();
    if (!_rootController) return;
    // Sorts a copy, so the controller's own pack order, which the targeted selection depends on,
    // is left alone.
    auto packs = _rootController->PackLibItems();
    GetSortedByPriceItems(static_cast<int>(packs.size()), packs);
    _sortedBankPackItems = std::move(packs);

    // The order matters: the pass row and the first-purchase pack must be registered before the
    // first pack row is sized by subtracting the buyables. With three slots and both present, 3 -
    // 2 leaves one pack and FillRow hides the other two slots. The subtraction counts whatever is
    // registered, so leftovers from an earlier filling would also take places.
    SetupBpItem();
    SetupFirstPayItem();
    // The pass row and the first-purchase pack each take a place of the first pack row.
    SetupPackContent(
        static_cast<int>(_firstPackItems.size()) - static_cast<int>(_rootController->BuyableItems().size()),
        _firstPackItems, false);
    SetupFirstSimpleContent();
    SetupPackContent(static_cast<int>(_secondPackItems.size()), _secondPackItems, true);
    SetupSimpleContent();
    SetupDailyBonus();

    SetText();
    if (_contentTransform)
        if (auto rect = _contentTransform->GetComponent<Stage::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    // Without the slide the views keep their resting positions. With it the title and the animated
    // views are moved to their starting positions, and AnimateShowContent has to run to bring them
    // back.
    if (!slideIn) return;
    BaseBankItem::SetStartX(_packTitle, BaseBankItem::ScreenWidthOf(GetNode()));
    for (const auto& entry : _rootController->AnimatedItems())
        if (auto view = Core::RefCast<BaseBankItem>(entry.view)) view->SetStartPosition();
}

void BankItemsContent::SetupBpItem() {
    // Hidden first, so that a row built earlier disappears when no pass is on offer any more.
    if (_bpItem) _bpItem->GetNode().SetActive(false);
    auto pass = PassForBankRow();
    if (!pass || !_contentTransform || !_rootController) return;
    // The row is built once and reused by later fillings. If the building fails the reference
    // stays empty, and the next call tries again.
    if (!_bpItem) {
        auto node = pass->CreateBattlePassBankItem(_contentTransform);
        _bpItem = node ? node->GetComponent<BattlePassBankItem>() : Core::Ref<BattlePassBankItem>();
        if (!_bpItem) return;
        _bpItem->GetNode().SetAsFirstSibling();
    }
    auto row = Core::RefCast<BattlePassBankItem>(_bpItem);
    row->GetNode().SetActive(true);
    _rootController->AddBuyable(*row, *row, true);
    row->SetInfo(pass, _rootController);
}

Core::Ref<BattlePass> BankItemsContent::PassForBankRow() {
    auto player = Player::Instance();
    if (!player) return {};
    // The regular pass first; the short one only when the regular one is not on offer.
    for (auto pass : {player->RegularBattlePass(), player->ShortBattlePass()})
        if (pass && !pass->IsPurchased() && pass->IsReadyToShow()) return pass;
    return {};
}

// Offers the first Newbie record only while the billing data exists and lists no purchases. In
// every other case the record list stays empty, and FillRow hides the slot.
void BankItemsContent::SetupFirstPayItem() {
    Records first;
    auto player = Player::Instance();
    const auto& data = player ? player->GetData() : Core::Shared<Save::PlayerData>();
    if (data && data->billing && data->billing->items.empty())
        if (auto library = BankLibrary::Instance())
            if (auto newbies = library->GetItemsByType(BankType::Newbie); !newbies.empty())
                first.push_back(newbies.front());
    FillRow(std::vector{_firstPayActionItem}, first, true,
            [](PackBankItem& slot, std::size_t, const Core::Shared<BankLibItem>& record) {
                slot.SetInfo(record, AppPurchasingUtil::GetStoreLocalizedPrice(*record));
            });
    // Written on each filling, false included, so an earlier true does not outlast the first
    // purchase.
    _rootController->SetHasFirstPayPack(_firstPayActionItem && !first.empty());
}

// Fills a pack row with the cheapest packs or with those chosen by payment. A count below the
// number of slots leaves the last ones hidden, and a count of zero or less hides them all.
void BankItemsContent::SetupPackContent(int count, const std::vector<Core::Ref<PackBankItem>>& slots,
                                        bool usePriceSort) {
    Records records;
    if (usePriceSort) {
        auto packs = _rootController->PackLibItems();
        records = GetSortedByPriceItems(count, packs);
    } else {
        records = GetSortedPackItems(count);
    }
    FillRow(slots, records, true,
            [this](PackBankItem& slot, std::size_t place, const Core::Shared<BankLibItem>& record) {
                // The slot gets two numbers: its place in this row and the pack's rank among all
                // packs by price. The two differ when the row was chosen by payment.
                slot.SetInfo(record, static_cast<int>(place), AppPurchasingUtil::GetStoreLocalizedPrice(*record),
                             RankOf(_sortedBankPackItems, record.Get()));
            });
}

void BankItemsContent::SetupFirstSimpleContent() {
    const auto selected = GetSortedSingleItems(static_cast<int>(_firstSimpleItems.size()));
    bool advert = false;
    // The advert only changes the type of a slot that has a record. If a row of three slots gets
    // two records, the third is hidden and no advert item appears.
    if (Core::InternetChecker::IsConnectionAvailable())
        if (auto player = Player::Instance())
            if (auto ads = player->Ads()) advert = ads->CanShowAdsNow(EAdsPlace::Bank, true);
    // Taken by reference, so the sort reorders the controller's own list, unlike the other rows,
    // which sort copies. The ranks below are read from it.
    auto& simples = _rootController->SimpleLibItemsToSort();
    GetSortedByPriceItems(static_cast<int>(simples.size()), simples);
    // With an empty row this wraps round to the largest value, but FillRow then has no slot to
    // compare with it.
    const std::size_t last = _firstSimpleItems.size() - 1;
    FillRow(_firstSimpleItems, selected, true,
            [&](BankSimpleItem& slot, std::size_t place, const Core::Shared<BankLibItem>& record) {
                // The last place of the row is the advert item while an advert can be shown.
                const auto type =
                    place == last && advert ? BankSimpleItem::EType::Advertisement : BankSimpleItem::EType::Simple;
                slot.SetRootController(_rootController);
                slot.SetInfo(record, AppPurchasingUtil::GetStoreLocalizedPrice(*record), RankOf(simples, record.Get()),
                             type);
            });
}

// Shows the cheapest simple items. The list is sorted from the cheapest up, so the place in the
// row is also the price rank and needs no search.
void BankItemsContent::SetupSimpleContent() {
    auto simples = _rootController->SimpleLibItems();
    const auto cheapest = GetSortedByPriceItems(static_cast<int>(_secondSimpleItems.size()), simples);
    FillRow(_secondSimpleItems, cheapest, false,
            [this](BankSimpleItem& slot, std::size_t place, const Core::Shared<BankLibItem>& record) {
                slot.SetRootController(_rootController);
                slot.SetInfo(record, AppPurchasingUtil::GetStoreLocalizedPrice(*record), static_cast<int>(place),
                             BankSimpleItem::EType::Simple);
            });
}

void BankItemsContent::SetupDailyBonus() {
    if (_dailyItem) _dailyItem->GetNode().SetActive(false);
}

void BankItemsContent::DetachRootControllerListener() {
    // The tweens are stopped before the title is put back at 0, since one still running would move
    // it away again.
    _sequence.Kill();
    if (_packTitle) {
        if (auto rect = _packTitle->GetComponent<Stage::RectTransform>()) Stage::Tweens::KillTarget(rect);
        BaseBankItem::SetStartX(_packTitle, 0);
    }
    DetachRow(std::vector{_firstPayActionItem});
    DetachRow(_firstPackItems);
    DetachRow(_secondPackItems);
    DetachRow(_firstSimpleItems);
    DetachRow(_secondSimpleItems);
    // Clears the pass row only while it is shown; a hidden one was not set up by the last filling.
    if (auto row = Core::RefCast<BattlePassBankItem>(_bpItem); row && row->GetNode().ActiveSelf()) row->Clear();
}

void BankItemsContent::WinAnimateShowStart() {
    if (auto row = Core::RefCast<BattlePassBankItem>(_bpItem); row && row->GetNode().ActiveSelf())
        row->WinAnimateShowStart();
}

void BankItemsContent::AnimateShowContent(Core::Callback<void()> onDone) {
    _sequence.Kill();
    _sequence = Stage::Sequence(this);
    std::vector<Core::Ref<BaseBankItem>> views;
    if (_rootController)
        for (const auto& entry : _rootController->BuyableItems()) {
            if (views.size() == AnimatedViewCount) break;
            // A buyable whose view is of another kind is kept as an empty entry, so the views
            // after it keep their places and timings.
            views.push_back(Core::RefCast<BaseBankItem>(entry.view));
        }
    // The steps of one view each, by its place among the first twelve; a bank with fewer views
    // animates the ones it has.
    struct Step {
        float show, settle;
    };
    // Each view has a start for its entrance and one for settling. The last entrance of a row ends
    // as the settling begins: 0.10 + 0.1 = 0.2 here, and 0.26 + 0.1 = 0.36 in the second row.
    constexpr Step FirstRow[] = {{0, 0.2f}, {0.05f, 0.2f}, {0.10f, 0.2f}};
    constexpr Step SecondRow[] = {{0.15f, 0.36f}, {0.21f, 0.36f}, {0.26f, 0.36f}};
    constexpr float StepTime = 0.1f;
    constexpr float SecondRowsTime = 0.26f;
    constexpr float SettleAt = 0.36f;
    for (std::size_t i = 0; i < views.size(); ++i) {
        auto& view = views[i];
        if (!view) continue;
        if (i < 3) {
            view->Show(_sequence, FirstRow[i].show, StepTime);
            view->MoveToEndPos(_sequence, FirstRow[i].settle, StepTime);
        } else if (i < 6) {
            view->Show(_sequence, SecondRow[i - 3].show, StepTime);
            view->MoveToEndPos(_sequence, SecondRow[i - 3].settle, StepTime);
        } else {
            // Views from the seventh on enter together at 0 and settle at 0.36, at the same moment
            // as the second row.
            view->ShowSecond(_sequence, 0, SecondRowsTime);
            view->MoveToEndPos(_sequence, SettleAt, StepTime);
        }
    }
    if (_packTitle) {
        // The title runs to the overshoot position until 0.26, waits, then returns to 0 between
        // 0.36 and 0.46 along with the later rows.
        _sequence.Insert(0, BaseBankItem::MoveX(_packTitle, "BankItemsContent::AnimateShowContent1",
                                                BaseBankItem::Overshoot, SecondRowsTime));
        _sequence.Insert(SettleAt,
                         BaseBankItem::MoveX(_packTitle, "BankItemsContent::AnimateShowContent2", 0, StepTime));
    }
    auto self = Core::Ref<BankItemsContent>(this);
    // Runs after all the inserted steps, and also when there were no views or title to animate, so
    // `onDone` is still called.
    _sequence.AppendCallback([self, onDone]() mutable {
        // Dropped before `onDone` runs, so that a new animation started from there is not
        // overwritten.
        if (self) self->_sequence = {};
        if (onDone) onDone();
    });
}

void BankItemsContent::OnUpdate() {
    // Nothing is updated before the content has a controller and is allowed to update.
    // PerformUpdate comes before the scroll test, so a content without a scroll still gets it.
    if (!_canUpdate || !_rootController) return;
    PerformUpdate();
    if (!_scroll) return;
    const auto& viewport = _scroll->GetNode();
    // Items animate only while they overlap the scroll's viewport, and are checked again on each
    // update, so scrolling turns them on and off.
    for (const auto& entry : _rootController->BuyableItems())
        if (auto* item = entry.Get())
            if (auto transform = item->ItemTransform()) item->SetAnimActive(Overlaps(*transform, viewport));
}

// The layouts.

void VerticalBankItemsContent::Bind(Core::Fields& fields) {
    BankItemsContent::Bind(fields);
    FIELDS(fields, _packsTitle, _simpleTitle);
}

void VerticalBankItemsContent::SetText() {
    auto library = LocaleLibrary::Instance();
    // Without a loaded locale the titles keep the text they have.
    if (!library || !library->Locale()) return;
    const auto& texts = library->Locale()->windows.bank;
    if (_packsTitle) _packsTitle->SetText(texts.sets);
    if (_simpleTitle) _simpleTitle->SetText(texts.title);
}

void HorizontalBankItemsContent::Bind(Core::Fields& fields) {
    BankItemsContent::Bind(fields);
    FIELDS(fields, _title, _packs, _leftHalf);
}

// One title serves both halves of the content: it names the packs while their node overlaps the
// left half, and the simple items otherwise, also when either node is not bound.
void HorizontalBankItemsContent::UpdateTitle() {
    auto library = LocaleLibrary::Instance();
    if (!_title || !library || !library->Locale()) return;
    const auto& texts = library->Locale()->windows.bank;
    const bool packsInView = _packs && _leftHalf && Overlaps(*_packs, *_leftHalf);
    const auto& text = packsInView ? texts.sets : texts.title;
    // Written only when it differs, so repeated calls leave an unchanged text alone.
    if (_title->GetText() != text) _title->SetText(text);
}

}  // namespace Quorlin::Game
