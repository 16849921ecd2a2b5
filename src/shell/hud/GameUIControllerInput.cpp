/*
 * Turns the back key and the taps on the hub's buttons into windows, level starts and closing
 * steps. A back press is offered first to a single replaceable taker, and only if that declines
 * does it go to the escape event. The escape handler deals with the topmost thing and stops. Level
 * starts pass through a row of checks and then an asynchronous import, guarded by a flag that
 * lasts until the import reports back.
 */
#include <utility>

#include "engine/levels/CompositeLevelImporterFactory.h"
#include "framework/Debug.h"
#include "framework/log/Syslog.h"
#include "library/core/ControlLibrary.h"
#include "library/records/level/LevelLibItem.h"
#include "library/records/level/LevelLibrary.h"
#include "player/Player.h"
#include "player/controllers/LevelController.h"
#include "player/controllers/LiveController.h"
#include "player/controllers/QuestController.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/HudPorts.h"
#include "shell/screens/ScreenManager.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/input/Input.h"
#include "stage/scene/Node.h"
#include "ui/overlays/Overlay.h"
#include "ui/panels/Panel.h"
#include "ui/widgets/BaseButton.h"
#include "ui/windows/BaseWindow.h"
#include "ui/windows/WindowManager.h"

namespace Quorlin::Game {

namespace {

Core::Shared<ControlClient> Control() {
    auto library = ControlLibrary::Instance();
    return library ? library->Client() : Core::Shared<ControlClient>();
}

/// Asks the application to quit, as the platform's own close would.
void QuitApplication() { Stage::Input::RequestQuit(); }

// A function-local static, so there is one taker for the whole program, shared by all controllers
// and made on first use.
Core::Callback<bool()>& BackKeyTaker() {
    static Core::Callback<bool()> taker;
    return taker;
}

}  // namespace

// Replaces the previous taker; an empty callback removes it.
void GameUIController::SetBackKeyTaker(Core::Callback<bool()> taker) { BackKeyTaker() = std::move(taker); }

void GameUIController::InputUpdate() {
    if (!Stage::Input::BackPressed()) return;
    // A taker that returns true has used up the press; false lets it go on to the escape event.
    if (auto& taker = BackKeyTaker(); taker && taker()) return;
    if (!OnEscapeDown().Empty()) OnEscapeDown().Raise();
}

// One press does one thing, in a fixed order: overlay, front overlay panel, window, level quit,
// application quit. With an overlay over an open window, the first press goes to the overlay and
// the window is left for the next one.
void GameUIController::OnDown_EscapeBtn() {
    if (HudPorts::TutorialPlaying()) return;
    if (_currentOpenedOverlay) {
        _currentOpenedOverlay->OnHideTriggered();
        return;
    }
    if (!_activeOverlayPanels.empty()) {
        TryCloseOverlayPanel(_activeOverlayPanels.front());
        return;
    }
    auto windows = WindowManager::Instance();
    if (windows && windows->HasOpenedWindows()) {
        windows->CloseCurrent(false);
        return;
    }
    // Nothing is open but windows are still chained, so the press is swallowed instead of bringing
    // up a quit question among them.
    if (windows && windows->HasWindowsChain()) return;
    if (_state == UIState::Level) {
        if (HudPorts::TryQuitLevel) HudPorts::TryQuitLevel();
        return;
    }
    auto control = Control();
    // Without the control record, or with useAppQuit off, back on the main screen does nothing.
    if (!control || !control->useAppQuit) return;
    // The opener moves the window into the upper layer; its cancel button only closes it.
    GameWindowManager::OpenQuitWindow({}, Core::Callback<void()>::Unowned(&QuitApplication), false);
}

void GameUIController::TryCloseOverlayPanel(Core::Ref<OverlayPanel> panel) {
    if (panel) panel->OnCloseTriggered();
}

void GameUIController::TryStartLevel(std::string_view caller, bool useQueue) {
    (void)caller;  // names the asking place in logs only
    (void)useQueue;
    // A second tap while the import is running is dropped, so two imports can't overlap.
    if (_isLevelImporting) return;
    auto player = Player::Instance();
    auto levels = player ? player->Levels() : Core::Ref<LevelController>();
    if (!levels) return;
    const auto order = levels->CurrentLevelOrder();
    auto control = Control();
    // lastLevel itself can still be played: with a value of 50, order 50 goes on and 51 opens the
    // last-level window. Without a control record this limit is not applied.
    if (control && order > static_cast<std::uint32_t>(control->lastLevel)) {
        GameWindowManager::OpenLastLevelWindow({}, useQueue);
        return;
    }
    if (!player->CanStartLevel()) {
        GameWindowManager::OpenLivesBuyWindow({}, useQueue);
        return;
    }
    auto library = LevelLibrary::Instance();
    Core::Shared<LevelLibItem> record;
    if (library) {
        const auto& byOrder = library->LevelsByOrder();
        // The order is used directly as an index: with 3 records, 0 to 2 find one, and 3 leaves
        // the record empty and leads to the last-level window.
        if (order < byOrder.size()) record = byOrder[order];
    }
    if (!record) {
        GameWindowManager::OpenLastLevelWindow({}, useQueue);
        return;
    }
    ShowSmthLoadingOverlay();
    // Must be set before the import is started. If the callback ran at once and the flag were set
    // afterwards, it would stay on and block later starts.
    _isLevelImporting = true;
    Engines::CompositeLevelImporterFactory::CreateImporterFromFilesAsync(
        record->files, record->order,
        Engines::CompositeLevelImporterFactory::ImporterDone(
            this, [this, useQueue](Core::Shared<Engines::CompositeLevelImporter> importer, const std::string& error) {
                // Cleared on success and failure alike, before anything else opens, so the player
                // can try again after a failed import.
                _isLevelImporting = false;
                HideSmthLoadingOverlay({});
                if (importer) {
                    if (auto screens = ScreenManager::Instance()) screens->TrySwitchToMatch3ScreenForCurrentLevel();
                    return;
                }
                Core::Debug::LogWarning("TryStartLevel: the level did not import: " + error);
                GameWindowManager::OpenInternetAlertWindow({}, useQueue);
            }));
}

void GameUIController::OnQuestPanelClick(Core::Ref<BaseButton>) {
    auto player = Player::Instance();
    auto quests = player ? player->Quests() : Core::Ref<QuestController>();
    // Either an active chapter or a remaining quest is enough for the quest window; the
    // chapters-end alert is only for having neither.
    if (quests && (quests->HasActiveQuestChapter() || !quests->CurrentQuests().empty())) {
        GameWindowManager::OpenQuestWindow({}, true);
        return;
    }
    GameWindowManager::OpenChaptersEndAlert({}, true);
}

void GameUIController::OnMailClick(Core::Ref<BaseButton>) { GameWindowManager::OpenMailWindow({}, true); }

void GameUIController::OnLivesPanelClick(Core::Ref<BaseButton>) {
    auto player = Player::Instance();
    auto lives = player ? player->Lives() : Core::Ref<LiveController>();
    // Infinite lives get their own window, as there is nothing to buy; an absent controller falls
    // through to the buy window.
    if (lives && lives->IsInfinite()) {
        GameWindowManager::OpenLivesUnlimitedWindow(true);
        return;
    }
    GameWindowManager::OpenLivesBuyWindow({}, true);
}

void GameUIController::OnLevelSettingsBtnClicked(Core::Ref<BaseButton>) {
    GameWindowManager::OpenLevelSettingsWindow(true);
}

void GameUIController::OnHardCurrencyPanelClick(Core::Ref<BaseButton>) {
    // Offline or without purchasing the internet alert opens instead of the bank.
    GameWindowManager::OpenBankWindow(true, "main_location", "bank_main_location", {}, false);
}

void GameUIController::OnSoftCurrencyPanelClick() { ShowMetaTutorialOverlay(false, "OnSoftCurrencyPanelClick"); }

void GameUIController::OnSettingsPanelClick(Core::Ref<BaseButton>) { GameWindowManager::OpenMainSettingsWindow(true); }

void GameUIController::OnPlayLevelClicked(Core::Ref<BaseButton>) { TryStartLevel("OnPlayLevelClicked", true); }

}  // namespace Quorlin::Game
