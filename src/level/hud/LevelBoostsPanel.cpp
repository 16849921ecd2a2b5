/*
 * Builds the level's boost buttons, keeps their badges in step with the player's counts, and turns
 * a tap into a used boost or a purchase window. The panel creates its items once, under the
 * content that fits the screen's orientation, and passes loading, showing, hiding, locking and
 * disposal on to them. An item gets its boost type in Init, its icon, market entry and badge in
 * Load, and its click handler in Show, so Init has to come first. After that the badge follows the
 * boost controller's count event until Dispose unsubscribes.
 */
#include "level/hud/LevelBoostsPanel.h"

#include "framework/screen/ScreenUtil.h"
#include "level/CompositeLevelRound.h"
#include "level/Match3Screen.h"
#include "level/hud/LevelHudTemplates.h"
#include "level/views/boosts/BoostActionMechView.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/records/level/BoostLibrary.h"
#include "library/records/prompts/EAdsPlace.h"
#include "library/records/shop/MarketLibItem.h"
#include "library/records/shop/MarketLibrary.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/DropChangedMetaData.h"
#include "net/analytics/records/LevelData.h"
#include "net/assets/GameAssetsController.h"
#include "player/Player.h"
#include "player/controllers/BoostsController.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(LevelBoostPanelContent);
STAGE_REGISTER(LevelBoostsPanelItem);
STAGE_REGISTER(LevelBoostsPanel);

namespace {

// Not an owner: PerformInit sets it to the live panel and PerformDispose clears it.
LevelBoostsPanel* g_levelBoostsPanel = nullptr;

constexpr const char* kItemTemplate = "LevelBoostsPanelItem";
constexpr const char* kInsideLevelPlace = "inside_level";
constexpr const char* kSpendEventName = "BOOST_SPEND_LEVEL";
constexpr const char* kBoostUseType = "boost_use";

// Gives an empty reference while there is no player, so callers test the result before using it.
Core::Ref<BoostsController> Boosts() {
    auto player = Player::Instance();
    return player ? player->Boosts() : Core::Ref<BoostsController>();
}

// With no screen or no round the answer is false, and taps are handled as in normal play.
bool ReplayPlaysBack() {
    auto screen = Match3Screen::Instance();
    auto round = screen ? screen->LevelRound() : Core::Ref<CompositeLevelRound>();
    return round && round->IsReplayPlaybackMode();
}

}  // namespace

void LevelBoostPanelContent::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    REQUIRED(fields, buttonsContent);
}

// --- The item ---------------------------------------------------------------------------------

void LevelBoostsPanelItem::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    REQUIRED(fields, _button, _count, _countFone, _plusImage);
    FIELDS(fields, _useBoostSprite, _buyBoostSprite);
    Stage::MarkAsset(fields, "useBoostSprite", Stage::AssetKind::Sprite);
    Stage::MarkAsset(fields, "buyBoostSprite", Stage::AssetKind::Sprite);
}

// The item stays inactive until Load has filled in its icon and badge, so the bare template is not
// seen.
void LevelBoostsPanelItem::Init(Engines::BoostActionType boostActionType) {
    GetNode().SetActive(false);
    // Set before subscribing, because the count handler compares incoming ids with this value.
    _boostActionType = boostActionType;
    // Each button is found by its boost (tutorial targets, scenarios).
    GetNode().SetName(std::string(kItemTemplate) + std::to_string(static_cast<int>(boostActionType)));
    // Without a player nothing is subscribed and _subscribed stays false, which tells Dispose that
    // there is nothing to remove.
    if (auto boosts = Boosts()) {
        boosts->OnCountChanged.Add(this, &LevelBoostsPanelItem::OnBoostsCountChanged);
        _subscribed = true;
    }
}

void LevelBoostsPanelItem::Load() {
    const auto id = static_cast<std::int32_t>(_boostActionType);
    auto market = MarketLibrary::Instance();
    // May end up empty. OpenPurchase then does nothing, and the item can still spend boosts
    // already owned.
    _market = market ? market->GetItemWithBoostDrop(id) : Core::Shared<MarketLibItem>();
    // The icon is the image on the item's first child's first child; it comes from the atlas of the
    // face and badges so that the button's pictures draw as one batch.
    auto assets = GameAssetsController::Instance();
    // A missing sprite, or a node without the expected children, leaves the template's own picture
    // in place.
    auto sprite = assets ? assets->GetHudBoostSprite(id, true) : Core::Shared<Stage::Sprite>();
    auto children = GetNode().Children();
    auto inner = children.empty() ? Core::Shared<Stage::Node>() : children.front();
    if (sprite && inner && !inner->Children().empty())
        if (auto icon = inner->Children().front()->GetComponent<Stage::Image>()) icon->SetSprite(sprite->Name());
    // Called by hand with the item's own id, so the badge is right before any change event
    // arrives.
    OnBoostsCountChanged(id);
    GetNode().SetActive(true);
}

bool LevelBoostsPanelItem::ShowsCount() const { return _count && _count->GetNode().ActiveSelf(); }

// Serves both as the event handler and as the first refresh from Load. It reads the count again
// from the controller, since the event passes only an id.
void LevelBoostsPanelItem::OnBoostsCountChanged(std::int32_t boostId) {
    // The event reports changes of any boost: the item of boost 2 ignores a change to boost 3.
    if (boostId != static_cast<std::int32_t>(_boostActionType)) return;
    auto boosts = Boosts();
    // True only when the controller exists, so the count can be read below without another null
    // check.
    const bool owned = boosts && boosts->GetBoostCount(boostId) > 0;
    if (_count) {
        _count->GetNode().SetActive(owned);
        if (owned) _count->SetText(std::to_string(boosts->GetBoostCount(boostId)));
    }
    if (_countFone) _countFone->SetSprite(owned ? _useBoostSprite : _buyBoostSprite);
    if (_plusImage) _plusImage->SetActive(!owned);
}

void LevelBoostsPanelItem::Show() {
    if (_button) {
        // Removing first keeps a repeated Show from attaching the handler twice, which could spend
        // two boosts on one tap.
        _button->RemoveClickListener(this, &LevelBoostsPanelItem::OnButtonClick);
        _button->AddClickListener(this, &LevelBoostsPanelItem::OnButtonClick);
    }
    GetNode().SetActive(true);
}

void LevelBoostsPanelItem::Hide() {
    if (_button) _button->RemoveClickListener(this, &LevelBoostsPanelItem::OnButtonClick);
    GetNode().SetActive(false);
}

void LevelBoostsPanelItem::OnButtonClick(Core::Ref<BaseButton>) {
    // A replay drives the board itself, so a tap during playback neither spends a boost nor opens
    // a window.
    if (ReplayPlaysBack()) return;
    const auto id = static_cast<std::int32_t>(_boostActionType);
    auto boosts = Boosts();
    // A missing controller is treated like a count of zero and leads to the purchase.
    if (!boosts || boosts->GetBoostCount(id) <= 0) {
        OpenPurchase();
        return;
    }
    auto view = BoostActionMechView::CurrentInstance();
    // Every check that can refuse the tap comes before the count changes, so a boost the board
    // does not allow right now costs nothing.
    if (!view || !view->TestBoostActionIsAllowed(_boostActionType)) return;
    boosts->ChangeBoostData(id, -1, true);
    view->TriggerBoostAction(_boostActionType);
    LogSpend();
}

// Chooses between two windows: the one that offers the boost for ads, and the plain purchase,
// which is the fallback whenever a condition for ads fails.
void LevelBoostsPanelItem::OpenPurchase() {
    // A boost owned by nobody's shop cannot be bought.
    if (!_market) return;
    auto library = BoostLibrary::Instance();
    auto boost = library ? library->GetItem(_market->id) : Core::Shared<BoostLibItem>();
    auto control = ControlLibrary::Instance();
    auto client = control ? control->Client() : Core::Shared<ControlClient>();
    auto player = Player::Instance();
    // No client settings or an empty rule means that everyone is targeted. With a rule set the
    // player has to match it, and without a player the result is false.
    const bool targeted =
        !client || client->skipBoostsForHard.empty() || (player && player->CheckTargeting(client->skipBoostsForHard));
    auto ads = player ? player->Ads() : Core::Ref<GameAdsController>();
    if (targeted && ads && ads->CanShowAdsEver(EAdsPlace::TwoBoostOffers)) {
        GameWindowManager::OpenBoostBuyForAdsWindow(boost, true, {}, kInsideLevelPlace, false);
        return;
    }
    GameWindowManager::OpenBoostBuyWindow(boost, {}, true, {}, kInsideLevelPlace, false);
}

// Expects the boost to be spent already and changes no counts. For boost 2 with a hard price of
// 30, the first record carries 2, 30 and an amount of 1, and the second carries the lists {2} and
// {-1}.
void LevelBoostsPanelItem::LogSpend() {
    const auto id = static_cast<std::int32_t>(_boostActionType);
    const auto hard = _market ? _market->GetPrice().GetHard() : 0;
    GameAnalyticsController::LogEvent(BoostSpendLevelData(static_cast<std::uint32_t>(id),
                                                          static_cast<std::uint32_t>(hard), 1, kSpendEventName,
                                                          EBroadcastChannel::Quorlin));
    GameAnalyticsController::LogEvent(
        DropChangedMetaData(kBoostUseType, EBroadcastChannel::Default, 0, 0, 0, {id}, {-1}));
}

// Takes the item off the controller and the button before destroying its node, so neither keeps a
// handler into a destroyed item. The controller is looked up again because the player may be gone
// by now.
void LevelBoostsPanelItem::Dispose() {
    if (_subscribed)
        if (auto boosts = Boosts()) boosts->OnCountChanged.Remove(this, &LevelBoostsPanelItem::OnBoostsCountChanged);
    _subscribed = false;
    if (_button) _button->RemoveClickListener(this, &LevelBoostsPanelItem::OnButtonClick);
    GetNode().Destroy();
}

// --- The panel --------------------------------------------------------------------------------

Core::Ref<LevelBoostsPanel> LevelBoostsPanel::Instance() {
    return g_levelBoostsPanel ? Core::Ref<LevelBoostsPanel>(g_levelBoostsPanel) : Core::Ref<LevelBoostsPanel>();
}

void LevelBoostsPanel::Bind(Core::Fields& fields) {
    Panel::Bind(fields);
    REQUIRED(fields, _horContent, _verContent);
}

void LevelBoostsPanel::PerformInit() {
    g_levelBoostsPanel = this;
    Panel::PerformInit();
    // Only the content for the present orientation gets buttons. The other stays empty until
    // SetOrientation moves them there.
    SetupBoostPanelContent(Core::ScreenUtil::IsVertical());
}

void LevelBoostsPanel::SetupBoostPanelContent(bool isVertical) {
    if (_verContent) _verContent->GetNode().SetActive(isVertical);
    if (_horContent) _horContent->GetNode().SetActive(!isVertical);
    CreateAndAddBoostButton(isVertical ? _verContent : _horContent);
}

void LevelBoostsPanel::CreateAndAddBoostButton(Core::Ref<LevelBoostPanelContent> content) {
    // Without a content the panel has no items, and GetItem then returns an empty reference for
    // any id.
    if (!content) return;
    // Counts from 1 because k is both the boost type and its id. Item k lands at index k - 1,
    // which GetItem relies on.
    for (int k = 1; k <= ITEM_COUNT; ++k) {
        auto node = InstantiateLevelHudTemplate(kItemTemplate, content->buttonsContent);
        auto item = node ? node->GetComponent<LevelBoostsPanelItem>() : Core::Ref<LevelBoostsPanelItem>();
        // Skipping a broken template instead would shift the later items to wrong indexes.
        if (!item) throw std::runtime_error("LevelBoostsPanel: template LevelBoostsPanelItem has no item");
        item->Init(static_cast<Engines::BoostActionType>(k));
        _items.push_back(item);
    }
}

void LevelBoostsPanel::SetOrientation(bool isVertical) {
    auto content = isVertical ? _verContent : _horContent;
    // The active content stands for the current orientation, so a repeated call changes nothing.
    if (!content || content->GetNode().ActiveSelf()) return;
    if (_verContent) _verContent->GetNode().SetActive(isVertical);
    if (_horContent) _horContent->GetNode().SetActive(!isVertical);
    // The same items move across rather than being made anew, so their subscriptions, click
    // handlers and loaded data carry over.
    for (auto& item : _items)
        if (item) item->GetNode().SetParent(content->buttonsContent, false);
}

void LevelBoostsPanel::Load() {
    for (auto& item : _items)
        if (item) item->Load();
}

Core::Ref<LevelBoostsPanelItem> LevelBoostsPanel::GetItem(int boostId) const {
    // With three items, id 3 gives _items[2], while 0 and 4 give an empty reference.
    if (boostId < 1 || boostId > static_cast<int>(_items.size())) return {};
    return _items[static_cast<std::size_t>(boostId - 1)];
}

void LevelBoostsPanel::PerformBeforeShow() {
    Panel::PerformBeforeShow();
    for (auto& item : _items)
        if (item) item->Show();
}

void LevelBoostsPanel::PerformBeforeHide() {
    Panel::PerformBeforeHide();
    for (auto& item : _items)
        if (item) item->Hide();
}

void LevelBoostsPanel::LockItems() {
    for (auto& item : _items)
        if (item && item->Button()) item->Button()->Lock();
}

void LevelBoostsPanel::UnlockItems() {
    for (auto& item : _items)
        if (item && item->Button()) item->Button()->Unlock();
}

void LevelBoostsPanel::PerformDispose() {
    // Cleared only if it still points here, so disposing of an older panel does not unregister a
    // newer one.
    if (g_levelBoostsPanel == this) g_levelBoostsPanel = nullptr;
    for (auto& item : _items)
        if (item) item->Dispose();
    _items.clear();
    Panel::PerformDispose();
}

}  // namespace Quorlin::Game
