/*
 * Runs the event's main window: a start screen with a free or paid attempt, and a game screen with
 * boxes, the ladder and a row of winnings. Load is both the first entry and the way back after the
 * quit window or a bad box, and the state it is given decides what is kept. _controller holds the
 * game itself, and most methods here need it to be set. The closing callback _onClose is handed on
 * through each reload and is emptied when it is used. Picture loads answer late, so _dropsFill
 * tells current answers from outdated ones.
 */
#include "events/timed/ui/mysterycase/MysteryCaseWindow.h"

#include <algorithm>
#include <string>
#include <utility>

#include "events/timed/ui/mysterycase/MysteryCaseBoxItem.h"
#include "events/timed/ui/mysterycase/MysteryCaseDropRow.h"
#include "framework/Debug.h"
#include "framework/Juggler.h"
#include "library/records/shop/MarketLibItem.h"
#include "library/records/shop/MarketLibrary.h"
#include "library/rewards/DropItem.h"
#include "library/rewards/Drops.h"
#include "library/rewards/Price.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/MetaRecords.h"
#include "player/Player.h"
#include "player/controllers/PriceController.h"
#include "shell/flights/UIDrop.h"
#include "shell/hud/GameUIController.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/controls/ScrollRect.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/TemplateParts.h"
#include "ui/widgets/buttons/DummyButton.h"
#include "ui/widgets/buttons/SimpleTextButton.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game {

STAGE_REGISTER(MysteryCaseWindow);

namespace {

constexpr const char* kPlace = "mystery_case";
constexpr const char* kEventName = "MYSTERY_CASE_EVENT_DATA";
/// How far past a view's middle the row scrolls to bring it into sight.
constexpr float DropViewReach = 90.0f;

}  // namespace

MysteryCaseWindow::MysteryCaseWindow() { SetFullScreen(true); }

void MysteryCaseWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _infoBtn, _bigPrizeLabel, _bigPrizeCrystallsCount, _bigPrizeStepLabel, _stepsPositions, _stepItems,
           _startContent, _firstDescription, _secondDescription, _thirdDescription, _openedBox, _badBox, _freePlayBtn,
           _playBtn, _freePlayBtnContent, _playBtnContent, _gameContent, _boxes, _leftArrowBtn, _rightArrowBtn,
           _takeDropBtn, _dropItem, _scrollRect, _layout, _takeDropBtnContent, _dropCanvasGroup, _eventTimer,
           _eventTimerLabel, _freeTimer, _freeTimerLabel, _freeAttempTimerDescriptionLabel, _tutorialMask);
}

// Loading ----------------------------------------------------------------------------------

void MysteryCaseWindow::Load(MainWindowState windowState, Core::Callback<void()> onClose) {
    IsReadyForInteraction = false;
    CurrentInstance = Ref<MysteryCaseWindow>(this);
    // Close puts the default dimming back.
    SetDimAlpha(LoadDimAlpha);
    _afterQuitWindow = windowState == MainWindowState::AfterQuitWindow;
    // Coming back from the quit window is no state of its own: a game that was in AfterFail stays
    // in AfterFail, and only _afterQuitWindow tells that the row must be kept.
    if (!_afterQuitWindow) _currentWindowState = windowState;
    // Copied on the first load; a later one with the same number of steps leaves the list as it
    // stands by then.
    if (_stepItemsList.size() != _stepItems.size()) _stepItemsList = _stepItems;
    // The reloads pass _onClose itself; the parameter is a copy, so assigning it back here loses
    // nothing.
    _onClose = std::move(onClose);
    _isLockState = _currentWindowState == MainWindowState::StartWindow;
    auto market = MarketLibrary::Instance();
    // Stays empty without the library; the paid button then shows 0 and OnPlayClick does nothing.
    _restartMarketLib = market ? market->GetItem(MarketLibrary::ID_MYSTERY_CASE_RESTART) : Shared<MarketLibItem>();
    SetShown(_startContent, _isLockState);
    SetShown(_gameContent, !_isLockState);
    auto player = Player::Instance();
    _controller = player ? player->MysteryCaseEvent() : Ref<MysteryCaseEventController>();
    // The calls below use the controller untested, so loading ends here without one.
    if (!_controller) {
        Core::Debug::LogError("MysteryCaseWindow: the player has no mystery case");
        return;
    }
    // Only reports; loading goes on whatever it returns.
    ChecksLayout();
    SetTexts();
    SetStartButton();
    SetProgress();
    SetDrops();
    SetBoxes();
    _controller->NeedToShowEventWindow = false;
    SetTimers();
}

bool MysteryCaseWindow::ChecksLayout() const {
    // Counts the references that are set, so an empty entry in a list of the right length is
    // noticed too.
    const auto live = [](const auto& list) {
        return static_cast<std::size_t>(
            std::count_if(list.begin(), list.end(), [](const auto& ref) { return bool(ref); }));
    };
    const auto boxes = live(_boxes), steps = live(_stepItems), slots = live(_stepsPositions);
    if (boxes == BoxCount && steps == StepCount && slots == SlotCount) return true;
    // The window works with what it has, and never reaches past the end of a list.
    Core::Debug::LogError("MysteryCaseWindow: the template has " + std::to_string(boxes) + " boxes, " +
                          std::to_string(steps) + " steps and " + std::to_string(slots) + " slots; the rules need " +
                          std::to_string(BoxCount) + ", " + std::to_string(StepCount) + " and " +
                          std::to_string(SlotCount));
    return false;
}

// Changes only the alpha of the black layer behind the windows; without a manager or a hider
// nothing happens.
void MysteryCaseWindow::SetDimAlpha(float alpha) {
    auto manager = WindowManager::Instance();
    if (auto hider = manager ? manager->Hider() : Ref<WindowsHider>()) hider->ChangeTargetColor({0, 0, 0, alpha});
}

void MysteryCaseWindow::SetTexts() {
    const auto& texts = Locale().mysteryCase;
    SetTitle(texts.title);
    // These texts belong to the start screen, so they are skipped when the game screen is loaded.
    if (_isLockState) {
        if (_firstDescription) _firstDescription->SetText(texts.firstDescription);
        if (_secondDescription) _secondDescription->SetText(texts.secondDescription);
        if (_thirdDescription) _thirdDescription->SetText(texts.thirdDescription);
        if (_freeAttempTimerDescriptionLabel)
            _freeAttempTimerDescriptionLabel->SetText(texts.freeAttempTimerDescription);
    }
    if (_bigPrizeLabel) _bigPrizeLabel->SetText(texts.bigPrize);
    if (_bigPrizeCrystallsCount) _bigPrizeCrystallsCount->SetText(std::to_string(_controller->FinalMoneyReward()));
    if (_bigPrizeStepLabel) _bigPrizeStepLabel->SetText(std::to_string(_controller->TopLevel()));
    if (_takeDropBtn) _takeDropBtn->SetText(Locale().mysteryCase.takeDropBtn);
}

void MysteryCaseWindow::SetStartButton() {
    // Also called when a free attempt arrives during a game, where there is no start button to
    // set.
    if (!_isLockState || !_controller) return;
    const bool free = _controller->FreeAttemptIsAvailable();
    SetShown(_freePlayBtnContent, free);
    SetShown(_playBtnContent, !free);
    const auto& texts = Locale().mysteryCase;
    if (free) {
        if (_freePlayBtn) _freePlayBtn->SetText(texts.freePlay);
    } else if (_playBtn) {
        const int hard = _restartMarketLib ? _restartMarketLib->GetPrice().GetHard() : 0;
        // The price follows the text after a space: a price of 50 gives the paid text and then 50.
        _playBtn->SetText(texts.paidPlay + " " + std::to_string(hard));
    }
}

// The drop row -----------------------------------------------------------------------------

void MysteryCaseWindow::SetDrops() {
    // After a fail or the quit window the game goes on, so the row already shows the right rewards
    // and is left untouched.
    if (_currentWindowState == MainWindowState::AfterFail || _afterQuitWindow) return;
    ClearDrops();
    // The start screen has no winnings yet: its row is cleared and not filled.
    if (_isLockState) return;
    // Hidden until FillDrops has made the views and a frame has passed, so the row is not seen
    // while it is being laid out.
    if (_dropCanvasGroup) _dropCanvasGroup->SetAlpha(0);
    // ClearDrops has raised the counter already. From 4 it goes to 5 there and to 6 here, so an
    // answer carrying 4 no longer fits.
    const int fill = ++_dropsFill;
    _controller->GainedRewardsDrops().ToUIDrops(
        Core::Callback<void(std::vector<UIDropData>)>(this, [this, fill](const std::vector<UIDropData>& rows) {
            if (fill == _dropsFill) FillDrops(rows);
        }));
}

void MysteryCaseWindow::FillDrops(const std::vector<UIDropData>& rows) {
    // Appends only; SetDrops has emptied the row before. A row without a view is left out, so it
    // does not count for the scroll step.
    for (const auto& row : rows)
        if (auto view = MakeDropView(row)) _drops.push_back(view);
    _scrollStep = MysteryCaseDropRow::ScrollStep(_drops.size());
    // Shown once the row has laid its views out. The frame call is the hub's: a window filled
    // while it waits inactive could not start one of its own.
    Core::Juggler::InvokeAfterWaitFrame(Core::Callback<void()>(this,
                                                               [this] {
                                                                   if (_dropCanvasGroup) _dropCanvasGroup->SetAlpha(1);
                                                               }),
                                        1);
}

// Clones the prototype under the layout and activates the clone, so the prototype itself can stay
// hidden. The result is empty when the prototype, the layout or the clone's view is missing, and
// callers must test it.
Ref<UIDrop> MysteryCaseWindow::MakeDropView(const UIDropData& data) {
    if (!_dropItem || !_layout) return {};
    auto node = _dropItem->GetNode().Clone(_layout);
    node->SetActive(true);
    auto view = node->GetComponent<UIDrop>();
    if (view) view->SetData(data, true);
    return view;
}

void MysteryCaseWindow::ClearDrops() {
    // Makes every load still under way outdated, whether it came from SetDrops or AddDropToPanel.
    ++_dropsFill;
    MysteryCaseDropRow::Clear(_drops);
}

void MysteryCaseWindow::OnLeftArrClick(Ref<BaseButton> /*button*/) { OnArrClick(-1); }

void MysteryCaseWindow::OnRightArrClick(Ref<BaseButton> /*button*/) { OnArrClick(+1); }

void MysteryCaseWindow::OnArrClick(int direction) { MysteryCaseDropRow::Scroll(_scrollRect, _scrollStep, direction); }

// Gives the normalized scroll position that brings a view into sight, or 0 when the view or the
// content is missing or has no width.
float MysteryCaseWindow::GetDropItemPos(std::size_t index) const {
    if (index >= _drops.size() || !_drops[index] || !_scrollRect || !_scrollRect->Content()) return 0.0f;
    const float width = _scrollRect->Content()->Size().x;
    if (width <= 0.0f) return 0.0f;
    // The first four views are in sight at the start, so they aim to the left of their middle and
    // later ones to the right. With a content width of 1000, view 5 at x = 600 gives (600 + 90) /
    // 1000 = 0.69, and view 1 at x = 150 gives (150 - 90) / 1000 = 0.06.
    const float reach = index > 3 ? DropViewReach : -DropViewReach;
    return std::clamp((_drops[index]->GetNode().LocalPosition().x + reach) / width, 0.0f, 1.0f);
}

// Finds or makes the place in the row for the reward just received and passes it to onDone once
// the pictures are there. A reward already in the row has its view refreshed; a new one gets a
// view at the end.
void MysteryCaseWindow::AddDropToPanel(Core::Callback<void(Ref<UIDrop>)> onDone) {
    const int fill = _dropsFill;
    _controller->GainedRewardsDrops().Clone().ToUIDrops(
        Core::Callback<void(std::vector<UIDropData>)>(this, [this, fill, onDone](const std::vector<UIDropData>& rows) {
            // If the row was cleared meanwhile or no reward is being received, onDone is not
            // called at all, so callers must not count on it.
            if (fill != _dropsFill || !_receivedReward) return;
            const auto& received = _receivedReward->DropItem();
            const auto same = [&received](const Shared<DropItem>& item) {
                // Only type and id are compared, so the same reward won again finds its old view
                // whatever else differs.
                return item && received && item->type == received->type && item->id == received->id;
            };
            Ref<UIDrop> target;
            for (const auto& view : _drops) {
                if (!view || !same(view->DropItem())) continue;
                // The rows come from all rewards gained, so the view takes over the data of the
                // matching row and not that of the last win alone.
                for (const auto& row : rows)
                    if (same(row.DropItem)) view->SetData(row, true);
                target = view;
            }
            if (!target) {
                target = MakeDropView(_receivedReward->DropData());
                if (!target) return;
                auto group = target->GetNode().GetComponent<Stage::CanvasGroup>();
                // The new view needs a group of its own, so that it alone can be invisible while
                // it already takes up its place in the row.
                if (!group) group = target->GetNode().AddComponent<Stage::CanvasGroup>();
                group->SetAlpha(0);
                _drops.push_back(target);
                // One more view makes the step smaller: from five to six views it goes from 1 to
                // 1/2.
                _scrollStep = MysteryCaseDropRow::ScrollStep(_drops.size());
            }
            onDone(target);
        }));
}

// Timers -----------------------------------------------------------------------------------

void MysteryCaseWindow::SetTimers() {
    const bool start = _currentWindowState == MainWindowState::StartWindow;
    SetShown(_eventTimer, start);
    // The only place that shows the free timer; RefreshTimers just hides it or renews its text.
    SetShown(_freeTimer, start && !_controller->FreeAttemptIsAvailable());
    RefreshTimers();
}

void MysteryCaseWindow::RefreshTimers() {
    // Both timers belong to the start screen, so they are hidden on any other.
    if (_currentWindowState != MainWindowState::StartWindow) {
        SetShown(_freeTimer, false);
        SetShown(_eventTimer, false);
        return;
    }
    const auto left = _controller->GetLeftTime();
    const auto wait = _controller->GetTimeUntilNextFreeAttempt();
    if (_eventTimerLabel) _eventTimerLabel->SetText(_controller->UpdateTimer(left));
    // A free attempt due at or after the event's end is not announced: with 100 left and 150 to
    // wait the timer is hidden, with 40 to wait it counts down.
    if (wait >= left || _controller->FreeAttemptIsAvailable())
        SetShown(_freeTimer, false);
    else if (_freeTimerLabel)
        _freeTimerLabel->SetText(_controller->UpdateTimer(wait));
}

void MysteryCaseWindow::OnUpdate() {
    // Runs with every update, so the labels follow the controller's time without a clock of their
    // own.
    if (_controller && State() != WindowState::Closed) RefreshTimers();
}

// Starting and leaving ---------------------------------------------------------------------

void MysteryCaseWindow::OnFreePlayClick(Ref<BaseButton> /*button*/) {
    // A tap counts only on the start screen, so a game in play is not reset by it.
    if (!_isLockState) return;
    _controller->UseFreeAttempt();
    _controller->CurrentAttemptIsFree = true;
    _controller->ResetEventData(false);
    // Logged after the reset, so the level recorded is the one the new game starts from.
    LogAttempt("free", 0);
    LockInteraction();
    PlayOpenGameState(true);
}

void MysteryCaseWindow::OnPlayClick(Ref<BaseButton> /*button*/) {
    if (!_isLockState || !_restartMarketLib) return;
    const auto& price = _restartMarketLib->GetPrice();
    auto player = Player::Instance();
    auto prices = player ? player->Price() : Ref<PriceController>();
    // Checked before anything changes: a player who cannot pay is sent to the bank, and the start
    // screen stays as it was for another try.
    if (!prices || !prices->CheckCanPayPrice(price)) {
        GameWindowManager::OpenBankWindow(true, kPlace, "", {}, false);
        return;
    }
    // Locked before the reset and the payment, ahead of the steps that must not run twice.
    LockInteraction();
    _controller->CurrentAttemptIsFree = false;
    _controller->ResetEventData(false);
    prices->PayInstantPrice(price);
    LogAttempt("paid", price.GetHard());
    PlayOpenGameState(false);
}

// Records one started attempt; a free one is logged with the amount 0, a paid one with its hard
// price. The controller must be set.
void MysteryCaseWindow::LogAttempt(const char* status, int hardAmount) {
    GameAnalyticsController::LogEvent(MysteryCaseMetaData(
        status, hardAmount, static_cast<std::uint32_t>(_controller->CurrentLevel()), kEventName, kPlace, kPlace));
}

void MysteryCaseWindow::OnInfoBtnClick(Ref<BaseButton> /*button*/) {
    if (auto hud = GameUIController::Instance()) hud->ShowMysteryCaseInfoOverlay({});
}

// Opens the quit window in take mode; OnCloseTriggered opens the same window in quit mode, and
// both answers come to OnQuitWindowClose.
void MysteryCaseWindow::OnTakeDropClick(Ref<BaseButton> /*button*/) {
    GameWindowManager::OpenMysteryCaseQuitWindow(
        false, Core::Callback<void(bool)>(this, &MysteryCaseWindow::OnQuitWindowClose), false);
}

void MysteryCaseWindow::OnCloseTriggered() {
    if (State() != WindowState::Open) return;
    // No game is running on the start screen, so the window closes without asking and reports to
    // its opener.
    if (_currentWindowState == MainWindowState::StartWindow) {
        Window::OnCloseTriggered();
        if (auto onClose = std::exchange(_onClose, {})) onClose();
        return;
    }
    // Locked while a box opens or the game screen appears: the back key waits for the end.
    if (!ClosedByTriggered()) return;
    GameWindowManager::OpenMysteryCaseQuitWindow(
        true, Core::Callback<void(bool)>(this, &MysteryCaseWindow::OnQuitWindowClose), false);
}

// True means that the rewards were handed out and the visit ends; false returns to the game with
// its state and row kept.
void MysteryCaseWindow::OnQuitWindowClose(bool onDropGetted) {
    if (onDropGetted)
        Leave();
    else
        Load(MainWindowState::AfterQuitWindow, _onClose);
}

void MysteryCaseWindow::OnBadBoxWindowClose(bool onContinue) {
    AllowInteraction();
    // Continuing reloads the game as AfterFail, for which SetDrops keeps the winnings in the row.
    if (onContinue)
        Load(MainWindowState::AfterFail, _onClose);
    else
        Leave();
}

void MysteryCaseWindow::Leave() {
    // Comes before the question below, so that IsReadyToShow is answered with the next free
    // attempt already dealt with.
    _controller->TrySetNextFreeAttempStamp();
    if (_controller->IsReadyToShow()) {
        // The event can be played again, so the window returns to its start screen and keeps
        // _onClose for later instead of running it.
        Load(MainWindowState::StartWindow, _onClose);
        return;
    }
    if (auto onClose = std::exchange(_onClose, {})) onClose();
    Close();
}

void MysteryCaseWindow::OnTimerExpired() {
    // A window already on its way out has settled its callback and must not hand anything out
    // again.
    if (State() == WindowState::Closing || State() == WindowState::Closed) return;
    // A game in play hands its winnings out, also after a continue had just been paid for.
    const bool inGame =
        _currentWindowState == MainWindowState::Default || _currentWindowState == MainWindowState::AfterFail;
    // The callback goes along with the rewards. The exchange leaves _onClose empty, so the next
    // line runs it only when no game was in play, and never a second time.
    if (inGame) _controller->GiveReward(std::exchange(_onClose, {}));
    if (auto onClose = std::exchange(_onClose, {})) onClose();
    Close();
}

// The start button turns from paid to free and the countdown goes away; on the game screen this
// only keeps the timers hidden.
void MysteryCaseWindow::OnReceivedFreeAttempt() {
    SetStartButton();
    SetTimers();
}

// Listeners and closing --------------------------------------------------------------------

void MysteryCaseWindow::ReloadContent() {
    AttachListeners();
    Window::ReloadContent();
}

void MysteryCaseWindow::AttachListeners() {
    // Makes attaching repeatable: each handler is removed before it is added, so one tap starts
    // one attempt and one payment.
    DetachListeners();
    if (_freePlayBtn) _freePlayBtn->AddClickListener(this, &MysteryCaseWindow::OnFreePlayClick);
    if (_playBtn) _playBtn->AddClickListener(this, &MysteryCaseWindow::OnPlayClick);
    if (_takeDropBtn) _takeDropBtn->AddClickListener(this, &MysteryCaseWindow::OnTakeDropClick);
    if (_leftArrowBtn) _leftArrowBtn->AddClickListener(this, &MysteryCaseWindow::OnLeftArrClick);
    if (_rightArrowBtn) _rightArrowBtn->AddClickListener(this, &MysteryCaseWindow::OnRightArrClick);
    if (_infoBtn) _infoBtn->AddClickListener(this, &MysteryCaseWindow::OnInfoBtnClick);
    // Load must have taken the controller before this, or its events are not heard.
    if (_controller) {
        _controller->ReceivedFreeAttempt.Add(this, &MysteryCaseWindow::OnReceivedFreeAttempt);
        _controller->OnTimerExpired.Add(this, &MysteryCaseWindow::OnTimerExpired);
        _controller->DebugRewardsUpdated.Add(this, &MysteryCaseWindow::PrepareRestLevelDebugRewards);
    }
    for (const auto& box : _boxes)
        if (box) box->OnBoxClick.Add(this, &MysteryCaseWindow::OnBoxClick);
    Window::AttachListeners();
}

// The mirror of AttachListeners: whatever is added there has to be removed here, or it would be
// called twice after the next attaching.
void MysteryCaseWindow::DetachListeners() {
    if (_freePlayBtn) _freePlayBtn->RemoveClickListener(this, &MysteryCaseWindow::OnFreePlayClick);
    if (_playBtn) _playBtn->RemoveClickListener(this, &MysteryCaseWindow::OnPlayClick);
    if (_takeDropBtn) _takeDropBtn->RemoveClickListener(this, &MysteryCaseWindow::OnTakeDropClick);
    if (_leftArrowBtn) _leftArrowBtn->RemoveClickListener(this, &MysteryCaseWindow::OnLeftArrClick);
    if (_rightArrowBtn) _rightArrowBtn->RemoveClickListener(this, &MysteryCaseWindow::OnRightArrClick);
    if (_infoBtn) _infoBtn->RemoveClickListener(this, &MysteryCaseWindow::OnInfoBtnClick);
    if (_controller) {
        _controller->ReceivedFreeAttempt.Remove(this, &MysteryCaseWindow::OnReceivedFreeAttempt);
        _controller->OnTimerExpired.Remove(this, &MysteryCaseWindow::OnTimerExpired);
        _controller->DebugRewardsUpdated.Remove(this, &MysteryCaseWindow::PrepareRestLevelDebugRewards);
    }
    for (const auto& box : _boxes)
        if (box) box->OnBoxClick.Remove(this, &MysteryCaseWindow::OnBoxClick);
    Window::DetachListeners();
}

void MysteryCaseWindow::Close() {
    Window::Close();
    // Nothing of this visit plays on behind the closed window.
    _sequence.Kill();
    // The copy is an object apart from the row's views, so ClearDrops would not remove it.
    if (_flyingCopy) _flyingCopy->Destroy();
    _flyingCopy = {};
    // Besides destroying the views, this makes pictures still loading outdated, so they do not
    // fill the closed window.
    ClearDrops();
    // Undoes the dimming Load had set, since the layer is shared with other windows.
    SetDimAlpha(DefaultDimAlpha);
    DetachListeners();
}

}  // namespace Quorlin::Game
