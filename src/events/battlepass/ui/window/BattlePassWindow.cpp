// The pass window: loading, showing, closing and disposal, the countdown, the bottom bar, the
// buttons, the purchase and the window's analytics.
#include "events/battlepass/ui/window/BattlePassWindow.h"
#include "location/characters/BorrowedCharacter.h"

#include <string>
#include <utility>

#include "base/Enum.h"
#include "base/Log.h"
#include "events/battlepass/BattlePass.h"
#include "events/battlepass/ui/help/BattlePassWindowHelpPanel.h"
#include "events/battlepass/ui/items/BattlePassDropItemsGroup.h"
#include "events/battlepass/ui/items/BigPrizeBPItem.h"
#include "events/battlepass/ui/items/PassColor.h"
#include "events/battlepass/ui/items/ProgressBar.h"
#include "framework/Debug.h"
#include "framework/online/InternetChecker.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "library/records/events/BattlePassLibItem.h"
#include "library/records/shop/BankLibItem.h"
#include "monetization/purchasing/GamePurchasingService.h"
#include "monetization/purchasing/PurchasingTypes.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/GameEventName.h"
#include "net/analytics/records/MetaRecords.h"
#include "shell/hud/GameUIController.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/EventSystem.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/canvas/controls/ScrollRect.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/canvas/layout/LayoutGroup.h"
#include "stage/input/Input.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/fitting/ClickDragHandler.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/TemplateParts.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(BattlePassWindow);

// Load points it at this window, and Close and OnWindowClosed empty it. ClearOnDestroy empties it
// only if it still points at the window being destroyed, so the end of an old window does not drop
// a newer one.
Core::Ref<BattlePassWindow> BattlePassWindow::CurrentInstance;

namespace {

using D = Core::DebugTweenShortcutExtensions;

template <class B>
void LockButton(const Core::Ref<B>& button, bool locked) {
    if (!button) return;
    if (locked)
        button->Lock();
    else
        button->Unlock();
}

}  // namespace

void BattlePassWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _freeTabLabel, _goldTabLabel, _dropItemsGroupTemplate, _infoButton, _progressBarButton, _lockButton,
           _collapseExpandBtn, _content, _characterExpandPoint, _characterCollapsePoint, _characterPoint,
           _characterProjection, _characterClickDragHandler, _fullBg, _decor, _expandContetnPos, _collapseContetnPos);
    FIELDS(fields, _borderLine, _borderLineAnim, _borderLineIcoAnim, _borderAnimLeftLine, _borderAnimRightLine,
           _borderAnimLayout, _contentLayout, _itemsClickRect, _helpPanel, _bg, _scrollRect, _completedPlace,
           _futurePlace, _bigPrizeItem, _progressBar, _generalTimer, _generalTimerLabel);
    FIELDS(fields, _buttomButtonContent, _goToBigPrizeBtn, _withoutBtnsLabel, _activateBPContent, _activationBpButton,
           _activateBpBottomButtonDescription, _takeBigPrizeContent, _takeBigPrizeButton,
           _takeBigPrizeBottomButtonDescription);
    FIELDS(fields, _leftBg, _leftBgDecor, _rightBg, _rightBgDecor, _topBg, _progressBg, _lockLineBg, _lockBg,
           _collapseExpandBtnImage, _collapseExpandBtnArrowImage, _animatedBorderLock, _animatedBorderLeftLine,
           _animatedBorderRightLine, _freeDropsTitleBg, _bottomBg, _decorsPreview, _decorsImg, _decorsBtn,
           _goldLineMask, _activateBPButtonMask, _characterScaleUnit);
    // Load and OnCompleteShowing call _progressBar without a null test, so the window cannot work
    // without it. Many other fields are tested where they are used and may be missing from a
    // template.
    REQUIRED(fields, _dropItemsGroupTemplate, _scrollRect, _completedPlace, _futurePlace, _progressBar);
}

BattlePassWindow::BattlePassWindow() { SetFullScreen(true); }

void BattlePassWindow::OnCreated() {
    Window::OnCreated();
    // A window made inactive is created at its first showing, after its Load has subscribed.
    OnOpening.Remove(this, &BattlePassWindow::OnOpeningStarted);
    OnOpened.Remove(this, &BattlePassWindow::OnOpenedDone);
    OnOpening.Add(this, &BattlePassWindow::OnOpeningStarted);
    OnOpened.Add(this, &BattlePassWindow::OnOpenedDone);
}

// Interaction counts as not ready from the start of the opening until OnOpenedDone, which also
// raises ReadyForInteractionEvent for those waiting on it.
void BattlePassWindow::OnOpeningStarted(Core::Ref<BaseWindow>) { _isReadyForInteraction = false; }

void BattlePassWindow::OnOpenedDone(Core::Ref<BaseWindow>) { SetReady(true); }

void BattlePassWindow::SetReady(bool ready) {
    _isReadyForInteraction = ready;
    if (ready) ReadyForInteractionEvent.Raise();
}

std::int32_t BattlePassWindow::CurrentStage() const { return _controller ? _controller->CurrentStage() : 0; }

bool BattlePassWindow::IsClosedOrClosing() const {
    return State() == WindowState::Closing || State() == WindowState::Closed;
}

// Ties the window to a pass and fills it before it is shown. The controller must be set, since it
// is used at once without a null test. The flags are reset before UpdateTimer and SetBottomButton
// read them; if the season is already over, UpdateTimer raises _isFinished again within this same
// call.
void BattlePassWindow::Load(const std::string& battlePassPlaceTag, Core::Ref<BattlePass> controller,
                            Core::Callback<void()> onClose, const std::string& openedFromTag) {
    // One finger at a time over the list, the handle and the character; the close gives it back.
    Stage::Input::SetMultiTouchEnabled(false);
    _controller = std::move(controller);
    CurrentInstance = this;
    _controller->SetWindow(this);
    _isReadyForInteraction = false;
    _isFinished = false;
    _openedFromTag = openedFromTag;
    // The saved scroll position is used once: it is read here and replaced with -1. With 0.4
    // saved, OnCompleteShowing returns the list to 0.4; if nothing is saved again, the next Load
    // reads -1, and the negative value sends the list to the first reward not taken.
    _scrollLastPos = _controller->BeforePreviewScrollPosition();
    _controller->SetBeforePreviewScrollPosition(-1);
    SetShown(_borderLineAnim, false);
    // Only a window not yet prepared has its groups, item states and progress bar set up here.
    // OnCompleteShowing repeats the ordering, the progress and the scroll once the window is in
    // place, unless a new level is waiting.
    if (!IsPrepared()) {
        TryCorrectGroups();
        StartListRoutine(TryUpdateItemsOrdersDelayed());
        SetItemsState();
        _progressBar->Load(_controller);
        _progressBar->UpdateValue({});
        StartListRoutine(MoveToFirstUnTakenItem());
    }
    LogOfferActivity(battlePassPlaceTag, "bank_available", "");
    _onClose = std::move(onClose);
    // Removed before it is added, so loading the same window again does not make one close run
    // OnWindowClosed twice.
    OnClosed.Remove(this, &BattlePassWindow::OnWindowClosed);
    OnClosed.Add(this, &BattlePassWindow::OnWindowClosed);
    UpdateTimer(_controller->GetLeftTime());
    SetColors();
    PerFrameStep();
    // Comes after UpdateTimer, which lowers _isUpdateGeneralTimer when the season has ended; the
    // countdown is then hidden from the start.
    SetShown(_generalTimer, _isUpdateGeneralTimer);
    SetSkins();
    SetBottomButton();
    SetBg();
    PerformStateTransition(true, std::nullopt, true, {});
    if (_helpPanel) _helpPanel->Hide();
    StartCharacterLoading(true, true);
}

void BattlePassWindow::FillTexts() {
    const auto& texts = Locale().battlepass;
    SetTitle(_controller->LibItemTitle());
    SetText(_freeTabLabel, texts.freeTabLabel);
    SetText(_goldTabLabel, texts.goldTabLabel);
    if (_activationBpButton) _activationBpButton->SetText(texts.activationButton);
    SetText(_activateBpBottomButtonDescription, texts.activationButtonDescription);
    if (_takeBigPrizeButton) _takeBigPrizeButton->SetText(texts.takeBigPrizeBtn);
    SetText(_takeBigPrizeBottomButtonDescription, texts.takeBigPrizeBtnDescription);
}

// Fills the parts that depend on the pass and not on a single stage; both the first preparation
// and ReloadContent go through it. Only the last padding value changes: 0 when there is a big
// prize, BottomInsetWithoutBigPrize when there is none. The other three keep the template's
// values.
void BattlePassWindow::FillContent() {
    if (_bigPrizeItem) _bigPrizeItem->Enable(_controller);
    if (_contentLayout) {
        auto padding = _contentLayout->Padding();
        _contentLayout->SetPadding(
            {padding.x, padding.y, padding.z, _controller->HasBigPrize() ? 0 : BottomInsetWithoutBigPrize});
    }
    FillTexts();
}

void BattlePassWindow::PrepareContent() {
    FillContent();
    Window::PrepareContent();
}

// Rebuilds the list in place, as after a purchase. The items are cleared before the groups are
// corrected, and their states are set again unless a new level is waiting. AttachListeners runs
// again because a bought pass no longer needs the listener on the activation button.
void BattlePassWindow::ReloadContent() {
    ForEachGroup([](BattlePassDropItemsGroup& group) { group.ClearItems(); });
    TryCorrectGroups();
    if (!_controller->HasNewLevel()) SetItemsState();
    FillContent();
    AttachListeners();
    SetBottomButton();
    Window::ReloadContent();
}

// The panel is fitted to the screen before it is placed, in the same order as in PlaceForScreen,
// and the render starts before the window moves. The caller's onDone runs last, when the per-frame
// work of the move has been dropped.
void BattlePassWindow::AnimateShow(Core::Callback<void()> onDone) {
    LogOfferActivity(_openedFromTag, "bp_window", "first");
    FitPanel();
    PlacePanel();
    StartRender();
    Window::AnimateShow(Core::Callback<void()>(this, [this, onDone] {
        // The render followed the image while the window moved in.
        _onUpdate.clear();
        if (onDone) onDone();
    }));
}

void BattlePassWindow::OnCompleteShowing() {
    // A new level takes over the whole step: the unlock sequence starts instead of the usual
    // ordering and scrolling, so the two do not move the list at once.
    if (_controller->HasNewLevel()) return StartUnlockSequence();
    if (!GetNode().ActiveInHierarchy()) return;
    StartListRoutine(TryUpdateItemsOrdersDelayed());
    _progressBar->UpdateValue({});
    StartListRoutine(_scrollLastPos < 0 ? MoveToFirstUnTakenItem() : MoveToScrollNormalizePos(_scrollLastPos));
}

void BattlePassWindow::AnimateHide(Core::Callback<void()> onDone) {
    _onUpdate.clear();
    Window::AnimateHide(Core::Callback<void()>(this, [this, onDone] {
        // The character is released only when the hide animation is done, and before onDone, so
        // the caller gets control after the window has let go of it.
        CancelCharacterLoading();
        ReleaseHandlers();
        if (onDone) onDone();
    }));
}

// Asked when the listeners are attached, not at the click. If the connection comes back later, the
// activation button starts to answer only after the next AttachListeners.
bool BattlePassWindow::ActivationListened() const {
    return Core::InternetChecker::IsConnectionAvailable() && static_cast<bool>(GamePurchasingService::Instance());
}

// Starts by detaching, so it can be called again on a window that already listens, as
// ReloadContent does, without a click being handled twice.
void BattlePassWindow::AttachListeners() {
    DetachListeners();
    _listenersAttached = true;
    // Any touch hides the help bubble; a tap that shows one does so as it lifts.
    Stage::EventSystem::Instance().PointerWentDown.Add(this, [this](Stage::Node*) { OnFingerDown(); });
    if (_infoButton) _infoButton->AddClickListener(this, &BattlePassWindow::OnInfoClick);
    if (_progressBarButton) _progressBarButton->AddClickListener(this, &BattlePassWindow::OnInfoClick);
    if (_takeBigPrizeButton) _takeBigPrizeButton->AddClickListener(this, &BattlePassWindow::OnTakeBigPrizeClick);
    if (_goToBigPrizeBtn) _goToBigPrizeBtn->AddClickListener(this, &BattlePassWindow::OnGoToBigPrizeBtnClick);
    if (_decorsBtn) _decorsBtn->AddClickListener(this, &BattlePassWindow::OnDecorsBtnClick);
    if (_collapseExpandBtn) {
        _collapseExpandBtn->OnClickStart =
            Core::Callback<void(Stage::PointerEventData&)>(this, &BattlePassWindow::OnHandlePress);
        _collapseExpandBtn->OnDragged =
            Core::Callback<void(Stage::PointerEventData&)>(this, &BattlePassWindow::OnHandleDrag);
        _collapseExpandBtn->OnClicked = Core::Callback<void(const ClickDragHandler::ClickEventData&)>(
            this, [this](const ClickDragHandler::ClickEventData&) { OnHandleRelease(); });
    }
    // Remembers whether the activation listener was really added. The connection or the purchase
    // state may change before the detach, so DetachListeners goes by this flag and does not ask
    // the conditions again.
    _activationListened = false;
    if (ActivationListened() && !_controller->IsPurchased() && _activationBpButton) {
        _activationBpButton->AddClickListener(this, &BattlePassWindow::ShowGoldTicketWindow);
        _activationListened = true;
    }
    _controller->OnUpdate.Add(this, &BattlePassWindow::UpdateTimer);
    Stage::ScreenMetrics::Changed().Add(this, &BattlePassWindow::OnScreenChanged);
    SetColors();
    Window::AttachListeners();
}

void BattlePassWindow::DetachListeners() {
    Stage::EventSystem::Instance().PointerWentDown.RemoveAll(this);
    if (_infoButton) _infoButton->RemoveClickListener(this, &BattlePassWindow::OnInfoClick);
    if (_progressBarButton) _progressBarButton->RemoveClickListener(this, &BattlePassWindow::OnInfoClick);
    if (_takeBigPrizeButton) _takeBigPrizeButton->RemoveClickListener(this, &BattlePassWindow::OnTakeBigPrizeClick);
    if (_goToBigPrizeBtn) _goToBigPrizeBtn->RemoveClickListener(this, &BattlePassWindow::OnGoToBigPrizeBtnClick);
    if (_decorsBtn) _decorsBtn->RemoveClickListener(this, &BattlePassWindow::OnDecorsBtnClick);
    if (_collapseExpandBtn) {
        _collapseExpandBtn->OnClickStart = {};
        _collapseExpandBtn->OnDragged = {};
        _collapseExpandBtn->OnClicked = {};
    }
    if (_activationBpButton && _activationListened)
        _activationBpButton->RemoveClickListener(this, &BattlePassWindow::ShowGoldTicketWindow);
    _activationListened = false;
    if (_controller) _controller->OnUpdate.Remove(this, &BattlePassWindow::UpdateTimer);
    Stage::ScreenMetrics::Changed().Remove(this, &BattlePassWindow::OnScreenChanged);
    // AttachListeners calls this method even when nothing is attached yet, and Dispose may call it
    // after a close. The flag makes the base detach run once for each attach.
    if (_listenersAttached) Window::DetachListeners();
    _listenersAttached = false;
}

void BattlePassWindow::OnFingerDown() {
    if (_helpPanel) _helpPanel->Hide();
}

void BattlePassWindow::OnInfoClick(Core::Ref<BaseButton>) {
    _controller->LogOpenedInfoOverlay();
    if (auto hud = GameUIController::Instance()) hud->ShowBattlePassInfoOverlay(_controller, {});
}

// The panel on a turned screen.

void BattlePassWindow::FitPanel() {
    // A notch or a turn of the screen moves the expanded mark; the panel still ends at the bottom.
    if (!_content || !_expandContetnPos || !_content->Parent()) return;
    auto panel = _content->GetComponent<Stage::RectTransform>();
    auto parent = _content->Parent()->GetComponent<Stage::RectTransform>();
    // The size delta equals the height minus the parent's height only while the panel is stretched
    // over the full height, with anchors at 0 and 1. Other anchors would give a wrong size, so the
    // panel is then left as it is.
    if (!panel || !parent || panel->AnchorMin().y != 0 || panel->AnchorMax().y != 1) return;
    // The parent's top edge measured from its pivot. With a parent 1000 high and a pivot at 0.5
    // this is 500; if PanelHeightAt gives 420 for the expanded mark, the delta is -80, and the
    // panel is 80 shorter than its parent.
    const float top = parent->Size().y * (1 - parent->Pivot().y);
    panel->SetSizeDelta({panel->SizeDelta().x, PanelHeightAt(_expandContetnPos) - top});
}

void BattlePassWindow::OnScreenChanged() { StartListRoutine(PlaceForScreen()); }

Core::Routine BattlePassWindow::PlaceForScreen() {
    // The marks take their places for the new screen late in the frame.
    co_await Core::WaitFrame{};
    co_await Core::WaitEndOfFrame{};
    FitPanel();
    PlacePanel();
    // A bubble would stand where its item no longer is.
    if (_helpPanel) _helpPanel->Hide();
    // The character's render was made for the old screen's shape.
    if (_character && _character->IsRendering()) StartRender();
}

// The bottom bar.

void BattlePassWindow::SetBottomButton() {
    // Picks what the bottom bar shows. An ended season hides the bar. Without a big prize it holds
    // just the label about more rewards. With one, exactly one of three parts is on: the
    // activation offer while the pass is not bought, the take button when it is bought and the
    // prize can be taken, or the label that asks to keep playing.
    if (_isFinished) return SetShown(_buttomButtonContent, false);
    SetShown(_buttomButtonContent, true);
    const auto& texts = Locale().battlepass;
    if (!_controller->HasBigPrize()) {
        LockButton(_goToBigPrizeBtn, true);
        SetShown(_activateBPContent, false);
        SetShown(_takeBigPrizeContent, false);
        if (_withoutBtnsLabel) _withoutBtnsLabel->GetNode().SetActive(true);
        return SetText(_withoutBtnsLabel, texts.moreRewards);
    }
    LockButton(_goToBigPrizeBtn, false);
    const bool bought = _controller->IsPurchased();
    const bool take = bought && _controller->CanTakeBigPrize();
    SetShown(_activateBPContent, !bought);
    SetShown(_takeBigPrizeContent, take);
    const bool waiting = bought && !take;
    if (_withoutBtnsLabel) _withoutBtnsLabel->GetNode().SetActive(waiting);
    if (waiting) SetText(_withoutBtnsLabel, texts.keepPlayingForBigPrize);
}

void BattlePassWindow::SetGoToBigPrizeButtonLockState(bool locked) {
    // A pass without a big prize had this button locked by SetBottomButton, so the call is ignored
    // there; an unlock would make the button live with no prize to go to.
    if (_controller && _controller->HasBigPrize()) LockButton(_goToBigPrizeBtn, locked);
}

void BattlePassWindow::OnGoToBigPrizeBtnClick(Core::Ref<BaseButton>) {
    // Position 0 is the bottom of the list, where the scroll leads, so a click there starts no
    // tween. The tween is kept in _scrollTween so that OnWindowClosed can stop it halfway.
    if (!_scrollRect || _scrollRect->VerticalNormalizedPosition() == 0) return;
    _scrollTween =
        D::DOVerticalNormalizedPosDbg(_scrollRect, "BattlePassWindow:OnGoToBigPrizeBtnClick", 0, ScrollSeconds);
}

void BattlePassWindow::OnTakeBigPrizeClick(Core::Ref<BaseButton>) {
    // Both conditions are checked again at the click. The prize is given before the refresh below,
    // because SetBottomButton asks CanTakeBigPrize anew to decide whether the take button stays.
    if (!_controller->CanTakeBigPrize() || !_controller->IsPurchased()) return;
    _controller->GiveBigPrize();
    SetBottomButton();
    if (_bigPrizeItem) _bigPrizeItem->UpdateState();
    _progressBar->UpdateValue({});
}

// The countdown.

bool BattlePassWindow::SeasonEnded(std::int32_t timeLeft, Save::BattlePassState state) {
    // Both conditions are needed. A countdown at 0 whose state is not yet Complete gives false,
    // and so does a Complete state with 10 seconds left; -5 with Complete gives true.
    return timeLeft <= 0 && state == Save::BattlePassState::Complete;
}

// Runs at each tick of the pass, and also from Load and after a successful purchase. The ending
// block runs once per Load, since _isFinished shuts it afterwards.
void BattlePassWindow::UpdateTimer(std::int32_t timeOfAction) {
    const auto& data = _controller->Data();
    if (data && SeasonEnded(timeOfAction, data->State) && !_isFinished) {
        Lock();
        ForEachGroup([](BattlePassDropItemsGroup& group) { group.SetDisabledIfTimeEnd(); });
        SetText(_withoutBtnsLabel, Locale().battlepass.eventFinishedButtonText);
        // Raised before SetBottomButton, which hides the bar only when it finds this flag set.
        // From here on Unlock does nothing either, so a late purchase answer cannot bring the
        // buttons back.
        _isFinished = true;
        SetBottomButton();
        if (_isUpdateGeneralTimer) SetText(_generalTimerLabel, BattlePass::UpdateTimer(0));
        // Lowered after the zero is written, so the code below and later ticks leave that last
        // text in place.
        _isUpdateGeneralTimer = false;
        // A purchase window still on screen is closed with the season. One that is already closing
        // or closed is left alone, so it does not get a second Close.
        if (_goldenTicketWindow &&
            (_goldenTicketWindow->State() == WindowState::Opening || _goldenTicketWindow->State() == WindowState::Open))
            _goldenTicketWindow->Close();
    }
    // The label is written only when the value changes: ticks of 90, 90 and 89 write it at the
    // first and the third. A negative time is shown as 0.
    if (!_controller->IsReadyToShow() || timeOfAction == _lastShownTime) return;
    _lastShownTime = timeOfAction;
    if (_isUpdateGeneralTimer) SetText(_generalTimerLabel, BattlePass::UpdateTimer(std::max(timeOfAction, 0)));
}

// Locks.

void BattlePassWindow::Lock() { SetButtonsLocked(true); }

void BattlePassWindow::Unlock() {
    // An ended season keeps its buttons locked, whatever answer comes in afterwards.
    if (!_isFinished) SetButtonsLocked(false);
}

// Reaches the listed buttons and both items of every group, free and paid; a group may lack either
// one. The bar's two big-prize buttons are not touched here, and the scroll keeps working, unlike
// under LockWin.
void BattlePassWindow::SetButtonsLocked(bool locked) {
    for (const auto& button : {_infoButton, _progressBarButton, _decorsBtn, _lockButton}) LockButton(button, locked);
    LockButton(_activationBpButton, locked);
    ForEachGroup([locked](BattlePassDropItemsGroup& group) {
        for (const auto& item : {group.FreeItem(), group.PaidItem()}) {
            if (!item) continue;
            if (locked)
                item->LockInteraction();
            else
                item->AllowInteraction();
        }
    });
}

// Blocks the window as a whole and stops the list, whereas Lock works button by button. UnlockWin
// must follow it, as Unlock does not give the scroll back.
void BattlePassWindow::LockWin() {
    LockInteraction();
    if (_scrollRect) _scrollRect->SetEnabled(false);
}

void BattlePassWindow::UnlockWin() {
    AllowInteraction();
    if (_scrollRect) _scrollRect->SetEnabled(true);
}

// Colours and backgrounds.

void BattlePassWindow::SetColors() {
    const auto& record = _controller->LibItem();
    // Without a library record the template's colours stay. Otherwise the first colour goes to the
    // backgrounds, the second to the lock line and the handle, and the third to the title of the
    // free rewards.
    if (!record) return;
    const auto first = ParsePassColor(record->firstColor);
    const auto second = ParsePassColor(record->secondColor);
    const auto third = ParsePassColor(record->thirdColor);
    for (const auto& image : {_leftBg, _leftBgDecor, _rightBg, _rightBgDecor, _topBg, _progressBg, _bottomBg})
        TintWith(image, first);
    for (const auto& image : {_lockLineBg, _lockBg, _collapseExpandBtnImage, _collapseExpandBtnArrowImage,
                              _animatedBorderLock, _animatedBorderLeftLine, _animatedBorderRightLine})
        TintWith(image, second);
    TintWith(_freeDropsTitleBg, third);
}

void BattlePassWindow::SetBg() {
    if (_fullBg)
        if (auto sprite = _controller->GetBpWinFullBgSprite()) _fullBg->SetSprite(sprite->Name());
    if (_decor) {
        // A missing sprite leaves the current picture, but the decor is switched on in both cases.
        if (auto sprite = _controller->GetBpWinDecorSprite()) _decor->SetSprite(sprite->Name());
        _decor->GetNode().SetActive(true);
    }
}

// Collects the character and decor skins the pass gives, in reward order: stage 0 free, stage 0
// paid, stage 1 free and so on, so 3 stages ask for 6 drops. The lists are cleared first because
// Load may run again on the same window. A skin given at two stages is listed twice, and a decor
// skin with no record in the library is left out.
void BattlePassWindow::SetSkins() {
    _npcSkins.clear();
    _decorSkins.clear();
    const auto& stages = _controller->RewardsByStep();
    for (std::int32_t stage = 0; stage < static_cast<std::int32_t>(stages.size()); ++stage) {
        for (const bool free : {true, false}) {
            auto drops = _controller->GetDrop(stage, free);
            if (!drops) continue;
            for (const auto& skin : drops->wardrobeSkins) _npcSkins.push_back(skin->id);
            if (auto library = DecorSkinLibrary::Instance())
                for (const auto& skin : drops->decorSkins)
                    if (auto record = library->GetItem(skin->id)) _decorSkins.push_back(record);
        }
    }
}

// The purchase.

void BattlePassWindow::ShowGoldTicketWindow(Core::Ref<BaseButton>) {
    auto window = _controller->OpenBattlePassBuyWindow(
        false, BattlePass::PurchaseCallback(this, &BattlePassWindow::OnCompleted_PurchaseProcess), _openedFromTag);
    // Kept so that UpdateTimer can close the purchase window if the season ends while it is open.
    _goldenTicketWindow = Core::RefCast<BaseWindow>(window);
}

void BattlePassWindow::OnCompleted_PurchaseProcess(const PurchasingResult* result) {
    // Comes before every return, so the buttons are released after a success, a failure, a cancel
    // and an empty result alike. In an ended season Unlock keeps them locked.
    Unlock();
    if (!result) return;
    if (result->FailureReason == EFailureReason::None) {
        // The content is rebuilt only when the pass itself reports the purchase; a success without
        // it just refreshes the timer.
        if (_controller->IsPurchased()) {
            ReloadContent();
            SetShown(_generalTimer, _isUpdateGeneralTimer);
        }
        UpdateTimer(_controller->GetLeftTime());
        return;
    }
    const auto reason = Core::EnumName(result->FailureReason);
    Core::Debug::Log("OnCompleted_PurchaseProcess failure: " + std::string(reason));
    // A cancel is the player's choice and ends with the debug line; other failures also leave a
    // warning with the bank id, or 0 when the pass has no bank item.
    if (result->FailureReason == EFailureReason::Canceled) return;
    auto bank = _controller->BankLibItem();
    Core::Log::Warning("Purchase with bankId={} failed, {}", bank ? bank->id : 0, reason);
}

// Closing and disposal.

void BattlePassWindow::OnCloseTriggered() {
    // Raised as the close begins and lowered in OnWindowClosed, just before the caller's callback,
    // so the HUD sees it for the whole closing.
    if (auto hud = GameUIController::Instance()) hud->BattlePassMainWindowShowIsForbidden = true;
    Window::OnCloseTriggered();
}

void BattlePassWindow::Close() {
    // Emptied at once and not at the end of the animation, so CurrentInstance does not give out a
    // window that is on its way out.
    CurrentInstance = {};
    Window::Close();
}

void BattlePassWindow::OnWindowClosed(Core::Ref<BaseWindow>) {
    CurrentInstance = {};
    LogOfferActivity(_openedFromTag, "bp_window", "first_closed");
    _controller->SetShowedMainWindow(true);
    ForEachGroup([](BattlePassDropItemsGroup& group) { group.ClearItems(); });
    DetachListeners();
    if (_characterClickDragHandler) _characterClickDragHandler->Clear();
    if (_scrollTween) _scrollTween.Kill(false);
    OnClosed.Remove(this, &BattlePassWindow::OnWindowClosed);
    if (auto hud = GameUIController::Instance()) hud->BattlePassMainWindowShowIsForbidden = false;
    // The callback is taken out of _onClose before it runs. It is called once, and if it loads
    // this window again, the callback stored by that Load is not wiped afterwards.
    if (auto onClose = std::exchange(_onClose, {})) onClose();
    Stage::Input::SetMultiTouchEnabled(true);
}

void BattlePassWindow::KillTweens() {
    if (_sequence) _sequence.Kill(false);
    _sequence = {};
    if (_progressBar) _progressBar->KillTweens();
}

void BattlePassWindow::Dispose(bool destroyObj) {
    if (destroyObj) {
        KillTweens();
        if (_progressBar) _progressBar->Dispose();
        ForEachGroup([](BattlePassDropItemsGroup& group) { group.ClearItems(); });
        DetachListeners();
    }
    // The pass can ask for a full disposal whatever the argument says. The request is cleared
    // before the work, so a later Dispose does not repeat it, and the return keeps the base from
    // being disposed of twice in one call.
    if (_controller && _controller->NeedsToDisposeWindow()) {
        KillTweens();
        _controller->SetNeedsToDisposeWindow(false);
        GameWindowManager::TryRemoveWindowAsset(_controller->WindowName());
        GameWindowManager::TryDisposeWindowAsset(_controller->BuyWindowName());
        if (_progressBar) _progressBar->Dispose();
        Window::Dispose(true);
        return;
    }
    Window::Dispose(destroyObj);
}

void BattlePassWindow::ClearOnDestroy(bool restart) {
    // The pass may already have been given a newer window by another Load; only a link that still
    // leads here is cut.
    if (_controller && _controller->OpenedBattlePassWindow().Get() == this) _controller->SetWindow({});
    if (CurrentInstance.Get() == this) CurrentInstance = {};
    CancelCharacterLoading();
    ReleaseHandlers();
    Window::ClearOnDestroy(restart);
}

// Analytics.

void BattlePassWindow::LogOfferActivity(const std::string& place, const std::string& type, const std::string& status) {
    auto bank = _controller->BankLibItem();
    const auto bankId = static_cast<std::int16_t>(bank ? bank->id : 0);
    const auto bankType = static_cast<std::int16_t>(bank ? static_cast<std::int32_t>(bank->type) : 0);
    if (status.empty())
        GameAnalyticsController::LogEvent(OfferActivityMeta(
            place, bankType, type, bankId, GameEventName::OfferActivityMeta, EBroadcastChannel::Default));
    else
        GameAnalyticsController::LogEvent(OfferActivityMeta(
            status, place, bankType, type, bankId, GameEventName::OfferActivityMeta, EBroadcastChannel::Default));
}

// The status and the place are fixed here as "open" and "battlepass", so the caller chooses only
// the type of the hint.
void BattlePassWindow::LogBattlePassHintEvent(const std::string& type) {
    auto bank = _controller->BankLibItem();
    const auto bankId = static_cast<std::int16_t>(bank ? bank->id : 0);
    GameAnalyticsController::LogEvent(OfferActivityMeta(
        "open", "battlepass", static_cast<std::int16_t>(bank ? static_cast<std::int32_t>(bank->type) : 0), type, bankId,
        GameEventName::OfferActivityMeta, EBroadcastChannel::Default));
}

}  // namespace Quorlin::Game
