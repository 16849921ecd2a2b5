/*
 * Runs what follows a won level. BeginShow settles the player's state at once, then queues three
 * steps: hide the level interface, offer the money box, show the win overlay. The two asynchronous
 * steps each hold a done callback and must call it on every path, or the sequence does not reach
 * FinishShow. The overlay's answer and the level order read at that moment are kept in fields,
 * which FinishShow reports through OnDone.
 */
#include "level/LevelWinShowController.h"

#include "events/battlepass/BattlePass.h"
#include "framework/process/SerialProcess.h"
#include "level/LevelRoundView.h"
#include "level/Match3Screen.h"
#include "level/views/BarMechView.h"
#include "library/records/level/LevelLibItem.h"
#include "library/records/shop/BankType.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "offers/BaseSpecialOfferController.h"
#include "offers/SpecialOffersController.h"
#include "player/Player.h"
#include "player/controllers/LevelController.h"
#include "shell/hud/GameUIController.h"

namespace Quorlin::Game {

namespace {
constexpr std::int32_t NOW = -1;  // the ready test at the current server time
}

void LevelWinShowController::BeginShow(bool manual, Done onDone) {
    AfterLevelShowController::BeginShow(manual, std::move(onDone));
    _retryMode = false;
    auto screen = Match3Screen::Instance();
    _debugMode = screen && screen->DebugMode();
    auto player = Player::Instance();
    // Debug mode can be true only when the screen exists, so it is used here without another test.
    if (_debugMode) {
        auto target = screen->TargetLevelLibItem();
        _currentLevelId = target ? target->id : 0;
    } else if (player && player->Levels()) {
        _currentLevelId = player->Levels()->CurrentLevelId();
    }
    // A debug win leaves the player's life, battle passes and ads state untouched.
    if (!_debugMode && player) {
        player->UnreserveLife(true);
        for (const auto& pass : {player->RegularBattlePass(), player->ShortBattlePass()})
            if (pass && pass->IsActive()) pass->OnLevelWin();
        if (auto ads = player->Ads()) ads->SetStartLevelBoost(0);
    }
    _process = Core::MakeShared<Core::SerialProcess>();
    _process->AddSyncAction(Core::Callback<void()>(this, &LevelWinShowController::HideGuiAndBar));
    _process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, &LevelWinShowController::TryShowMoneyBox));
    _process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, &LevelWinShowController::TryShowWinOverlay));
    _process->Execute(Core::Callback<void()>(this, &LevelWinShowController::FinishShow));
}

void LevelWinShowController::HideGuiAndBar() {
    if (auto hud = GameUIController::Instance()) hud->HideLevelUI();
    if (auto view = LevelRoundView::instance())
        if (auto bar = view->GetMechView<BarMechView>()) bar->HideBar();
}

void LevelWinShowController::TryShowMoneyBox(Core::Callback<void()> done) {
    auto player = Player::Instance();
    auto offers = player ? player->SpecialOffers() : Core::Ref<SpecialOffersController>();
    auto moneyBox = offers ? offers->GetOffer(BankType::MoneyBox) : Core::Ref<BaseSpecialOfferController>();
    auto hud = GameUIController::Instance();
    // With nothing to offer, done is called at once so that the win overlay still follows.
    if (_debugMode || !moneyBox || !moneyBox->IsReadyToShow(NOW) || !hud) {
        done();
        return;
    }
    hud->ShowMoneyBoxLevelOverlay(std::move(done));
}

void LevelWinShowController::TryShowWinOverlay(Core::Callback<void()> done) {
    auto screen = Match3Screen::Instance();
    if (!screen) {
        done();
        return;
    }
    // The step stays open until the overlay answers, so done is copied into the callback.
    screen->HudShowLevelWinOverlay(Core::Callback<void(bool)>(this, [this, done](bool playNext) {
        auto player = Player::Instance();
        // Read only now, this replaces the id that BeginShow stored; without a player that earlier
        // value is the one reported.
        if (player && player->Levels()) _currentLevelId = static_cast<int>(player->Levels()->CurrentLevelOrder());
        _retryMode = playNext;
        done();
    }));
}

void LevelWinShowController::FinishShow() {
    // Held: the callback drops this controller.
    auto self = shared_from_this();
    OnDone(_retryMode, _currentLevelId, false);
}

}  // namespace Quorlin::Game
