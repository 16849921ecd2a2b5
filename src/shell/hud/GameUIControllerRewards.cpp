/*
 * Shows the hub's reward overlays: a show method fetches an overlay, loads it with the rewards and
 * the completion callback, then passes it to ShowOverlay. Overlays are made from templates on
 * first use and kept in member fields, so later shows load the same object again. The mystery case
 * and battle pass chest overlays are made with a feature's own asset factory; while that factory
 * is missing, their drops go to the general reward overlay. A template that does not yield the
 * expected overlay type ends in a runtime_error, before any callback is handed over.
 */
#include "events/battlepass/BattlePass.h"
#include "events/timed/MysteryCaseEventController.h"
#include "framework/Debug.h"
#include "location/decor/panels/HiderController.h"
#include "meta/rewards/BattlePassChestRewardOverlay.h"
#include "meta/rewards/DecorRewardOverlay.h"
#include "meta/rewards/MysteryCaseRewardOverlay.h"
#include "meta/rewards/ReturnRewardOverlay.h"
#include "meta/rewards/RewardOverlay.h"
#include "net/assets/factories/IAssetFactory.h"
#include "player/Player.h"
#include "shell/hud/GameUIController.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

namespace {

// The names given to CreateOverlay. The object made from each must cast to the overlay class its
// getter or show method expects, so a renamed template has to be renamed here too.
constexpr const char* kRewardOverlayTemplate = "RewardOverlay";
constexpr const char* kReturnRewardOverlayTemplate = "ReturnRewardOverlay";
constexpr const char* kDecorRewardOverlayTemplate = "DecorRewardOverlay";
constexpr const char* kMysteryCaseRewardOverlayTemplate = "MysteryCaseRewardOverlay";
constexpr const char* kBattlePassChestRewardOverlayTemplate = "BattlePassChestRewardOverlay";

/// A feature's reward set while its own overlay cannot be made: credited already, it is still shown.
void ShowInRewardOverlay(GameUIController& hub, const std::string& why, const Drops& drops,
                         Core::Callback<void()> onDone, DropManagement dropManagement) {
    // The reason is set into the middle of the sentence, so callers pass a clause without a
    // capital or a full stop.
    Core::Debug::LogWarning("GameUIController: " + why + "; the rewards show in the reward overlay");
    // The callback moves on to the general overlay and must not be used by the caller afterwards.
    // The overlay returned here is dropped, which is why the callers hand back an empty reference.
    // The arguments after dropManagement are an empty title, then character skins, decor skins and
    // the present, all on.
    hub.ShowRewardOverlay(drops, std::move(onDone), dropManagement, "", true, true, true);
}

}  // namespace

// Makes the general overlay on the first call and returns the kept one after that. The result is
// never null, because a failed cast throws, so callers use it unchecked. After such a throw the
// field is still empty and the next call tries to create it again.
Core::Ref<RewardOverlay> GameUIController::RewardOverlayInstance() {
    if (!_rewardOverlay) {
        _rewardOverlay = Core::RefCast<RewardOverlay>(CreateOverlay(kRewardOverlayTemplate, true));
        if (!_rewardOverlay) throw std::runtime_error("GameUIController: template RewardOverlay has no RewardOverlay");
    }
    return _rewardOverlay;
}

Core::Ref<RewardOverlay> GameUIController::ShowRewardOverlay(const Drops& drops, Core::Callback<void()> onDone,
                                                             DropManagement dropManagement, const std::string& title,
                                                             bool setCharacterSkins, bool setDecorSkins,
                                                             bool showPresent) {
    auto overlay = RewardOverlayInstance();
    // Load comes before ShowOverlay, so the overlay already holds its content and callback when it
    // is shown.
    overlay->Load(drops, std::move(onDone), dropManagement, title, setCharacterSkins, setDecorSkins, showPresent);
    ShowOverlay(Core::Ref<Overlay>(overlay));
    return overlay;
}

Core::Ref<RewardOverlay> GameUIController::ShowQuestRewardOverlay(const Drops& drops, Core::Callback<void()> onDone,
                                                                  DropManagement dropManagement,
                                                                  const std::string& chapterTitle) {
    auto overlay = RewardOverlayInstance();
    // The chapter title also picks the log tag: an empty title logs "range_complete", while a
    // title such as "Garden" logs "chapter_complete" and is passed on as the overlay's title.
    overlay->LoadWithLogs(drops, chapterTitle.empty() ? "range_complete" : "chapter_complete", "reward", "",
                          std::move(onDone), dropManagement, chapterTitle, true, true, true);
    ShowOverlay(Core::Ref<Overlay>(overlay));
    return overlay;
}

Core::Ref<RewardOverlay> GameUIController::ShowRestorePurchaseOverlay(const RestorePurchaseParams& params,
                                                                      Core::Callback<void()> onDone) {
    // The short form sets character skins; callers that must not set them use the overload below
    // with false.
    return ShowRestorePurchaseOverlay(params, true, std::move(onDone));
}

Core::Ref<RewardOverlay> GameUIController::ShowRestorePurchaseOverlay(const RestorePurchaseParams& params,
                                                                      bool setCharacterSkins,
                                                                      Core::Callback<void()> onDone) {
    Core::Ref<RewardOverlay> overlay;
    // With empty drops no overlay is made or shown and the returned reference stays empty. The
    // callback has then already run inside this call, so a caller must be ready for both.
    if (!params.drops.IsEmpty()) {
        overlay = RewardOverlayInstance();
        overlay->LoadWithLogs(params.drops, params.PlaceTag, params.LOGType, params.Status, std::move(onDone),
                              params.dropManagement, "", setCharacterSkins, true, true);
        ShowOverlay(Core::Ref<Overlay>(overlay));
    } else {
        // Nothing to show: the caller goes on at once.
        onDone();
    }
    // Runs for both branches, after the overlay is shown or the callback has returned. Without a
    // hider instance there is nothing to hide.
    if (auto hider = HiderController::Instance()) hider->Hide();
    return overlay;
}

void GameUIController::ShowRestorePurchaseOverlayOld(const RestorePurchaseParamsOld&, Core::Callback<void()> onDone) {
    Core::Debug::LogWarning("is old get reward method, use ShowRestorePurchaseOverlay");
    // The parameters are ignored and no overlay appears; the callback runs first and the hider is
    // hidden after it, as in the empty branch above.
    onDone();
    if (auto hider = HiderController::Instance()) hider->Hide();
}

Core::Ref<ReturnRewardOverlay> GameUIController::ShowReturnRewardOverlay(Core::Shared<RewardLibItem> reward,
                                                                         Core::Callback<void()> onDone) {
    // This overlay has one show method, so the lazy creation sits here instead of in a getter.
    if (!_returnRewardOverlay) {
        _returnRewardOverlay = Core::RefCast<ReturnRewardOverlay>(CreateOverlay(kReturnRewardOverlayTemplate, true));
        if (!_returnRewardOverlay)
            throw std::runtime_error("GameUIController: template ReturnRewardOverlay has no ReturnRewardOverlay");
    }
    _returnRewardOverlay->Load(std::move(reward), std::move(onDone));
    ShowOverlay(Core::Ref<Overlay>(_returnRewardOverlay));
    return _returnRewardOverlay;
}

// Shared by both ShowDecorRewardOverlay overloads, which differ only in what they load, so they
// reuse one object. Like the general getter it throws rather than return null.
Core::Ref<DecorRewardOverlay> GameUIController::DecorRewardOverlayInstance() {
    if (!_decorRewardOverlay) {
        _decorRewardOverlay = Core::RefCast<DecorRewardOverlay>(CreateOverlay(kDecorRewardOverlayTemplate, true));
        if (!_decorRewardOverlay)
            throw std::runtime_error("GameUIController: template DecorRewardOverlay has no DecorRewardOverlay");
    }
    return _decorRewardOverlay;
}

Core::Ref<DecorRewardOverlay> GameUIController::ShowDecorRewardOverlay(const Drops& drop, const std::string& placeTag,
                                                                       const std::string& logType,
                                                                       const std::string& status,
                                                                       std::int32_t transactionId,
                                                                       Core::Callback<void()> onDone) {
    auto overlay = DecorRewardOverlayInstance();
    overlay->Load(drop, placeTag, logType, status, transactionId, std::move(onDone));
    ShowOverlay(Core::Ref<Overlay>(overlay));
    return overlay;
}

Core::Ref<DecorRewardOverlay> GameUIController::ShowDecorRewardOverlay(const Core::Shared<QuestLibItem>& quest,
                                                                       Core::Callback<void()> onDone) {
    auto overlay = DecorRewardOverlayInstance();
    // The quest form passes no log tags or transaction id; the overlay gets the quest item itself
    // in their place.
    overlay->Load(quest, std::move(onDone));
    ShowOverlay(Core::Ref<Overlay>(overlay));
    return overlay;
}

Core::Ref<MysteryCaseRewardOverlay> GameUIController::ShowMysteryCaseRewardOverlay(const Drops& drops,
                                                                                   Core::Callback<void()> onDone,
                                                                                   DropManagement dropManagement) {
    // Player, event and factory matter only for the first creation. Once the overlay exists it is
    // reused without asking whether they are still there.
    if (!_mysteryCaseRewardOverlay) {
        auto player = Player::Instance();
        auto event = player ? player->MysteryCaseEvent() : Core::Ref<MysteryCaseEventController>();
        auto factory = event ? event->MysteryCaseFactory() : Core::Shared<IAssetFactory>();
        // A missing player, event or factory all end here, because each lookup yields an empty
        // reference when the one before it is empty.
        if (!factory) {
            ShowInRewardOverlay(*this, "the mystery case's bundle is not loaded", drops, std::move(onDone),
                                dropManagement);
            // The field is still empty, so the next call looks for the factory again and can make
            // the proper overlay then. An empty result does not mean that nothing is shown: the
            // general overlay has the drops and the callback.
            return {};
        }
        _mysteryCaseRewardOverlay =
            Core::RefCast<MysteryCaseRewardOverlay>(CreateOverlay(kMysteryCaseRewardOverlayTemplate, true, factory));
        if (!_mysteryCaseRewardOverlay)
            throw std::runtime_error("GameUIController: template MysteryCaseRewardOverlay has no such overlay");
    }
    _mysteryCaseRewardOverlay->Load(drops, std::move(onDone), dropManagement);
    ShowOverlay(Core::Ref<Overlay>(_mysteryCaseRewardOverlay));
    return _mysteryCaseRewardOverlay;
}

Core::Ref<BattlePassChestRewardOverlay> GameUIController::ShowBattlePassChestRewardOverlay(
    const Core::Ref<BattlePass>& battlePass, const Drops& drop, Core::Callback<void()> onDone,
    Core::Ref<Stage::Node> chestPos, DropManagement dropManagement, bool isFreeChest) {
    // The battle pass is needed only to make the overlay; later calls do not read it.
    if (!_battlePassChestRewardOverlay) {
        auto factory = battlePass ? battlePass->UiBundleFactory() : Core::Shared<IAssetFactory>();
        if (!factory) {
            // The chest node and the free-chest flag have no place in the general overlay and are
            // left out of this path.
            ShowInRewardOverlay(*this, "the battle pass's UI bundle is not loaded", drop, std::move(onDone),
                                dropManagement);
            return {};
        }
        _battlePassChestRewardOverlay = Core::RefCast<BattlePassChestRewardOverlay>(
            CreateOverlay(kBattlePassChestRewardOverlayTemplate, true, factory));
        if (!_battlePassChestRewardOverlay)
            throw std::runtime_error("GameUIController: template BattlePassChestRewardOverlay has no such overlay");
    }
    _battlePassChestRewardOverlay->Load(drop, std::move(onDone), dropManagement, std::move(chestPos), isFreeChest);
    ShowOverlay(Core::Ref<Overlay>(_battlePassChestRewardOverlay));
    return _battlePassChestRewardOverlay;
}

// Makes the general overlay ahead of its first show, so that show finds it ready. The callback
// runs before this method returns, and does not run if the creation throws.
void GameUIController::PrepareRewardOverlay(Core::Callback<void()> onDone) {
    RewardOverlayInstance();
    onDone();
}

}  // namespace Quorlin::Game
