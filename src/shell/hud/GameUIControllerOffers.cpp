// The special offers' windows that the HUD opens: by itself in the start-popup chain, as the
// chain's reminder, when an offer icon appears, and when the player taps an offer icon.
#include <fmt/format.h>

#include "base/Enum.h"
#include "base/Random.h"
#include "framework/Debug.h"
#include "framework/online/InternetChecker.h"
#include "framework/process/ParallelProcess.h"
#include "framework/process/SerialProcess.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/records/shop/BankType.h"
#include "monetization/purchasing/GamePurchasingService.h"
#include "offers/BaseSpecialOfferController.h"
#include "offers/SpecialOffersController.h"
#include "offers/ui/side/SpecialOfferSidePanelItem.h"
#include "player/Player.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/HudPorts.h"
#include "shell/screens/ScreenManager.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/scene/Node.h"
#include "ui/overlays/Overlay.h"
#include "ui/screens/BaseScreen.h"
#include "ui/windows/WindowManager.h"

namespace Quorlin::Game {

namespace {

// Compared with the screens' names in ReminderTransitionMatches to tell whether the player has
// just come out of a level.
constexpr std::string_view kLevelScreen = "Match3";

// Every missing link on the way (no player, no offers controller) ends in an empty reference, so a
// caller has to test only the result.
Core::Ref<BaseSpecialOfferController> OfferOf(BankType type) {
    auto player = Player::Instance();
    auto offers = player ? player->SpecialOffers() : Core::Ref<SpecialOffersController>();
    return offers ? offers->GetOffer(type) : Core::Ref<BaseSpecialOfferController>();
}

// A service that does not exist and one still initializing give the same answer: nothing can be
// bought yet.
bool StoreReady() {
    auto service = GamePurchasingService::Instance();
    return service && service->IsInitialized();
}

/// The analytics place of the window about to open.
std::string PlaceForLogging(const BaseSpecialOfferController& offer, bool manual) {
    // The first match wins, so the order decides. An offer picked by the reminder but never shown
    // before is logged as "first", and one shown only in earlier sessions as "start"; "auto" is
    // left for a reminder pick whose window was already up in this session. An automatic opening
    // that fits none of these gets an empty place.
    if (manual) return "manual";
    if (!offer.IsShowedEver()) return "first";
    if (!offer.SpecialWindowWasShownInCurrentSession()) return "start";
    if (offer.IsGoingToShowInRemindSequence) return "auto";
    return {};
}

// A null screen counts as not being a level.
bool IsLevelScreen(const Core::Ref<BaseScreen>& screen) { return screen && screen->Name() == kLevelScreen; }

}  // namespace

// The automatic way in stays silent when it can't open, obeys SpecialOfferShowIsForbidden and,
// once a window opens, sets ShowedSpecialWindowInMainScreen. The manual way in does none of these.
void GameUIController::TryAutoShowSpecialOfferWindow(BankType offerType, Core::Callback<void()> onDone) {
    TryShowSpecialOfferWindow(offerType, false, std::move(onDone));
}

void GameUIController::TryManualShowSpecialOfferWindow(BankType offerType, Core::Callback<void()> onDone) {
    TryShowSpecialOfferWindow(offerType, true, std::move(onDone));
}

// The checks run in order: store, ban on automatic windows, connection, the offer's own readiness.
// A refusal completes onDone at once, because a chain step that never completed would hold up the
// windows behind it. When a window does open, onDone travels with it instead.
void GameUIController::TryShowSpecialOfferWindow(BankType offerType, bool manual, Core::Callback<void()> onDone) {
    // Holds onDone by reference, so it is good only inside this call and only while onDone has not
    // been moved away.
    auto done = [&onDone] {
        if (onDone) onDone();
    };
    // Only the advert-paid skin offer needs no store.
    if (offerType != BankType::NpcSkinConversionAds && !StoreReady()) {
        // Only a tap gets the alert. The completion runs right after it is opened, without waiting
        // for the player to close it.
        if (manual) GameWindowManager::OpenInternetAlertWindow({}, true);
        return done();
    }
    if (!manual && SpecialOfferShowIsForbidden) return done();
    // The advert-paid offer skips the store check above but still needs a connection.
    if (!Core::InternetChecker::IsConnectionAvailable()) {
        if (manual) GameWindowManager::OpenInternetAlertWindow({}, true);
        return done();
    }
    auto offer = OfferOf(offerType);
    // A tap needs the offer to be ready now; an automatic opening also leaves it to the offer
    // whether it wants its window. A reminder pick passes through here as well, so it can still be
    // turned down.
    const bool qualifies = offer && (manual ? offer->IsReadyToShow(BaseSpecialOfferController::Now)
                                            : offer->WantsToShowSpecialWindow(false));
    if (!qualifies) return done();

    // The place is worked out before the two calls below, so it reflects the offer's history as it
    // stood ahead of this opening.
    offer->PlaceForLogging = PlaceForLogging(*offer, manual);
    offer->TrySetShowedInRemindSequence();
    offer->OnShowSpecialWindow();
    // The same four types as the switch below. Any other type skips the port and reaches the
    // warning there.
    const bool hasWindow = offerType == BankType::MoneyBox || offerType == BankType::NpcSkinConversion ||
                           offerType == BankType::NpcSkinConversionAds || offerType == BankType::AFK;
    // When the port is set it takes the place of GameWindowManager. Its lambda keeps a copy of
    // onDone, since the window may close long after this call has returned.
    if (hasWindow && HudPorts::OpenSpecialOfferWindow) {
        HudPorts::OpenSpecialOfferWindow(static_cast<int>(offerType), [onDone] {
            if (onDone) onDone();
        });
        if (!manual) ShowedSpecialWindowInMainScreen = true;
        return;
    }
    // Each window case moves onDone away; the default case doesn't, which is why it can still call
    // done().
    switch (offerType) {
        case BankType::MoneyBox:
            GameWindowManager::OpenMoneyBoxWindow(true, std::move(onDone));
            break;
        case BankType::NpcSkinConversion:
        case BankType::NpcSkinConversionAds:
            GameWindowManager::OpenNpcSkinConversionSpecialOfferWindow(static_cast<int>(offerType), true,
                                                                       std::move(onDone));
            break;
        case BankType::AFK:
            GameWindowManager::OpenAfkSpecialOfferWindow(std::move(onDone), true);
            break;
        default:
            Core::Debug::LogWarning(
                fmt::format("Не найдена акция {0} с id {1}", Core::EnumName(offerType), static_cast<int>(offerType)));
            // Leaves before the flag below is set: nothing was opened, so the reminder later in
            // the chain keeps its chance.
            return done();
    }
    if (!manual) ShowedSpecialWindowInMainScreen = true;
}

// Compares the configured transition with how the player got to this screen. Without the control
// data it never matches, and without a player the last level counts as not lost.
bool GameUIController::ReminderTransitionMatches() const {
    auto control = ControlLibrary::Instance();
    if (!control || !control->Client()) return false;
    auto screens = ScreenManager::Instance();
    auto player = Player::Instance();
    // True right after a level: previous screen "Match3", current screen anything else. Two
    // non-level screens in a row, or a level still on screen, give false.
    const bool fromLevel =
        screens && !IsLevelScreen(screens->CurrentScreen()) && IsLevelScreen(screens->PreviousScreen());
    const bool lost = player && player->FailedLastLevelInSession();
    switch (control->Client()->randomSpecialOfferReminder.StateTransition()) {
        case EStateTransitionType::AfterAnything:
            return true;
        case EStateTransitionType::AfterWin:
            return fromLevel && !lost;
        case EStateTransitionType::AfterLose:
            return fromLevel && lost;
        case EStateTransitionType::AfterEvents:
            return false;
    }
    // Reached only by a value outside the four cases above.
    Core::Debug::LogError("Unexpected State Transition");
    return false;
}

// The chain's reminder step, steered by two counters: _stateTransitionCounter spaces the reminders
// out over matching chains, and _remindSequenceCounter counts the finished passes over the offers.
// Each pass shows an offer at most once, one per reminder, in random order.
void GameUIController::TryShowSpecialOfferToRemind(Core::Callback<void()> onDone) {
    auto done = [&onDone] {
        if (onDone) onDone();
    };
    auto control = ControlLibrary::Instance();
    // Tested before the counter moves, so a chain that has already opened an offer window, or that
    // follows the wrong transition, doesn't count towards the next reminder.
    if (!control || !control->Client() || ShowedSpecialWindowInMainScreen || !ReminderTransitionMatches())
        return done();
    const auto& reminder = control->Client()->randomSpecialOfferReminder;
    // Every (howOftenToShow + 1)-th matching chain.
    if (_stateTransitionCounter != reminder.howOftenToShow) {
        // With howOftenToShow at 2, the first two matching chains raise the counter to 1 and 2 and
        // end here; the third finds it equal, resets it and goes on.
        ++_stateTransitionCounter;
        return done();
    }
    // Reset before the remaining checks, so the turn is used up even if no window opens.
    _stateTransitionCounter = 0;
    if (_remindSequenceCounter >= reminder.showCountInSession) return done();
    auto player = Player::Instance();
    auto offers = player ? player->SpecialOffers() : Core::Ref<SpecialOffersController>();
    if (!offers || offers->OrderedActiveOffers().empty()) return done();

    // Gathers the active offers that want their window as a reminder; with skipShown, those
    // already shown in this pass are left out.
    auto collect = [&offers](bool skipShown) {
        std::vector<BankType> types;
        for (BankType type : offers->activeOfferTypes()) {
            auto offer = offers->GetOffer(type);
            if (!offer || (skipShown && offer->ShowedInRemindSequence)) continue;
            if (offer->WantsToShowSpecialWindow(true)) types.push_back(type);
        }
        return types;
    };
    // Needs a non-empty list, and may run only once per call because it moves onDone away. Both
    // uses return straight after it, so done() can't follow.
    auto pickAndShow = [this, &offers, &onDone](const std::vector<BankType>& types) {
        const BankType type = types[static_cast<std::size_t>(Core::Random::Range(0, static_cast<int>(types.size())))];
        // Set before the window opens, because PlaceForLogging reads it to report "auto".
        if (auto offer = offers->GetOffer(type)) offer->IsGoingToShowInRemindSequence = true;
        TryShowSpecialOfferWindow(type, false, std::move(onDone));
    };
    if (auto types = collect(true); !types.empty()) return pickAndShow(types);
    // Every ready offer has had its turn: the next pass, while the session allows one.
    ++_remindSequenceCounter;
    // With showCountInSession at 2, the first exhausted pass makes the counter 1 and a second pass
    // starts; the next makes it 2, and from then on the check near the top ends the step early.
    // With 1 there is no second pass.
    if (_remindSequenceCounter < reminder.showCountInSession) {
        for (BankType type : offers->activeOfferTypes())
            if (auto offer = offers->GetOffer(type)) offer->ShowedInRemindSequence = false;
        if (auto types = collect(false); !types.empty()) return pickAndShow(types);
    }
    done();
}

// Opens the window of an offer whose icon has come up, but only over a HUD that is fully shown, in
// its main state and free of windows. Otherwise it just returns: no one waits for a completion
// here.
void GameUIController::TryShowSpecialOfferWindowByPanelItem(Core::Ref<SidePanelItem> item) {
    if (!_showMainUIProcess || _showMainUIProcess->CurrentState() != Core::Process::State::Complete) return;
    auto offerItem = Core::RefCast<SpecialOfferSidePanelItem>(item);
    // The cast gives an empty reference for a panel item of another kind, which ends the call.
    if (!offerItem || !offerItem->IsVisibleAtPanel() || _state != UIState::Main) return;
    auto windows = WindowManager::Instance();
    if (!windows || windows->HasOpenedWindows()) return;
    // An overlay over the HUD (a reward being shown) is not a window but holds the screen all the
    // same: a window opened under it by itself would leave the HUD hidden once both are gone.
    if (_currentOpenedOverlay && _currentOpenedOverlay->GetNode().ActiveSelf()) return;
    // Read out now, so that the chain holds only the type and not the panel item.
    const BankType type = offerItem->OfferType();
    auto chain = Core::MakeShared<Core::SerialProcess>();
    // Passed as not manual: the player did not ask for this window, so a failed check must not
    // raise an alert.
    chain->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(
        this, [this, type](Core::ProcessDone done) { TryShowSpecialOfferWindow(type, false, done); }));
    windows->BeginWindowChainProcess(chain, {});
}

// Taps take the manual path, and with no completion to pass on, since no chain waits behind them.
void GameUIController::OnNpcSkinConversionSpecialOfferClick(Core::Ref<BaseButton> /*button*/) {
    TryShowSpecialOfferWindow(BankType::NpcSkinConversion, true);
}

void GameUIController::OnNpcSkinConversionForAdsSpecialOfferClick(Core::Ref<BaseButton> /*button*/) {
    TryShowSpecialOfferWindow(BankType::NpcSkinConversionAds, true);
}

void GameUIController::OnMoneyBoxClick(Core::Ref<BaseButton> /*button*/) {
    TryShowSpecialOfferWindow(BankType::MoneyBox, true);
}

void GameUIController::OnAfkClick(Core::Ref<BaseButton> /*button*/) { TryShowSpecialOfferWindow(BankType::AFK, true); }

}  // namespace Quorlin::Game
