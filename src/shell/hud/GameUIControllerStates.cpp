/*
 * Switches the HUD between its UI states by hiding and showing groups of panels. A switch method
 * records the new state and logs it, then hides what does not belong and shows what does. The
 * stored state later steers the window handlers: an opening window hides the main HUD in the main
 * and skin-editing states, and once the windows are closed BringHudBack restores the panels of
 * that state if the location allows it.
 */
#include "framework/Debug.h"
#include "framework/log/Syslog.h"
#include "framework/process/ParallelProcess.h"
#include "level/hud/LevelBoostsPanel.h"
#include "level/hud/LevelGoldenPanel.h"
#include "level/hud/LevelPagePanel.h"
#include "level/hud/LevelSettingsPanel.h"
#include "level/hud/LevelSlotUnlockPanel.h"
#include "level/hud/LevelTitlePanel.h"
#include "location/decor/panels/DecorPreviewBackPanel.h"
#include "location/decor/panels/DecorPreviewTitlePanel.h"
#include "location/decor/panels/SelectionEndPanel.h"
#include "location/decor/panels/SelectionPanel.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/HudPorts.h"
#include "shell/hud/menu/MenuPanel.h"
#include "shell/hud/panels/HardCurrencyPanel.h"
#include "shell/hud/panels/LevelStartPanel.h"
#include "shell/hud/panels/LivesPanel.h"
#include "shell/hud/panels/QuestPanel.h"
#include "shell/hud/panels/SettingsPanel.h"
#include "shell/hud/panels/SoftCurrencyPanel.h"
#include "shell/hud/side/MainSidePanel.h"
#include "ui/windows/WindowManager.h"

namespace Quorlin::Game {

namespace {

void LogState(GameUIController::UIState state) {
    Core::Syslog::LogInfo("UI state " + std::string(Core::EnumName(state)) + " activate");
}

// Panels are optional: an empty reference is skipped, so the switch methods can name panels that
// are not there.
template <class T>
void HidePanel(const Core::Ref<T>& panel) {
    if (panel) panel->Hide();
}

template <class T>
void ShowPanel(const Core::Ref<T>& panel) {
    if (panel) panel->Show();
}

}  // namespace

void GameUIController::SwitchToEmpty() {
    _state = UIState::Empty;
    LogState(_state);
    HideMainUI(true, true, true, true, true, true);
    HideLevelUI();
}

void GameUIController::SwitchToMain(bool enteringScreen) {
    _state = UIState::Main;
    LogState(_state);
    // This switch does not go through HideMainUI, so the end panel, which the skin states show,
    // has to be hidden by itself.
    HidePanel(_selectionEndPanel);
    HideLevelUI();
    ShowMainUI(enteringScreen, false);
}

void GameUIController::SwitchToEditSkin() {
    _state = UIState::EditSkin;
    LogState(_state);
    // With every flag false the lives, currency, settings, level start, quest and menu panels stay
    // up. The side, selection and decor preview panels are hidden all the same.
    HideMainUI(false, false, false, false, false, false);
    ShowEditSkinUI();
}

void GameUIController::SwitchToSelectSkin(bool fromQuest) {
    _state = UIState::SelectSkin;
    LogState(_state);
    HideMainUI(true, true, true, true, true, true);
    // HideMainUI has just hidden the end panel, so it must be shown after that call. Coming from a
    // quest it stays hidden.
    if (!fromQuest) ShowPanel(_selectionEndPanel);
}

void GameUIController::SwitchToLevel(bool goldMode) {
    _state = UIState::Level;
    LogState(_state);
    HideMainUI(true, true, true, true, true, true);
    ShowLevelUI(goldMode);
}

void GameUIController::SwitchToDecorPreview() {
    _state = UIState::DecorPreview;
    LogState(_state);
    HideMainUI(true, true, true, true, true, true);
    HideLevelUI();
    // These two must follow HideMainUI, which hides both of them whatever its flags are.
    ShowPanel(_decorPreviewBackPanel);
    ShowPanel(_decorPreviewTitlePanel);
}

// The flags cover six groups only; panels hidden without a flag test go away on every call.
void GameUIController::HideMainUI(bool hideMenu, bool hideCurrency, bool hideLives, bool hideSettings,
                                  bool hideLevelStart, bool hideQuest) {
    // A show still waiting for the start-popup chain never runs now.
    if (_showMainUIProcess) _showMainUIProcess->KillIfIncomplete();
    if (hideLives) HidePanel(_livesPanel);
    if (hideCurrency) {
        HidePanel(_hardCurrencyPanel);
        HidePanel(_softCurrencyPanel);
    }
    if (hideSettings) HidePanel(_settingsPanel);
    HidePanel(_mainRightSidePanel);
    HidePanel(_mainLeftSidePanel);
    if (hideLevelStart) HidePanel(_levelStartPanel);
    if (hideQuest) HidePanel(_questPanel);
    HidePanel(_selectionPanel);
    HidePanel(_selectionEndPanel);
    HidePanel(_decorPreviewBackPanel);
    HidePanel(_decorPreviewTitlePanel);
    if (hideMenu) HidePanel(_menuPanel);
}

void GameUIController::ShowEditSkinUI() {
    ShowPanel(_livesPanel);
    ShowPanel(_hardCurrencyPanel);
    ShowPanel(_softCurrencyPanel);
    ShowPanel(_settingsPanel);
    ShowPanel(_menuPanel);
    ShowPanel(_levelStartPanel);
    ShowPanel(_questPanel);
    ShowPanel(_selectionEndPanel);
}

void GameUIController::ShowLevelUI(bool goldMode) {
    ShowPanel(_levelTitlePanel);
    ShowPanel(_levelPagePanel);
    ShowPanel(_levelBoostsPanel);
    ShowPanel(_levelSettingsPanel);
    ShowPanel(_levelSlotUnlockPanel);
    if (goldMode) ShowPanel(_levelGoldenPanel);
}

// The golden panel is hidden in either mode, so callers need not know how the level was shown.
void GameUIController::HideLevelUI() {
    HidePanel(_levelGoldenPanel);
    HidePanel(_levelTitlePanel);
    HidePanel(_levelPagePanel);
    HidePanel(_levelBoostsPanel);
    HidePanel(_levelSettingsPanel);
    HidePanel(_levelSlotUnlockPanel);
}

void GameUIController::WindowOpeningHandler(Core::Ref<BaseWindow>) {
    // The state is left unchanged, since BringHudBack reads it to know which panels to restore. In
    // other states an opening window leaves the HUD alone.
    if (_state == UIState::Main || _state == UIState::EditSkin) HideMainUI(true, true, true, true, true, true);
}

void GameUIController::AllWindowsClosedHandler() {
    // While the start-popup chain runs, its own end brings the HUD: a window closing between two
    // of its popups must not show the HUD for a moment.
    auto windows = WindowManager::Instance();
    if (windows && windows->HasWindowsChain()) return;
    BringHudBack();
}

void GameUIController::BringHudBack() {
    // An unset location port reads as "Idle", which lets the HUD return. Skin editing also accepts
    // "EditDecor". In the main state a location of "Cutscene", for example, keeps the HUD hidden.
    const auto location = HudPorts::LocationState();
    if (_state == UIState::EditSkin) {
        if (location == "Idle" || location == "EditDecor") ShowEditSkinUI();
    } else if (_state == UIState::Main) {
        if (location == "Idle") ShowMainUI(false, false);
    }
}

}  // namespace Quorlin::Game
