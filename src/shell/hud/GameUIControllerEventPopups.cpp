// The start-popup steps and the side-column taps of the timed events and the battle passes.
#include <algorithm>
#include <memory>

#include "events/battlepass/BattlePass.h"
#include "events/battlepass/BattlePassController.h"
#include "events/battlepass/BattlePassLocalPlayerData.h"
#include "events/battlepass/ui/side/BattlePassSidePanelItem.h"
#include "events/timed/MysteryCaseEventController.h"
#include "events/timed/WheelOfFortuneEventController.h"
#include "events/timed/ui/side/EventSidePanelItem.h"
#include "framework/log/Syslog.h"
#include "framework/online/InternetChecker.h"
#include "monetization/purchasing/GamePurchasingService.h"
#include "player/Player.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/side/MainSidePanel.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/scene/Node.h"
#include "stage/tween/Tween.h"
#include "ui/overlays/Overlay.h"
#include "ui/windows/dialogs/RestorePurchaseWindow.h"

namespace Quorlin::Game {

namespace {

// The place passed to OpenBattlePassWindow: "manual" for a tap on a pass's icon, "auto" for the
// step that opens the window by itself.
constexpr const char* kManualPlace = "manual";
constexpr const char* kAutoPlace = "auto";

Core::Ref<Player> ThePlayer() { return Player::Instance(); }

/// A pass that has tickets to fly: earned some, is shown, and can still use them.
bool QualifiesForTickets(const Core::Ref<BattlePass>& pass) {
    // Tickets alone are not enough: a pass with 5 earned tickets, no big prize, all tickets
    // collected and no new level does not qualify, while a new level or a big prize lets the same
    // pass through.
    return pass && pass->EarnedTicketsCount() >= 1 && pass->IsReadyToShow() &&
           (pass->HasBigPrize() || !pass->HasCollectAllTickets() || pass->HasNewLevel());
}

// Works for any event class that has UnclaimedReward and ResetUnclaimedReward. The caller's chain
// waits for onDone, so it is either called at once, when there is nothing to show, or handed to
// the reward overlay.
template <class Event>
void ShowUnclaimedRewards(GameUIController& hub, const Core::Ref<Event>& event, const char* logLine,
                          Core::Callback<void()> onDone) {
    // Being offline leaves the reward untouched in the event, so a later call can still show it.
    if (!Core::InternetChecker::IsConnectionAvailable() || !event || event->UnclaimedReward().empty()) {
        onDone();
        return;
    }
    Core::Syslog::LogInfo(logLine);
    // The overlay gets its own Drops object, made before the event's reward is reset further down.
    const Drops rewards(event->UnclaimedReward());
    hub.ShowRewardOverlay(rewards, std::move(onDone), DropManagement::All, "", true, true, true);
    // Cleared as the overlay starts: leaving the game during it does not give the rewards twice.
    event->ResetUnclaimedReward();
}

/// The pass's window was shown in an earlier game (saved with the pass).
bool WindowShownBefore(const BattlePass& pass) { return pass.Data() && pass.Data()->ShowedMainWindow; }

}  // namespace

// ---- Pending battle-pass drops ----

void GameUIController::TryShowPendingBattlePassDropsWindow(Core::Callback<void()> onDone) {
    auto player = ThePlayer();
    auto controller = player ? player->BattlePassController() : Core::Ref<BattlePassController>();
    // The pending list is not touched on this path, so drops that can't be shown now are kept.
    if (!Core::InternetChecker::IsConnectionAvailable() || !controller ||
        controller->GetPendingBattlePassDrops().empty()) {
        onDone();
        return;
    }
    // From here the main UI is switched away, so each way out has to call SwitchToMain: the failed
    // window does it below, the normal path does it in ShowNextPendingBattlePassDrops once the
    // list is empty.
    SwitchToEmpty();
    // onDone is copied into the callback rather than moved, because the branch without a window
    // still needs to call it.
    auto window = GameWindowManager::OpenPendingBattlePassDropsWindow(
        Core::Callback<void()>(this, [this, onDone] { ShowNextPendingBattlePassDrops(onDone); }), true);
    // Without its window the drops wait for a later start.
    if (!window) {
        SwitchToMain(false);
        onDone();
    }
}

// Shows the drops in rounds: take a batch, show it, pause, then call itself again until nothing is
// pending. With a limit of 4 per overlay, for example, ten drops would come as 4, 4 and 2, and the
// next call would find none, bring back the main UI and run onDone.
void GameUIController::ShowNextPendingBattlePassDrops(Core::Callback<void()> onDone) {
    auto player = ThePlayer();
    auto controller = player ? player->BattlePassController() : Core::Ref<BattlePassController>();
    // This is a copy, so cutting it to one batch below does not change the controller's list. An
    // absent controller gives an empty list, which means the controller exists wherever the code
    // goes past the next check.
    DropDataList pending = controller ? controller->GetPendingBattlePassDrops() : DropDataList();
    if (pending.empty()) {
        SwitchToMain(false);
        onDone();
        return;
    }
    const std::size_t count = std::min(pending.size(), PendingDropsPerOverlay);
    pending.resize(count);
    // Clearing the batch is what lets the rounds end, as nothing else here shortens the list. It
    // is done before the overlay opens, and the overlay works from the local copy.
    controller->ClearPendingBattlePassDrops(count);
    RestorePurchaseParams params;
    params.drops = Drops(pending);
    ShowRestorePurchaseOverlay(params, false, Core::Callback<void()>(this, [this, onDone] {
                                   // The next round starts only after the pause that follows the
                                   // overlay's end, so two restore overlays of this chain are not
                                   // up together.
                                   Stage::Tween::DelayedCall(
                                       this, PendingDropsPause,
                                       [this, onDone] { ShowNextPendingBattlePassDrops(onDone); }, true);
                               }));
}

// ---- The timed events ----

void GameUIController::TryShowMysteryCaseUnclaimedRewards(Core::Callback<void()> onDone) {
    auto player = ThePlayer();
    ShowUnclaimedRewards(*this, player ? player->MysteryCaseEvent() : Core::Ref<MysteryCaseEventController>(),
                         "GameUIController:: TryShowMysteryCaseUnclaimedRewards", std::move(onDone));
}

void GameUIController::TryShowWheelOfFortuneUnclaimedRewards(Core::Callback<void()> onDone) {
    auto player = ThePlayer();
    ShowUnclaimedRewards(*this, player ? player->WheelOfFortuneEvent() : Core::Ref<WheelOfFortuneEventController>(),
                         "GameUIController:: TryShowWheelOfFortuneUnclaimedRewards", std::move(onDone));
}

void GameUIController::TryShowMysteryCaseStartEventWindow(Core::Callback<void()> onDone) {
    auto player = ThePlayer();
    auto event = player ? player->MysteryCaseEvent() : Core::Ref<MysteryCaseEventController>();
    // Besides being ready, the event must have a free attempt and its flag must still be set.
    if (SpecialOfferShowIsForbidden || !event || !event->IsReadyToShow() || !event->FreeAttemptIsAvailable() ||
        !event->NeedToShowEventWindow) {
        onDone();
        return;
    }
    // The flag is dropped before the window opens, so this step does not open it again until
    // something sets the flag anew.
    event->NeedToShowEventWindow = false;
    GameWindowManager::OpenMysteryCaseWindow(MysteryCaseWindowState::StartWindow, false, std::move(onDone));
}

void GameUIController::TryShowWheelOfFortuneEventWindow(Core::Callback<void()> onDone) {
    auto player = ThePlayer();
    auto event = player ? player->WheelOfFortuneEvent() : Core::Ref<WheelOfFortuneEventController>();
    // Unlike the mystery case, the need is asked of the event through a method, and this step
    // changes nothing in the event.
    if (SpecialOfferShowIsForbidden || !event || !event->IsReadyToShow() || !event->NeedToShowEventWindow()) {
        onDone();
        return;
    }
    GameWindowManager::OpenWheelOfFortuneWindow(std::move(onDone), false);
}

void GameUIController::OnMysteryCaseClick(Core::Ref<BaseButton> /*button*/) {
    auto purchasing = GamePurchasingService::Instance();
    // A tap needs both a connection and an initialized purchasing service; with either missing,
    // the internet alert opens instead. The empty callback fits a tap, as no popup chain is
    // waiting for it.
    if (Core::InternetChecker::IsConnectionAvailable() && purchasing && purchasing->IsInitialized())
        GameWindowManager::OpenMysteryCaseWindow(MysteryCaseWindowState::StartWindow, false, {});
    else
        GameWindowManager::OpenInternetAlertWindow({}, true);
}

void GameUIController::OnWheelOfFortuneClick(Core::Ref<BaseButton> /*button*/) {
    GameWindowManager::OpenWheelOfFortuneWindow({}, false);
}

// ---- The battle passes ----

void GameUIController::TryShowBattlePassAddCrystals(Core::Callback<void()> onDone) {
    auto player = ThePlayer();
    if (!player) {
        onDone();
        return;
    }
    const bool regular = QualifiesForTickets(player->RegularBattlePass());
    const bool shortPass = QualifiesForTickets(player->ShortBattlePass());
    // The flag holds back only the short pass. If just the short pass qualifies while the flag is
    // set, the step ends here; if the regular pass qualifies, it goes on whatever the flag says.
    if (!regular && !(shortPass && !_battlePassCrystallsAnimStartShowed)) {
        onDone();
        return;
    }
    ShowMainUI(false, true);
    // Stays set until the ticket overlay reports its end in ShowBattlePassAddCrystals.
    _battlePassCrystallsAnimStartShowed = true;

    // The tickets fly once every qualifying pass's icon stands in the column. The forced show has
    // just asked the column's icons what they want; an icon that stays out, or is sent away again
    // by a window before its show ends, is waited for no longer.
    std::vector<Core::Ref<BattlePassSidePanelItem>> awaited;
    // Collects only icons that are due in the column, active in the scene and not yet in the Shown
    // state. An icon already standing there would raise no further show event, so waiting for it
    // could hold up the chain.
    auto await = [&](bool qualifies, Core::Ref<BattlePassSidePanelItem> item) {
        if (qualifies && item && item->IsVisibleAtPanel() && item->GetNode().ActiveInHierarchy() &&
            item->State() != SidePanelItem::SidePanelState::Shown)
            awaited.push_back(item);
    };
    if (auto column = _mainLeftSidePanel) {
        await(shortPass, column->GetItem<BattlePassShortSidePanelItem>());
        await(regular, column->GetItem<BattlePassRegularSidePanelItem>());
    }
    // With nobody to wait for, no handler would ever run, so the flight has to be started
    // directly.
    if (awaited.empty()) {
        ShowBattlePassAddCrystals(std::move(onDone));
        return;
    }
    // The counter is shared because every subscription holds its own copy of the handler. With two
    // icons the first arrival takes it from 2 to 1 and returns; the second takes it to 0 and
    // starts the flight.
    auto left = std::make_shared<std::size_t>(awaited.size());
    auto arrived = [this, left, onDone](Core::Ref<SidePanelItem> item) {
        if (item) {
            // Both subscriptions go on the first event of either kind; otherwise an icon that
            // shows and later hides would count twice and stand in for the other one.
            item->ShowAnimationFinishedEvent.RemoveAll(this);
            item->HideAnimationFinishedEvent.RemoveAll(this);
        }
        // The test for zero comes first because the counter is unsigned: taking one from 0 would
        // wrap to a huge number instead of going below zero.
        if (*left == 0 || --*left > 0) return;
        ShowBattlePassAddCrystals(onDone);
    };
    for (const auto& item : awaited) {
        item->ShowAnimationFinishedEvent.Add(this, arrived);
        item->HideAnimationFinishedEvent.Add(this, arrived);
    }
}

void GameUIController::ShowBattlePassAddCrystals(Core::Callback<void()> onDone) {
    // ShowAddTicketsBPOverlay runs this callback also when it can't make its overlay, so the
    // counts and the flag are reset and the chain goes on in that case too.
    ShowAddTicketsBPOverlay(Core::Callback<void()>(this, [this, onDone] {
        if (auto player = ThePlayer()) {
            // Both passes are zeroed, whichever of them qualified. With a count of 0,
            // QualifiesForTickets turns a pass down until it earns new tickets.
            if (auto pass = player->RegularBattlePass()) pass->SetEarnedTicketsCount(0);
            if (auto pass = player->ShortBattlePass()) pass->SetEarnedTicketsCount(0);
        }
        _battlePassCrystallsAnimStartShowed = false;
        onDone();
    }));
}

void GameUIController::TryShowBattlePassMainWindow(const Core::Ref<BattlePass>& battlePass,
                                                   Core::Callback<void()> onDone) {
    if (BattlePassMainWindowShowIsForbidden || !Core::InternetChecker::IsConnectionAvailable() || !battlePass ||
        !battlePass->IsReadyToShow()) {
        onDone();
        return;
    }
    std::string_view tag;
    // The session-start tag wins if any of the three conditions holds; a new level matters only
    // when none does. For example, a scroll position of 0 gives the session-start tag, while -1
    // with the window shown before and still wanted on start gives the level tag if there is a new
    // level, and no window otherwise.
    if (battlePass->BeforePreviewScrollPosition() >= 0 || !WindowShownBefore(*battlePass) ||
        !battlePass->NeedToShowMainWindowOnStart())
        tag = battlePass->SessionStartTag();
    else if (battlePass->HasNewLevel())
        tag = battlePass->LevelAutoTag();
    else {
        onDone();
        return;
    }
    GameWindowManager::OpenBattlePassWindow(battlePass, kAutoPlace, std::string(tag), std::move(onDone), true);
    // Set only when this step really opens the window; the early exits leave it as it was.
    ShowedSpecialWindowInMainScreen = true;
}

void GameUIController::OnBattlePassEventClick(const Core::Ref<BattlePass>& battlePass) {
    // The two tap handlers below pass an empty reference when there is no player or no such pass,
    // and the tap then does nothing.
    if (!battlePass) return;
    GameWindowManager::OpenBattlePassWindow(battlePass, kManualPlace, std::string(battlePass->MainWindowTag()), {},
                                            true);
}

void GameUIController::OnBattlePassShortEventClick(Core::Ref<BaseButton> /*button*/) {
    auto player = ThePlayer();
    OnBattlePassEventClick(player ? player->ShortBattlePass() : Core::Ref<BattlePass>());
}

void GameUIController::OnBattlePassRegularEventClick(Core::Ref<BaseButton> /*button*/) {
    auto player = ThePlayer();
    OnBattlePassEventClick(player ? player->RegularBattlePass() : Core::Ref<BattlePass>());
}

Core::Ref<Stage::Node> GameUIController::BattlePassRegularPanelItem() const {
    auto item = _mainLeftSidePanel ? _mainLeftSidePanel->GetItem<BattlePassRegularSidePanelItem>()
                                   : Core::Ref<BattlePassRegularSidePanelItem>();
    // Gives the icon's scene node rather than the item itself, and an empty reference when the
    // column or the item is absent, so callers must check it.
    return item ? Core::Ref<Stage::Node>(&item->GetNode()) : Core::Ref<Stage::Node>();
}

Core::Ref<Stage::Node> GameUIController::BattlePassShortPanelItem() const {
    auto item = _mainLeftSidePanel ? _mainLeftSidePanel->GetItem<BattlePassShortSidePanelItem>()
                                   : Core::Ref<BattlePassShortSidePanelItem>();
    return item ? Core::Ref<Stage::Node>(&item->GetNode()) : Core::Ref<Stage::Node>();
}

}  // namespace Quorlin::Game
