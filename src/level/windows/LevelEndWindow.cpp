/*
 * Asks the player whether to quit the level, showing what would be lost or, when nothing would be,
 * the infinite lives block. Load stores the decision callback, fills the texts and lost items,
 * picks the block and places the crystal counter. The quit button and a battle pass purchase
 * answer true and closing answers false; all of them go through Answer, which delivers only the
 * first. The countdown is driven by the life controller's tick, from Load until ClearOnDestroy.
 */
#include "level/windows/LevelEndWindow.h"

#include "events/battlepass/BattlePass.h"
#include "events/battlepass/ui/panels/BattlePassTurnsPanel.h"
#include "framework/game/TimeUtil.h"
#include "framework/screen/ScreenUtil.h"
#include "level/CompositeLevelRound.h"
#include "level/Match3Screen.h"
#include "level/windows/LevelWindowPlaces.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "player/Player.h"
#include "player/controllers/LevelController.h"
#include "player/controllers/LiveController.h"
#include "shell/flights/UIDrop.h"
#include "shell/hud/panels/HardCurrencyPanel.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(LevelEndWindow);

namespace {

constexpr const char* kCurrencyMetaPlace = "inside_level";

// Without a Match3Screen this is false, so the window then behaves as outside debug mode.
bool InDebugMode() {
    auto screen = Match3Screen::Instance();
    return screen && screen->DebugMode();
}

bool ReplayPlaysBack() {
    auto screen = Match3Screen::Instance();
    auto round = screen ? screen->LevelRound() : Ref<CompositeLevelRound>();
    return round && round->IsReplayPlaybackMode();
}

Ref<LiveController> Lives() {
    auto player = Player::Instance();
    return player ? player->Lives() : Ref<LiveController>();
}

}  // namespace

bool LevelEndWindow::ShouldLoseLife() {
    // The life is reserved while a level is being played, unless lives are infinite.
    auto player = Player::Instance();
    auto levels = player ? player->Levels() : Ref<LevelController>();
    auto lives = Lives();
    return levels && lives && levels->IsPlayingLevel() && !lives->IsInfinite();
}

// The short pass goes before the regular one when both are ready to show. The result is empty when
// neither is, or when there is no player.
Core::Ref<BattlePass> LevelEndWindow::GetCurrentBP() {
    auto player = Player::Instance();
    if (!player) return {};
    if (auto pass = player->ShortBattlePass(); pass && pass->IsReadyToShow()) return pass;
    if (auto pass = player->RegularBattlePass(); pass && pass->IsReadyToShow()) return pass;
    return {};
}

// Having a pass is not enough: one that gives 0 tickets for the level costs the player nothing.
bool LevelEndWindow::ShouldLoseBPCurrency() {
    auto pass = GetCurrentBP();
    return pass && pass->GetTicketsCountForLevel() > 0;
}

void LevelEndWindow::OnCurrencyPanelClick() {
    GameWindowManager::OpenBankWindow(false, std::string(LevelWindowPlaces::FailLevel), kCurrencyMetaPlace, {}, false);
}

void LevelEndWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _loseDescription, _infiniteLivesDescription, _infiniteLivesTimer, _quitButton, _loseBlock, _lostLife,
           _lostItemsGroup, _lostItemTemplate, _infiniteLivesBlock, _hardCurrencyPanel, _bPPanel, _buyButtonRect,
           _verticalGemsX, _verticalGemsY, _horizontalGemsX, _horizontalGemsY);
}

// The counter has one position for each screen orientation, both taken from the bound fields. With
// no counter or no RectTransform nothing is moved.
void LevelEndWindow::PlaceGems() {
    auto rect = _hardCurrencyPanel ? _hardCurrencyPanel->GetNode().GetComponent<Stage::RectTransform>()
                                   : Core::Ref<Stage::RectTransform>();
    if (!rect) return;
    const bool vertical = Core::ScreenUtil::IsVertical();
    rect->SetAnchoredPosition(vertical ? glm::vec2(_verticalGemsX, _verticalGemsY)
                                       : glm::vec2(_horizontalGemsX, _horizontalGemsY));
}

void LevelEndWindow::Load(Core::Callback<void(bool)> onDecisionDone) {
    SetClosedByHiderClick(false);
    _onDecisionDone = std::move(onDecisionDone);
    // The lost items and texts are filled before the state switch, which decides whether their
    // block is visible.
    FillContent();
    TryUpdateContent();
    PlaceGems();
}

void LevelEndWindow::FillContent() {
    const auto& texts = Locale();
    SetTitle(texts.levelQuit.title);
    if (_loseDescription) _loseDescription->SetText(texts.outOfTurns.description2);
    if (_infiniteLivesDescription) _infiniteLivesDescription->SetText(texts.levelQuit.infinityDescription);
    if (_quitButton) {
        _quitButton->SetText(texts.levelQuit.quitBtn);
        _quitButton->GetNode().SetActive(true);
    }
    // Called once by hand so that the timer text is already right before the first tick.
    UpdateTimer();
    // The flag keeps repeated Loads from subscribing twice. If there is no life controller yet it
    // stays false, and a later Load can still subscribe.
    if (auto lives = Lives(); lives && !_timerSubscribed) {
        lives->OnTick.Add(this, &LevelEndWindow::UpdateTimer);
        _timerSubscribed = true;
    }
    if (_lostLife) _lostLife->SetActive(ShouldLoseLife());
    if (ShouldLoseBPCurrency() && _lostItemTemplate && _lostItemsGroup) {
        // The pass needs no null test here, because ShouldLoseBPCurrency has just returned true,
        // which requires one. A pass worth 3 tickets adds one cell that shows 3, not three cells.
        const int tickets = GetCurrentBP()->GetTicketsCountForLevel();
        auto cellNode = _lostItemTemplate->Clone(_lostItemsGroup);
        cellNode->SetActive(true);
        if (auto cell = cellNode->GetComponent<UIDrop>()) {
            auto assets = GameAssetsController::Instance();
            // The factory is captured by value below, so the lookup holds its own reference to it.
            // Without a factory it returns an empty sprite.
            auto factory = assets ? assets->MainUi() : Core::Shared<IAssetFactory>();
            cell->SetData(UIDrop::CreateBPCurrencyData(tickets,
                                                       [factory](const std::string& name) {
                                                           return factory ? factory->GetSprite(name, true)
                                                                          : Core::Shared<Stage::Sprite>();
                                                       }),
                          true);
            // Cloned cells are recorded here because ClearOnDestroy destroys exactly the ones in
            // this list.
            _additionalLostItems.push_back(cell);
        }
    }
    // Loading removes the battle pass panel bound from the layout. Later calls find the reference
    // empty and return at once.
    DestroyBPPanel();
}

void LevelEndWindow::TryUpdateContent() {
    // The None state hides both blocks first, so the chosen one is switched on afresh even if it
    // was already showing.
    SwitchToState(LevelEndWindowState::None);
    SwitchToState(HasAnythingToLose() ? LevelEndWindowState::LoseStuff : LevelEndWindowState::InfiniteLives);
}

void LevelEndWindow::SwitchToState(LevelEndWindowState state) {
    _contentState = state;
    if (_loseBlock) {
        _loseBlock->SetActive(state == LevelEndWindowState::LoseStuff);
        // The scale is put back to 1, so the block appears at full size whatever scale it was left
        // with.
        if (state == LevelEndWindowState::LoseStuff) _loseBlock->SetLocalScale(glm::vec3(1.0f));
    }
    if (_infiniteLivesBlock) _infiniteLivesBlock->SetActive(state == LevelEndWindowState::InfiniteLives);
}

void LevelEndWindow::UpdateTimer() {
    // In debug mode the timer text is left as it stands.
    if (InDebugMode()) return;
    auto lives = Lives();
    if (!lives || !_infiniteLivesTimer) return;
    _infiniteLivesTimer->SetText(Utils::TimeUtil::SecondsToTimeString(lives->InfiniteLivesTimeLeft()));
}

void LevelEndWindow::DestroyBPPanel() {
    // The member is emptied before the panel is cleared, so a nested call made during the clean-up
    // finds nothing to destroy a second time.
    auto node = std::exchange(_bPPanel, {});
    if (!node) return;
    // The panel listens to the pass and its button until cleared.
    if (auto panel = node->GetComponent<BattlePassTurnsPanel>()) panel->Clear();
    node->Destroy();
}

// A purchased pass that is ready gives false when mustNotBePurchased is true, and true when it is
// false. A missing or unready pass gives false either way.
bool LevelEndWindow::CanShowBP(const Core::Ref<BattlePass>& pass, bool mustNotBePurchased) const {
    return pass && pass->IsReadyToShow() && (!mustNotBePurchased || !pass->IsPurchased());
}

void LevelEndWindow::OnBattlePassTimeEnd() { DestroyBPPanel(); }

void LevelEndWindow::OnBattlePassBuyed() {
    // Buying the pass gives the same answer as the quit button. If answering already led to
    // ClearOnDestroy, the panel is gone and the next call does nothing.
    Answer(true);
    DestroyBPPanel();
}

void LevelEndWindow::Answer(bool quit) {
    // The opener closes the window on the first answer; a late second one has nobody to reach.
    if (auto answer = std::exchange(_onDecisionDone, {})) answer(quit);
}

void LevelEndWindow::OnQuitClick(Core::Ref<BaseButton> /*button*/) { Answer(true); }

void LevelEndWindow::OnCloseTriggered() {
    // While a replay plays back, closing sends no answer and the callback stays stored. The quit
    // button has no such check.
    if (ReplayPlaysBack()) return;
    Answer(false);
}

void LevelEndWindow::OnHardPanelClick(Core::Ref<BaseButton> /*button*/) { OnCurrencyPanelClick(); }

void LevelEndWindow::AttachListeners() {
    // ReloadContent can attach again while handlers are still registered; detaching first keeps
    // each of them single.
    DetachListeners();
    Window::AttachListeners();
    if (_quitButton) _quitButton->AddClickListener(this, &LevelEndWindow::OnQuitClick);
    if (_hardCurrencyPanel) _hardCurrencyPanel->AddClickListener(this, &LevelEndWindow::OnHardPanelClick);
}

void LevelEndWindow::DetachListeners() {
    Window::DetachListeners();
    if (_quitButton) _quitButton->RemoveClickListener(this, &LevelEndWindow::OnQuitClick);
    if (_hardCurrencyPanel) _hardCurrencyPanel->RemoveClickListener(this, &LevelEndWindow::OnHardPanelClick);
}

void LevelEndWindow::AnimateShow(Core::Callback<void()> onDone) { Window::AnimateShow(std::move(onDone)); }

void LevelEndWindow::OnCompleteShowing() {
    // Shown once the window stands at its full size: the counter keeps its place from then on.
    if (_hardCurrencyPanel) _hardCurrencyPanel->Show();
}

void LevelEndWindow::AnimateHide(Core::Callback<void()> onDone) {
    Window::AnimateHide(std::move(onDone));
    // The counter is hidden separately from the window's own animation, matching the separate Show
    // once the window has appeared.
    if (_hardCurrencyPanel) _hardCurrencyPanel->Hide();
}

void LevelEndWindow::ReloadContent() {
    AllowInteraction();
    AttachListeners();
    Window::ReloadContent();
}

void LevelEndWindow::ClearOnDestroy(bool restart) {
    DetachListeners();
    DestroyBPPanel();
    // The counter is disposed here only on a restart, and only if that has not happened already.
    if (restart && _hardCurrencyPanel && !_hardCurrencyPanel->IsDisposed()) _hardCurrencyPanel->Dispose();
    // The life controller belongs to the player and can outlive this window, so its tick must stop
    // calling UpdateTimer here. The flag is reset even when the controller is gone, so a later
    // Load subscribes anew.
    if (auto lives = Lives(); lives && _timerSubscribed) lives->OnTick.Remove(this, &LevelEndWindow::UpdateTimer);
    _timerSubscribed = false;
    for (auto& cell : _additionalLostItems)
        if (cell) cell->GetNode().Destroy();
    _additionalLostItems.clear();
    // The base clean-up comes last, after this class has released its own handlers, panel and
    // cells.
    Window::ClearOnDestroy(restart);
}

}  // namespace Quorlin::Game
