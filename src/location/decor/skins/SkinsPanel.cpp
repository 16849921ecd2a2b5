/*
 * Fills the strip with skin cards and turns taps on them into events, log entries and rewarded
 * adverts. A load drops the old cards, keeps the skins the player may have or unlock by advert,
 * sorts them by score, makes the cards and then taps one itself. That tap already raises
 * OnSkinClick, so a listener has to be attached before a load. The cards' click listeners double
 * as a lock: a tap or an advert removes them, and the listener's done callback or the advert's
 * result puts them back. The show and hide hooks decide when cards may be touched and when they
 * are destroyed.
 */
#include "location/decor/skins/SkinsPanel.h"

#include <algorithm>
#include <stdexcept>

#include "framework/log/TestMachineQuestWidget.h"
#include "framework/online/InternetChecker.h"
#include "framework/screen/ScreenUtil.h"
#include "library/records/characters/NpcBodyPartLibItem.h"
#include "library/records/characters/NpcBodyPartLibrary.h"
#include "library/records/characters/NpcLibItem.h"
#include "library/records/characters/NpcSkinLibItem.h"
#include "library/records/characters/NpcSkinLibrary.h"
#include "library/records/decor/DecorLibItem.h"
#include "library/records/decor/DecorSkinLibItem.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "library/records/prompts/EAdsPlace.h"
#include "library/records/story/LocationLibItem.h"
#include "location/decor/SceneDecor.h"
#include "location/decor/skins/SkinPanelItem.h"
#include "monetization/ads/AdTypes.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/ads/EAdStatus.h"
#include "net/analytics/ads/EAdType.h"
#include "net/analytics/records/DressingMetaData.h"
#include "net/analytics/records/MetaRecords.h"
#include "player/Player.h"
#include "player/controllers/NpcController.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/controls/ScrollRect.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"

namespace Quorlin::Game {

STAGE_REGISTER(SkinsPanel);

namespace {

// Set in PerformInit and emptied in the destructor, so Instance() gives an empty reference before
// the first panel is initialised and after the current one is gone.
SkinsPanel* g_skinsPanel = nullptr;

// Empty while there is no player, so callers test the result before use.
Core::Ref<GameAdsController> Ads() {
    auto player = Player::Instance();
    return player ? player->Ads() : Core::Ref<GameAdsController>();
}

// The cases follow the numbers of SkinsPanel::ActionType, so a new action needs a case here and a
// wider range check in LogSkinAction.
const char* DecorActionName(int actionType) {
    switch (actionType) {
        case 0:
            return "place";
        case 1:
            return "tap";
        case 2:
            return "buy_real";
        case 3:
            return "buy_coin";
        case 4:
            return "buy_ads";
    }
    throw std::out_of_range("actionType");
}

}  // namespace

/// One skin to put on a card, with its place in the strip.
struct SkinsPanel::Entry {
    // Exactly one of the two records is set, according to which Load made the entry. Skin() relies
    // on it: with no character skin it dereferences decorSkin unchecked.
    Core::Shared<NpcSkinLibItem> npcSkin;
    Core::Shared<DecorSkinLibItem> decorSkin;
    int score = 0;

    const SkinLibItem& Skin() const {
        return npcSkin ? static_cast<const SkinLibItem&>(*npcSkin) : static_cast<const SkinLibItem&>(*decorSkin);
    }
};

SkinsPanel::SkinsPanel() : OverlayPanel(Core::MakeShared<SkinsPanelAnimator>()) {}

SkinsPanel::~SkinsPanel() {
    // The test matters when a newer panel has already taken the slot: destroying the older one
    // must not unregister it.
    if (g_skinsPanel == this) g_skinsPanel = nullptr;
}

Core::Ref<SkinsPanel> SkinsPanel::Instance() {
    return g_skinsPanel ? Core::Ref<SkinsPanel>(g_skinsPanel) : Core::Ref<SkinsPanel>();
}

void SkinsPanel::Bind(Core::Fields& fields) {
    OverlayPanel::Bind(fields);
    FIELDS(fields, _itemTemplate, _scrollRect, _layout);
    _orientation.Bind(fields);
    // The scroll area is bound but not required, which is why its users test it for null.
    REQUIRED(fields, _itemTemplate, _layout);
}

void SkinsPanel::PerformInit() {
    OverlayPanel::PerformInit();
    // Registered before the early return, so a panel without a scroll area can still be found
    // through Instance().
    g_skinsPanel = this;
    if (!_scrollRect) return;
    _orientation.Apply(_scrollRect->GetNode(), true);
}

// The weights make three levels that cannot overlap: default first, then owned before not owned,
// then free before paid. An owned free skin gets 0, an owned paid one 1, an unowned free one 10
// and an unowned paid one 11. A default skin stays in front even when unowned and paid: -100 + 10
// + 1 = -89.
int SkinsPanel::Score(bool isDefault, bool isOwned, bool isPaid) {
    return (isDefault ? -100 : 0) + (isOwned ? 0 : 10) + (isPaid ? 1 : 0);
}

std::string SkinsPanel::AdPlaceName(MainScreenType type) {
    switch (type) {
        case MainScreenType::Location:
            return "decor_panel";
        case MainScreenType::Wardrobe:
            return "wardrobe";
        case MainScreenType::Makeup:
            return "makeup";
    }
    throw std::out_of_range("mainSceneType");
}

bool SkinsPanel::CanShowAds(bool now) const {
    auto ads = Ads();
    if (!ads) return false;
    if (!now) return ads->CanShowAdsEver(EAdsPlace::Skins_panel);
    return Core::InternetChecker::IsConnectionAvailable() && ads->CanShowAdsNow(EAdsPlace::Skins_panel);
}

void SkinsPanel::Clear() {
    // The selection goes with the cards, otherwise the first tap after a reload would toggle a
    // card of the old strip.
    _selectedItem = {};
    for (auto& item : _items)
        if (item) item->GetNode().Destroy();
    _items.clear();
}

void SkinsPanel::BeginLoad(MainScreenType type) {
    Clear();
    // A load can arrive while the panel is still sliding out. The end of that hide would then
    // clear the new cards, so the flag tells PerformAfterHide to leave them; the next completed
    // show resets it. Only Hiding sets it.
    if (State() == PanelState::Hiding) _dontClear = true;
    _currentMainSceneType = type;
}

// An owned or default skin gets a card whatever the ad state; another skin needs both adverts
// allowed for the place and its own advert unlock. Without a character or a library the strip
// stays empty and nothing is tapped.
void SkinsPanel::Load(const NpcLibItem* npc, int bodyPartId, MainScreenType mainSceneType,
                      Core::Shared<NpcSkinLibItem> initialSkin) {
    BeginLoad(mainSceneType);
    _npc = npc;
    const bool canShowAds = CanShowAds(false);
    auto library = NpcSkinLibrary::Instance();
    std::vector<Entry> entries;
    if (library && npc)
        for (const auto& skin : library->EnumerateItemsForNpcAndBodyPart(npc->id, bodyPartId))
            if (skin && (skin->IsOwned() || skin->IsDefault() || (canShowAds && skin->IsAvailableAds())))
                entries.push_back({skin, {}, 0});
    Build(std::move(entries), std::move(initialSkin), false);
}

void SkinsPanel::Load(const std::vector<Core::Shared<NpcSkinLibItem>>& skins, MainScreenType mainSceneType) {
    BeginLoad(mainSceneType);
    // No character is given here, so logging depends on the character each skin record names.
    _npc = nullptr;
    const bool canShowAds = CanShowAds(false);
    std::vector<Entry> entries;
    for (const auto& skin : skins)
        if (skin && (skin->IsOwned() || skin->IsDefault() || (canShowAds && skin->IsAvailableAds())))
            entries.push_back({skin, {}, 0});
    Build(std::move(entries), {}, true);
}

void SkinsPanel::Load(Core::Ref<SceneDecor> currentDecor) {
    BeginLoad(MainScreenType::Location);
    _npc = nullptr;
    const bool canShowAds = CanShowAds(false);
    auto record = currentDecor ? currentDecor->GetDecorLibItem() : Core::Shared<DecorLibItem>();
    auto library = DecorSkinLibrary::Instance();
    std::vector<Entry> entries;
    if (record && library)
        for (const auto& skin : library->EnumerateItemsForDecor(record->id))
            if (skin && (skin->IsOwned() || (canShowAds && skin->IsAvailableAds()))) entries.push_back({{}, skin, 0});
    // Decor skins are scored without the default bonus, so a default one sorts by ownership and
    // price alone. The stable sort keeps the library's order among equal scores.
    for (auto& entry : entries) entry.score = Score(false, entry.Skin().IsOwned(), entry.Skin().IsPaid());
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.score < b.score; });
    Core::Ref<SkinPanelItem> pick;
    bool anyForAds = false;
    for (const auto& entry : entries) {
        auto card = Stage::Templates::Instantiate<SkinPanelItem>(_itemTemplate, _layout);
        if (!card) continue;
        card->Load(entry.decorSkin, currentDecor, SkinPanelItem::Confirm(this, &SkinsPanel::OnConfirmBubbleClick),
                   SkinPanelItem::WatchAds(this, &SkinsPanel::WatchAds));
        AddCard(card, entry.decorSkin->systemId);
        // The first free skin in sorted order is preselected. If the strip holds only paid skins,
        // no card is tapped and none is selected.
        if (!pick && !entry.decorSkin->IsPaid()) pick = card;
        anyForAds = anyForAds || (canShowAds && entry.decorSkin->IsAvailableAds());
    }
    if (anyForAds) CheckAdsLoaded();
    // Tapped after the loop, because ClickItem locks the cards through _items: a card added later
    // would keep its listener during the lock.
    if (pick) ClickItem(pick);
}

// Chooses the card to tap by one of three rules. With pickFirstFree it is the first unpaid skin in
// sorted order. Otherwise a given initialSkin wins, compared by record identity, and if it has no
// card nothing is tapped. With neither, it is what the character wears now.
void SkinsPanel::Build(std::vector<Entry> entries, Core::Shared<NpcSkinLibItem> initialSkin, bool pickFirstFree) {
    const bool canShowAds = CanShowAds(false);
    for (auto& entry : entries)
        entry.score = Score(entry.Skin().IsDefault(), entry.Skin().IsOwned(), entry.Skin().IsPaid());
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.score < b.score; });
    auto player = Player::Instance();
    auto npcs = player ? player->Npc() : Core::Ref<NpcController>();
    Core::Ref<SkinPanelItem> pick;
    bool anyForAds = false;
    for (const auto& entry : entries) {
        auto card = Stage::Templates::Instantiate<SkinPanelItem>(_itemTemplate, _layout);
        if (!card) continue;
        auto part = entry.npcSkin->NpcBodyPartLibItem();
        card->Load(entry.npcSkin, part ? part->name : std::string(),
                   SkinPanelItem::Confirm(this, &SkinsPanel::OnConfirmBubbleClick),
                   SkinPanelItem::WatchAds(this, &SkinsPanel::WatchAds));
        AddCard(card, "Skin_" + std::to_string(entry.npcSkin->id));
        anyForAds = anyForAds || (canShowAds && entry.npcSkin->IsAvailableAds());
        if (pickFirstFree) {
            if (!pick && !entry.npcSkin->IsPaid()) pick = card;
            continue;
        }
        if (initialSkin) {
            if (entry.npcSkin == initialSkin) pick = card;
            continue;
        }
        if (pick || !_npc || !npcs) continue;
        // If the character wears skin 7 of this part, the default card comes first but fails both
        // tests, and the card of skin 7 is picked. If nothing is selected for the part, the
        // default card passes the second test.
        const bool worn = npcs->SelectedSkin(_npc->id, entry.npcSkin->id);
        const bool defaultOfBarePart =
            entry.npcSkin->IsDefault() && !npcs->SelectedSkinByPart(_npc->id, entry.npcSkin->npcBodyPart);
        if (worn || defaultOfBarePart) pick = card;
    }
    if (anyForAds) CheckAdsLoaded();
    if (pick) ClickItem(pick);
}

// Logs at most one Available event per load, however many cards offer an advert. It needs the
// scene type that BeginLoad has stored.
void SkinsPanel::CheckAdsLoaded() {
    if (!CanShowAds(true)) return;
    GameAnalyticsController::LogAdsEvent(AdPlaceName(_currentMainSceneType), EAdType::Rewarded, EAdStatus::Available);
}

// Click listeners receive the base button, so the card is found by comparing addresses as
// BaseButton. A button outside the strip gives an empty reference, and OnItemClick then does
// nothing.
Core::Ref<SkinPanelItem> SkinsPanel::ItemOf(const Core::Ref<BaseButton>& button) const {
    for (const auto& item : _items)
        if (item && button && static_cast<const BaseButton*>(item.Get()) == button.Get()) return item;
    return {};
}

void SkinsPanel::OnItemClick(Core::Ref<BaseButton> button) {
    if (auto item = ItemOf(button)) ClickItem(item);
}

void SkinsPanel::ClickItem(Core::Ref<SkinPanelItem> item) {
    // Locking must precede the event: a listener may call done at once, and a lock placed after
    // that would leave the cards deaf to taps.
    LockItems();
    if (_selectedItem && _selectedItem != item) _selectedItem->ToggleSelection();
    _selectedItem = item;
    // A card already chosen is not toggled, so a second tap keeps it chosen. The event and the log
    // entry still follow.
    if (item->GetState() != SkinPanelItem::State::Chosen) item->ToggleSelection();
    OnSkinClick.Raise(item, Core::Callback<void()>(this, &SkinsPanel::UnlockItems));
    LogSkinAction(_selectedItem, static_cast<int>(ActionType::Tap));
}

void SkinsPanel::LockItems() {
    for (auto& item : _items)
        if (item) item->RemoveClickListener(this, &SkinsPanel::OnItemClick);
}

void SkinsPanel::UnlockItems() {
    for (auto& item : _items) {
        if (!item) continue;
        // Removing before adding keeps a single registration per card when unlocking runs twice,
        // for example after both an advert and a skin's done callback. A double registration would
        // handle one tap twice.
        item->RemoveClickListener(this, &SkinsPanel::OnItemClick);
        item->AddClickListener(this, &SkinsPanel::OnItemClick);
    }
}

void SkinsPanel::OnConfirmBubbleClick(Core::Ref<SkinPanelItem> item) {
    OnSkinAccept.Raise(item);
    LogSkinAction(_selectedItem, static_cast<int>(ActionType::Place));
}

void SkinsPanel::ClickTM() {
    if (_items.empty() || !_items.front()) return;
    OnConfirmBubbleClick(_items.front());
}

// The connection is tested first so that an offline player gets the internet alert and not the
// no-ads window. Both early exits come before LockItems, so the cards keep taking taps. Once
// locked, they depend on OnAdResult to be freed.
void SkinsPanel::WatchAds(Core::Callback<void(Core::Callback<void()>)> onWatched) {
    if (!Core::InternetChecker::IsConnectionAvailable()) {
        GameWindowManager::OpenInternetAlertWindow({}, false);
        return;
    }
    const std::string place = AdPlaceName(_currentMainSceneType);
    auto ads = Ads();
    if (!ads || !ads->CanShowAdsNow(EAdsPlace::Skins_panel)) {
        GameWindowManager::OpenNoAdsWindow(EAdsPlace::Skins_panel, place, false, {});
        return;
    }
    LockItems();
    ads->ShowAd(EAdsPlace::Skins_panel, nullptr,
                GameAdsController::ShowAdCallback(
                    this, [this, onWatched](ShowAdResult result) { OnAdResult(result.Status, onWatched); }),
                place);
}

void SkinsPanel::OnAdResult(EAdStatus status, const Core::Callback<void(Core::Callback<void()>)>& onWatched) {
    switch (status) {
        // An advert that never came frees the cards as a failed one does.
        case EAdStatus::NotAvailable:
        case EAdStatus::Failed:
        case EAdStatus::Skipped:
            UnlockItems();
            break;
        case EAdStatus::Watched:
            // Unlocked before onWatched runs, so a lock that the callback itself causes is not
            // undone here. The purchase is logged only when the receiver runs the callback it is
            // handed.
            UnlockItems();
            if (onWatched)
                onWatched(Core::Callback<void()>(
                    this, [this] { LogSkinAction(_selectedItem, static_cast<int>(ActionType::BuyAds)); }));
            break;
        // Other statuses do not end the advert, so the cards stay locked.
        default:
            break;
    }
}

void SkinsPanel::AddCard(Core::Ref<SkinPanelItem> card, const std::string& name) {
    // Each card is named after its skin, decor and character skins alike, by which it is found.
    card->GetNode().SetName(name);
    card->AddClickListener(this, &SkinsPanel::OnItemClick);
    _items.push_back(card);
}

void SkinsPanel::LogSkinAction(Core::Ref<SkinPanelItem> item, int actionType) {
    // Checked before the card, so a wrong action number throws even when nothing is selected.
    if (actionType < 0 || actionType > 4) throw std::out_of_range("actionType");
    if (!item) return;
    // The scene type decides which record of the card is read: the decor skin for Location, the
    // character skin otherwise. A card lacking that record, or a decor skin without its decor, is
    // not logged.
    if (_currentMainSceneType == MainScreenType::Location) {
        auto skin = item->DecorSkinLibItem;
        auto decor = skin ? skin->Decor() : Core::Shared<DecorLibItem>();
        if (!skin || !decor) return;
        auto location = decor->Location();
        GameAnalyticsController::LogEvent(DecorPanelMeta(
            std::string("decor_") + DecorActionName(actionType), location ? location->name : std::string(),
            static_cast<std::int16_t>(decor->id), decor->name, static_cast<std::int16_t>(skin->id), skin->systemId,
            skin->systemName, "DECOR_PANEL_META", EBroadcastChannel::Default));
        return;
    }
    auto skin = item->SkinLibItem;
    if (!skin) return;
    auto npc = skin->NpcLibItem();
    // The skin's own character comes first and the loaded one is the fallback. With neither, the
    // event carries id 0 and an empty name.
    const NpcLibItem* owner = npc ? npc.Get() : _npc;
    auto part = skin->NpcBodyPartLibItem();
    // The action is passed by number, so DressingMetaData::ActionType has to keep the same
    // numbering as ActionType here.
    GameAnalyticsController::LogEvent(DressingMetaData(
        MainScreenTypeUtil::GetDressingType(_currentMainSceneType),
        static_cast<DressingMetaData::ActionType>(actionType), static_cast<std::uint16_t>(owner ? owner->id : 0),
        owner ? owner->name : std::string(), part ? part->name : std::string(),
        static_cast<std::uint16_t>(part ? part->id : 0), static_cast<std::uint16_t>(skin->id), skin->systemId,
        skin->name, "", "WARDROBE_META", EBroadcastChannel::Default));
}

void SkinsPanel::PerformBeforeShow() {
    _isReadyForInteraction = false;
    if (_scrollRect) _scrollRect->SetNormalizedPosition({0.0f, 1.0f});
    // Cards are put into their starting state before the animator's delayed callbacks bring them
    // in one by one.
    for (auto& item : _items)
        if (item) item->PrepareForAnimation();
}

void SkinsPanel::PerformAfterShow() {
    // The show has completed, so the next hide may clear the cards again.
    _dontClear = false;
    // Set before the event, so a listener that asks IsReadyForInteraction() gets true.
    _isReadyForInteraction = true;
    ReadyForInteractionEvent.Raise();
    if (auto& testMachine = Core::TestMachineQuestWidget::Context()) testMachine->SelectSkin();
}

void SkinsPanel::PerformBeforeHide() { _isReadyForInteraction = false; }

void SkinsPanel::PerformAfterHide() {
    if (!_dontClear) Clear();
}

Stage::Sequence SkinsPanel::SkinsPanelAnimator::ProceedAnimateShow() {
    Stage::Sequence sequence(this);
    auto* panel = dynamic_cast<SkinsPanel*>(_ownerPanel.Get());
    if (panel) {
        // The stagger is added before each insert, so the first card starts at 0.27 s, the second
        // at 0.34 s and the third at 0.41 s.
        float at = CARD_FIRST_DELAY;
        for (const auto& item : panel->_items) {
            at += CARD_STAGGER;
            // The callback needs its own copy: the loop variable refers into _items, which a
            // reload can empty before the callback fires.
            auto card = item;
            sequence.InsertCallback(at, [card] {
                if (card) card->AnimateShow(CARD_DURATION);
            });
        }
    }
    return sequence;
}

Stage::Sequence SkinsPanel::SkinsPanelAnimator::ProceedAnimateHide() {
    Stage::Sequence sequence(this);
    auto* panel = dynamic_cast<SkinsPanel*>(_ownerPanel.Get());
    float at = CARD_FIRST_DELAY;
    if (panel) {
        for (const auto& item : panel->_items) {
            at += CARD_STAGGER;
            auto card = item;
            sequence.InsertCallback(at, [card] {
                if (card) card->AnimateHide(CARD_DURATION);
            });
        }
    }
    // The empty callback only lengthens the sequence. With three cards the last starts at 0.41 s
    // and flies until 0.61 s, while the sequence runs to 0.71 s; with none it ends at 0.5 s.
    // HIDE_TAIL therefore has to stay longer than CARD_DURATION, or the sequence would end before
    // the last card has left.
    sequence.InsertCallback(at + HIDE_TAIL, [] {});
    return sequence;
}

}  // namespace Quorlin::Game
