/*
 * Shows the packs of one offer cheapest first and sells each on its own. Load binds the offer,
 * then on a first fill lists the views, requests the art and fills them; BuildArt may swap the
 * scene's views for the ones in the offer's art. Preparation waits for that art and then raises
 * OnPrepared, which AnimateShow needs before the packs come in. The views, packs, anchors and
 * stamps are matched by index, so the price order decides which view sells which pack. A buy tap
 * locks the window, and the outcome comes back through the purchase callbacks.
 */
#include "offers/ui/windows/TwoPackOfferWindow.h"

#include <algorithm>
#include <utility>

#include "framework/Debug.h"
#include "framework/Juggler.h"
#include "framework/game/TimeUtil.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankLibrary.h"
#include "library/records/shop/BankType.h"
#include "monetization/purchasing/AppPurchasingUtil.h"
#include "offers/BaseSpecialOfferController.h"
#include "offers/SpecialOffersController.h"
#include "offers/ui/items/UiPackBankItem.h"
#include "player/Player.h"
#include "player/controllers/DropController.h"
#include "shell/hud/panels/HardCurrencyPanel.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/Node.h"
#include "stage/tween/Tweens.h"

namespace Quorlin::Game {

namespace {

using Tw = Core::DebugTweenShortcutExtensions;

std::string Indexed(const char* name, std::size_t i) { return name + std::to_string(i); }

// An index past the end gives an empty reference, so lists of different lengths can be walked with
// one index: with one animator bound, index 1 simply has none.
template <class T>
Core::Ref<T> At(const std::vector<Core::Ref<T>>& list, std::size_t i) {
    return i < list.size() ? list[i] : Core::Ref<T>();
}

// Offers bring different art, so an absent animator or a state it does not have is passed over
// without an error.
void Play(const Core::Ref<Stage::Animator>& animator, const char* state, float time = Stage::Animator::DefaultTime) {
    if (animator && animator->HasState(state)) animator->Play(state, 0, time);
}

}  // namespace

void TwoPackOfferWindow::ItemInfo::Lock() const {
    if (view) view->Lock();
}

void TwoPackOfferWindow::ItemInfo::Unlock() const {
    if (view) view->Unlock();
}

void TwoPackOfferWindow::Bind(Core::Fields& fields) {
    OfferWindow::Bind(fields);
    FIELDS(fields, _uiBankItems, _itemHardGroup, _itemAnimators, _backgroundRect, _headRects, _additionalRects,
           _boundRects, _boughtRects, _offerGroupRects, _artParent);
}

// The list is taken by value, so the caller's own order stays as it was. Each entry must be set,
// as the comparison reads its price. Prices 5, 2, 2 come out as the first 2, the second 2, then 5.
std::vector<Core::Shared<BankLibItem>> TwoPackOfferWindow::CheapestFirst(std::vector<Core::Shared<BankLibItem>> items) {
    // Exact prices and a stable order: equal prices keep the offer's order.
    std::stable_sort(
        items.begin(), items.end(),
        [](const Core::Shared<BankLibItem>& a, const Core::Shared<BankLibItem>& b) { return a->price < b->price; });
    return items;
}

std::vector<Core::Shared<BankLibItem>> TwoPackOfferWindow::LibraryRecordsCheapestFirst(
    const std::vector<Core::Shared<BankLibItem>>& packs) {
    std::vector<Core::Shared<BankLibItem>> records;
    auto library = BankLibrary::Instance();
    for (const auto& pack : packs) {
        // The library's record replaces the offer's copy before sorting, so the order follows the
        // library's prices. Without a library the offer's own packs are sorted, and the result is
        // as long as the input in either case.
        auto record = library ? library->GetItem(pack->id) : Core::Shared<BankLibItem>();
        records.push_back(record ? record : pack);
    }
    return CheapestFirst(std::move(records));
}

// Reads the front entry alone, so the list must already be sorted by price; another order would
// grant the skins of another pack. An empty list gives an empty bonus.
Drops TwoPackOfferWindow::CompletionBonusOf(const std::vector<Core::Shared<BankLibItem>>& cheapestFirst) {
    Drops bonus;
    if (cheapestFirst.empty() || !cheapestFirst.front()) return bonus;
    // Naming the member directly on the temporary Drops keeps that temporary alive for the whole
    // loop; reaching the list through a function that returns a reference would not before C++23.
    for (const auto& skin : Drops(cheapestFirst.front()->drop).decorSkins)
        if (skin) bonus.AddDecorSkin(skin->id);
    return bonus;
}

void TwoPackOfferWindow::GrantCompletionBonus(bool allBought, const Drops& bonus) {
    if (!allBought || bonus.IsEmpty()) return;
    if (auto player = Player::Instance(); player && player->Drop()) player->Drop()->ApplyInstantDrop(bonus);
}

// The skins are removed from a fresh Drops built from the pack, so the pack itself still holds
// them for CompletionBonusOf.
Drops TwoPackOfferWindow::GoodsWithoutDecor(const BankLibItem& bank) {
    Drops goods(bank.drop);
    goods.decorSkins.clear();
    return goods;
}

bool TwoPackOfferWindow::Load(Core::Callback<void()> onClose) {
    // The packs are counted before anything is bound or logged: an offer of one pack opens nothing.
    auto player = Player::Instance();
    auto offers = player ? player->SpecialOffers() : Core::Ref<SpecialOffersController>();
    auto found = offers ? offers->GetOffer(_offerType) : Core::Ref<BaseSpecialOfferController>();
    auto offer = found ? found.Lock() : Core::Shared<BaseSpecialOfferController>();
    if (!offer || PacksOf(offer.Get()).size() < LeastPacks) return false;
    if (!BindOffer(_offerType)) return false;
    auto packs = CurrentPacks();
    // Counted again through the bound offer, because front() below needs at least one pack. The
    // callback is stored only after this last refusal, so a false result never keeps it.
    if (packs.size() < LeastPacks) return false;
    KeepCloseCallback(std::move(onClose));
    _bankLibItems = LibraryRecordsCheapestFirst(packs);
    // A reused window skips this block and keeps its views and art until SetNotPrepared clears
    // _filled. The items are listed before the art is requested because BuildItems makes as many
    // views as _itemsInfo holds.
    if (FirstFill()) {
        RebuildItemsInfo();
        RequestArt(_bankLibItems.front());
        FillItems();
        OnItemsFilled();
        _filled = true;
    }
    // The countdown is written on the first view, which is the cheapest pack's. With no view the
    // timer stays empty and WriteCountdown writes nothing.
    auto first = _itemsInfo.empty() ? Core::Ref<UiPackBankItem>() : _itemsInfo.front().view;
    _endTimer = first ? first->EndTimer() : Core::Ref<Stage::Text>();
    ResetCountdown();
    UpdateCountdown();
    return true;
}

// A slot without a view is left out, while each view that is kept takes the animator from its own
// slot.
void TwoPackOfferWindow::RebuildItemsInfo() {
    _itemsInfo.clear();
    for (std::size_t i = 0; i < _uiBankItems.size(); ++i)
        if (_uiBankItems[i]) _itemsInfo.push_back({_uiBankItems[i], At(_itemAnimators, i)});
}

void TwoPackOfferWindow::FillItems() {
    // Stops at the shorter list: with two views and three packs, the two cheapest packs are shown.
    const std::size_t count = std::min(_itemsInfo.size(), _bankLibItems.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto& view = _itemsInfo[i].view;
        const auto& bank = _bankLibItems[i];
        view->SetInfo(bank, AppPurchasingUtil::GetStoreLocalizedPrice(*bank));
        // Removed before it is added, so a view filled a second time still reports one tap once.
        view->OnBuyClick.Remove(this, &TwoPackOfferWindow::OnBuyBankClick);
        view->OnBuyClick.Add(this, &TwoPackOfferWindow::OnBuyBankClick);
        // Adds up the currency over all drop records of the pack: entries of 100 and 50 give 150
        // and leave the group as it is, while a total of zero hides it.
        int currency = 0;
        for (const auto& record : bank->drop)
            if (record.data.currency)
                for (const auto& entry : *record.data.currency) currency += entry.count;
        if (currency == 0)
            if (auto group = At(_itemHardGroup, i)) group->SetActive(false);
    }
}

// The art.

Core::Ref<Stage::Node> TwoPackOfferWindow::PlaceArt(const std::string& name, const Core::Ref<Stage::Node>& anchor,
                                                    bool underAnchor) {
    // Without an anchor no piece is made. Callers test the result, so an offer's layout can leave
    // an anchor out.
    if (!anchor) return {};
    auto parent = underAnchor ? anchor : anchor->Parent();
    auto piece = CreateArtPiece(name, parent);
    // A piece placed beside its anchor takes the anchor's position among the siblings, and so its
    // place in the drawing order: an anchor at index 3 puts the piece at 3.
    if (piece) piece->SetSiblingIndex(static_cast<int>(anchor->SiblingIndex()));
    return piece;
}

// The order matters: BuildItems replaces the pack views and their bought rects, and
// BuildItemPieces then hangs its pieces on those new rects. The background's own setup comes last,
// when the pieces around it are in place.
void TwoPackOfferWindow::BuildArt() {
    _background = PlaceArt("Background", _backgroundRect, false);
    _backgroundAnimator = _background ? _background->GetComponent<Stage::Animator>() : Core::Ref<Stage::Animator>();
    BuildItems();
    for (std::size_t i = 0; i < _itemsInfo.size(); ++i) BuildItemPieces(i);
    if (_background) SetUpBackground();
}

void TwoPackOfferWindow::BuildItems() {
    const auto parent = _artParent ? _artParent : NodeRef();
    auto head = CreateArtPiece("Head", parent);
    // Art without a "Head" piece leaves the scene's own pack views in use, with _itemsInfo
    // untouched.
    if (!head) return;
    if (auto title = head->GetComponentInChildren<Stage::Text>(true)) title->SetText(Locale().simpleSpecialOffer.title);
    _madeHeads.push_back(head);
    // The count is taken before the list is cleared, since it decides how many "Item" pieces are
    // made: two listed views ask for Item0 and Item1.
    const std::size_t count = _itemsInfo.size();
    _itemsInfo.clear();
    for (std::size_t i = 0; i < count; ++i) {
        if (auto old = At(_uiBankItems, i)) old->GetNode().Destroy();
        auto made = CreateArtPiece(Indexed("Item", i), parent);
        auto view = made ? made->GetComponent<UiPackBankItem>() : Core::Ref<UiPackBankItem>();
        // A missing view ends the build here, because the steps that follow use it without a test.
        if (!view)
            throw std::runtime_error("TwoPackOfferWindow: the offer's art has no pack view Item" + std::to_string(i));
        // Overwriting the slot keeps this view at the same index as its anchors and its pack; the
        // list grows only when it was shorter than the number of packs.
        if (i < _uiBankItems.size())
            _uiBankItems[i] = view;
        else
            _uiBankItems.push_back(view);
        auto animator = made->GetComponent<Stage::Animator>();
        if (i < _itemAnimators.size())
            _itemAnimators[i] = animator;
        else
            _itemAnimators.push_back(animator);
        Play(animator, "on", 0);
        _itemsInfo.push_back({view, animator});
        if (i < _boughtRects.size())
            _boughtRects[i] = view->GetBoughtRect();
        else
            _boughtRects.push_back(view->GetBoughtRect());
    }
}

// Adds the pieces around pack i. Each is optional and is skipped when its anchor or its art is
// absent. Must run after BuildItems, as it uses _itemsInfo[i].view directly.
void TwoPackOfferWindow::BuildItemPieces(std::size_t i) {
    if (auto bought = PlaceArt(Indexed("Bought", i), At(_boughtRects, i), true))
        if (auto image = bought->GetComponent<Stage::Image>()) {
            // Grown to i + 1 instead of appended to, so a stamp's index stays its pack's index. If
            // pack 0 has no stamp and pack 1 has one, the list holds an empty slot and then the
            // stamp.
            if (_boughtImages.size() <= i) _boughtImages.resize(i + 1);
            _boughtImages[i] = image;
        }
    if (auto bound = PlaceArt(Indexed("Bound", i), At(_boundRects, i), false)) _madeBounds.push_back(bound);
    if (auto group = PlaceArt(Indexed("OfferGroup", i), At(_offerGroupRects, i), false)) {
        _madeOfferGroups.push_back(group);
        // The icon's animator sits two levels down, on the first child of the group's first child.
        // A group without that depth leaves the view's icon animator unset here.
        auto inner = group->ChildCount() > 0 ? group->Child(0) : Core::Ref<Stage::Node>();
        auto innermost = inner && inner->ChildCount() > 0 ? inner->Child(0) : Core::Ref<Stage::Node>();
        if (innermost) _itemsInfo[i].view->SetIcoAnimator(innermost->GetComponent<Stage::Animator>());
    }
    if (auto head = PlaceArt(Indexed("Head", i), At(_headRects, i), true)) {
        _madeHeads.push_back(head);
        if (auto animator = head->GetComponent<Stage::Animator>()) _animators.push_back(animator);
    }
    if (auto more = PlaceArt(Indexed("AdditionalAnims", i), At(_additionalRects, i), false)) {
        _madeHeads.push_back(more);
        if (auto animator = more->GetComponent<Stage::Animator>()) _animators.push_back(animator);
    }
    // Every view shares the one list, so each plays the head and extra art of all packs.
    _itemsInfo[i].view->PrepareAnimations(_animators);
}

// Hides the made pieces and drops the references to them; it does not destroy the nodes. The lists
// must be emptied because BuildItemPieces appends to them, and old animators would otherwise be
// handed to the new views. The pack views and _filled stay as they are, so a fresh fill also needs
// SetNotPrepared.
void TwoPackOfferWindow::ClearArt() {
    if (_background) _background->SetActive(false);
    _background = {};
    _backgroundAnimator = {};
    for (auto& bound : _madeBounds)
        if (bound) bound->SetActive(false);
    _madeBounds.clear();
    for (auto& image : _boughtImages)
        if (image) image->GetNode().SetActive(false);
    _boughtImages.clear();
    for (auto& head : _madeHeads)
        if (head) head->SetActive(false);
    _madeHeads.clear();
    for (auto& animator : _animators)
        if (animator) animator->SetEnabled(false);
    _animators.clear();
    for (auto& group : _madeOfferGroups)
        if (group) group->SetActive(false);
    _madeOfferGroups.clear();
}

// Preparation, showing and hiding.

void TwoPackOfferWindow::PrepareContent() {
    RunItemsPreparation();
    OfferWindow::PrepareContent();
}

void TwoPackOfferWindow::ReloadContent() {
    RunItemsPreparation();
    // A reused window is not prepared again: its listeners are attached here.
    AttachListeners();
    OfferWindow::ReloadContent();
}

// Runs for a first showing and for a reused window alike, so the button of a pack bought since the
// last showing is turned off here.
void TwoPackOfferWindow::RunItemsPreparation() {
    for (const auto& item : _itemsInfo) {
        Play(item.animator, "set", 0);
        if (TestPackBought(item.view->ItemId()))
            item.view->TurnOffButton();
        else
            item.view->TurnOnButton();
    }
    // The background and the stamps exist only once the art is built, so the steps that touch them
    // wait for it.
    WhenArtBuilt(Core::Callback<void()>(this, [this] { PrepareAfterArt(); }));
}

void TwoPackOfferWindow::PrepareAfterArt() {
    Play(_backgroundAnimator, "set", 0);
    for (std::size_t i = 0; i < _itemsInfo.size(); ++i) {
        if (auto stamp = At(_boughtImages, i)) {
            // A fade still running from an earlier showing would go on changing the stamp's alpha
            // after the value set below.
            Stage::Tweens::KillTarget(*stamp);
            const bool bought = TestPackBought(_itemsInfo[i].view->ItemId());
            // A fade of zero length sets the alpha at once: 1 for a bought pack, 0 for one still
            // on sale.
            Tw::DOFadeDbg(stamp, "TwoPackOfferWindow::PrepareContentAfterLoadFromBundle", bought ? 1.0f : 0.0f, 0);
        }
        _itemsInfo[i].view->PrepareAnimations({});
    }
    // Set before the event is raised, so an AnimateShow that comes later sees the flag and starts
    // directly instead of waiting for an event that has passed.
    _prepared = true;
    OnPrepared.Raise();
}

void TwoPackOfferWindow::AnimateShow(Core::Callback<void()> onDone) {
    OfferWindow::AnimateShow(std::move(onDone));
    auto go = [this] {
        // Drops the window's handlers first: OnPrepared is raised at each preparation, and a
        // handler left behind would start a second show.
        OnPrepared.RemoveAll(this);
        StartRoutine(ShowItems());
        ShowBackground();
    };
    if (_prepared)
        go();
    else
        OnPrepared.Add(this, go);
}

void TwoPackOfferWindow::ShowBackground() { Play(_backgroundAnimator, "show"); }

// With the steps of the header, pack 0 starts at 0 s and its inner animations at 0.1 s, pack 1 at
// 0.2 s and 0.3 s. The delayed call holds its own reference to the view, so it does not depend on
// the list staying unchanged during the wait.
Core::Routine TwoPackOfferWindow::ShowItems() {
    for (std::size_t i = 0; i < _itemsInfo.size(); ++i) {
        auto item = _itemsInfo[i];
        Play(item.animator, "on", 0);
        Core::Juggler::Invoke(*this, ItemShowDelay, Core::Callback<void()>(this, [view = item.view] {
            if (view) view->ShowAnimations();
        }));
        co_await Core::WaitSeconds{ItemShowStep};
    }
}

void TwoPackOfferWindow::AnimateHide(Core::Callback<void()> onDone) {
    OfferWindow::AnimateHide(std::move(onDone));
    StartRoutine(HideItems());
    Play(_backgroundAnimator, "hide", 1);
}

Core::Routine TwoPackOfferWindow::HideItems() {
    // The test comes before the decrement, so two packs are visited as 1, 0, and an empty list
    // ends at once without the unsigned index wrapping round.
    for (std::size_t i = _itemsInfo.size(); i-- > 0;) {
        Play(_itemsInfo[i].animator, "off", 0);
        co_await Core::WaitSeconds{ItemHideStep};
    }
}

void TwoPackOfferWindow::WriteCountdown(std::int32_t leftSeconds) {
    if (_endTimer) _endTimer->SetText(Utils::TimeUtil::SecondsToTimeString(leftSeconds));
}

// Buying.

const TwoPackOfferWindow::ItemInfo* TwoPackOfferWindow::FindItem(std::int32_t bankId) const {
    // The returned pointer leads into _itemsInfo and holds only until that list is rebuilt, so use
    // it at once and do not store it.
    for (const auto& item : _itemsInfo)
        if (item.view && item.view->ItemId() == bankId) return &item;
    return nullptr;
}

void TwoPackOfferWindow::Lock() {
    // The exchange sets the flag and returns its old value, so the panel and the window get one
    // lock however often this is called.
    if (std::exchange(_locked, true)) return;
    for (const auto& item : _itemsInfo) item.Lock();
    if (auto panel = HardPanel()) panel->AddInteractionLock(std::string(LockTagOwner()) + "::Lock");
    LockInteraction();
}

void TwoPackOfferWindow::Unlock() {
    if (!std::exchange(_locked, false)) return;
    // Bought packs are left locked: after the first of two packs is bought, only the second can be
    // tapped again.
    for (const auto& item : _itemsInfo)
        if (!TestPackBought(item.view->ItemId())) item.Unlock();
    if (auto panel = HardPanel()) panel->RemoveInteractionLock(std::string(LockTagOwner()) + "::Unlock");
    AllowInteraction();
}

void TwoPackOfferWindow::OnBuyBankClick(const Core::Shared<BankLibItem>& bank,
                                        const std::vector<glm::vec3>& positions) {
    if (!bank) return;
    // A pack that no view shows is refused before anything is locked, so this exit has nothing to
    // undo.
    if (!FindItem(bank->id)) {
        Core::Debug::LogError("Smth got wrong with show new part of simpleSpecialOffer");
        return;
    }
    // The result of the purchase arrives later and without these positions, so they are kept for
    // the drops' flight in OnPurchased.
    _lastItemDropPositions = positions;
    // Locked before the purchase starts, so a second tap cannot begin another one meanwhile. Once
    // started, a failure unlocks in OnPurchaseFailed, while after a success the unlocking is left
    // to OnPackBought.
    Lock();
    // Offline, or the store not ready: unlocked at once (the flow opens the internet alert).
    if (Buy(bank, GoodsOf(*bank)) != PurchaseFlow::EStart::Started) Unlock();
}

Drops TwoPackOfferWindow::GoodsOf(const BankLibItem& bank) const { return Drops(bank.drop); }

PurchaseFlow::Settings TwoPackOfferWindow::PurchaseSettings() const {
    // Starts from the base window's settings and changes two of them, so whatever else the base
    // sets still applies.
    auto settings = OfferWindow::PurchaseSettings();
    settings.alertOnError = false;
    settings.grant = PurchaseFlow::EGrant::Animated;
    return settings;
}

void TwoPackOfferWindow::OnPurchaseGranting(const Core::Shared<BankLibItem>& bank, const PurchasingResult&) {
    // The pack is recorded once, at this step, and the answer is kept for OnPurchased, which
    // passes it on without recording again.
    _lastAllBought = RecordPack(bank->id);
}

void TwoPackOfferWindow::OnPurchased(const Core::Shared<BankLibItem>& bank, const PurchasingResult&,
                                     const Drops& goods) {
    // The view is looked up anew and may be absent, in which case the pack is still reported as
    // bought.
    if (auto* item = FindItem(bank->id)) item->view->TurnOffButton();
    auto starts = _lastItemDropPositions;
    OnPackBought(bank, _lastAllBought, std::move(starts), goods);
}

void TwoPackOfferWindow::OnPurchaseFailed(const PurchasingResult&) { Unlock(); }

void TwoPackOfferWindow::ClearOnDestroy(bool restart) {
    // Stops the stamps' fades before the base class clears the window, so none goes on running on
    // a closed one.
    for (auto& image : _boughtImages)
        if (image) Stage::Tweens::KillTarget(*image);
    // The pack views keep their buy handler: a reused window is not filled again, and its packs
    // must still answer a tap at its next showing. A window closed before the result of its
    // purchase had been shown opens unlocked.
    OfferWindow::ClearOnDestroy(restart);
    Unlock();
}

}  // namespace Quorlin::Game
