/*
 * Fills the quest window from the controller's current chapter and range and ties it to the
 * window's life cycle. Load destroys what the previous opening left, takes the controller anew and
 * then builds markers, prize bar, advert offer and quest rows. Showing locks input until the base
 * animation is over and then moves on to the new range. Close detaches the listeners and runs the
 * close callback, and ClearOnDestroy drops the content unless a Load during the hide has already
 * refilled it.
 */
#include "meta/windows/quest/QuestWindow.h"

#include "base/text/Format.h"
#include "framework/Debug.h"
#include "framework/Juggler.h"
#include "framework/log/Syslog.h"
#include "framework/log/TestMachineQuestWidget.h"
#include "framework/online/InternetChecker.h"
#include "framework/process/Process.h"
#include "framework/screen/ScreenUtil.h"
#include "library/core/BundleLibItem.h"
#include "library/core/LocaleLibData.h"
#include "library/records/prompts/EAdsPlace.h"
#include "library/records/story/QuestChapterLibItem.h"
#include "library/records/story/QuestLibItem.h"
#include "library/records/story/QuestLibrary.h"
#include "library/records/story/QuestRangeLibItem.h"
#include "library/records/story/QuestRangeLibrary.h"
#include "location/characters/NpcsManager.h"
#include "meta/windows/quest/PrizeBubble.h"
#include "meta/windows/quest/QuestAdsWindowItem.h"
#include "meta/windows/quest/QuestChapterView.h"
#include "meta/windows/quest/QuestItem.h"
#include "meta/windows/quest/RangeItem.h"
#include "monetization/ads/AdTypes.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/ads/EAdStatus.h"
#include "net/analytics/ads/EAdType.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "player/Player.h"
#include "player/controllers/QuestController.h"
#include "shell/flights/FlyAnimationHelper.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/panels/SoftCurrencyPanel.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/controls/ScrollRect.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/canvas/layout/GridLayoutGroup.h"
#include "stage/canvas/layout/LayoutGroup.h"
#include "stage/canvas/layout/LayoutRebuilder.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "tutorial/TutorialController.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/Progressbar.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(QuestWindow);

namespace {

// The name is the same for every chapter; the chapter's own bundle decides which picture it
// yields.
constexpr const char* kChapterPicture = "chapter_quest_bg";
constexpr const char* kAdsAnalyticsPlace = "quest";

// Gives null when the library is absent. ChapterView also passes this function on as its range
// lookup.
Core::Shared<QuestRangeLibItem> FindRange(int rangeId) {
    auto ranges = QuestRangeLibrary::Instance();
    return ranges ? ranges->GetItem(rangeId) : nullptr;
}

}  // namespace

Core::Event<>& QuestWindow::CurrentInstanceAssignedEvent() {
    // A function-local static is built at first use, so handlers can be added before any window
    // exists.
    static Core::Event<> event;
    return event;
}

QuestWindow::QuestWindow() {
    SetFullScreen(true);
    SetClosedByHiderClick(false);
}

void QuestWindow::OnCreated() {
    Window::OnCreated();
    // Subscribed once the window is owned: a handler names its owner.
    OnOpened.Remove(this, &QuestWindow::OnOpenedHandler);
    OnOpened.Add(this, &QuestWindow::OnOpenedHandler);
}

void QuestWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _verticalContentOffset, _horizontalContentOffset, _verticalLeftPadding, _horizontalLeftPadding,
           _verticalQuestScale, _horizontalQuestScale, _verticalXSpacing, _horizontalXSpacing, _verticalRings,
           _horizontalRings, _rangeTemplate, _rangesLayout, _rangesScroll, _progressBar, _percentLabel, _prizeButton,
           _prizeBubble, _prizeEffect, _questTemplate, _questsGrid, _questsScroll, _questsGroup, _chapterImage,
           _mainContent, _softCurrencyPanel, _flyAnimationHelper, _advItem);
}

// Built afresh on each call, so it reflects the controller at that moment. Without a controller it
// gets a null chapter and range, and every quest counts as incomplete.
QuestChapterView QuestWindow::ChapterView() const {
    auto controller = _controller;
    return QuestChapterView(controller ? controller->CurrentChapter() : nullptr,
                            controller ? controller->CurrentRange() : nullptr, &FindRange,
                            [controller](int questId) { return controller && controller->IsQuestComplete(questId); });
}

std::optional<int> QuestWindow::CompletedRangeToShow() const {
    return ChapterView().CompletionToShow(_completedRangeId);
}

void QuestWindow::Load(Core::Callback<void()> onClose) {
    // Opened again while its hide runs: the window manager shows it once that hide is over and
    // disposes it first, and that disposal must keep what this opening loads.
    _loadedWhileClosing = State() == WindowState::Closing;
    // Has to run before anything is filled, because the loaders below append to the row and marker
    // lists without emptying them.
    ClearContent();
    _openedDebugFlag = true;
    _currentInstance = Core::Ref<QuestWindow>(this);
    _isReadyForInteraction = false;
    // Handlers run inside this call and find the window without rows or markers, still holding the
    // previous controller. Whoever needs the filled window should wait for
    // ReadyForInteractionEvent.
    CurrentInstanceAssignedEvent().Raise();

    _onClose = std::move(onClose);
    auto player = Player::Instance();
    // Without a player the controller is empty, and the loaders below then show an empty chapter
    // instead of failing.
    _controller = player ? player->Quests() : Core::Ref<QuestController>();
    if (_controller) _controller->SetHasQuestsToRemind(false);

    SetOrientationContent();
    LoadChapter();
    // Worked out once and given to both loaders, so that the markers and the bar show the same
    // state of a range whose completion is still to be animated.
    const auto completedRangeId = CompletedRangeToShow();
    LoadRanges(completedRangeId);
    LoadPrize(completedRangeId);
    LoadAdvItem();
    LoadQuests("Load", {});
}

void QuestWindow::OnOpenedHandler(Core::Ref<BaseWindow>) {
    _isReadyForInteraction = true;
    ReadyForInteractionEvent.Raise();
    TellTestMachineReady();
}

void QuestWindow::TellTestMachineReady() {
    // Drops a wait that is still pending, so that at most one polling chain runs however often
    // this is called.
    _testMachineWait.Kill();
    _testMachineWait = {};
    auto& testMachine = Core::TestMachineQuestWidget::Context();
    if (!testMachine) return;
    auto tutorial = Tutorial::TutorialController::Instance();
    if (tutorial && tutorial->IsShowingStepGfx()) {
        _testMachineWait = Stage::Tween::DelayedCall(
            this, TestMachineWaitStep,
            [this] {
                // The handle is emptied before the method calls itself, since that call may store
                // a new wait. The chain ends as soon as the window is no longer open.
                _testMachineWait = {};
                if (_isReadyForInteraction && State() == WindowState::Open) TellTestMachineReady();
            },
            true);
        return;
    }
    testMachine->TryBuyQuest();
}

void QuestWindow::OnUpdate() {
    // Compared on each update, but SetOrientationContent stores the new orientation, so one turn
    // of the screen causes one new layout.
    if (Core::ScreenUtil::IsVertical() == _layoutVertical) return;
    SetOrientationContent();
    if (_questsGrid) Stage::LayoutRebuilder::MarkForRebuild(_questsGrid->GetNode());
}

void QuestWindow::SetOrientationContent() {
    const bool vertical = Core::ScreenUtil::IsVertical();
    _layoutVertical = vertical;
    if (_mainContent) {
        const glm::vec2 offsetMax = _mainContent->OffsetMax();
        // The offset is measured upwards from the top anchor, hence the minus: a template value of
        // 100 becomes -100 and lowers the top edge by 100. The right edge keeps its value.
        _mainContent->SetOffsetMax({offsetMax.x, -(vertical ? _verticalContentOffset : _horizontalContentOffset)});
    }
    if (_questsScroll) {
        _questsScroll->SetVertical(vertical);
        _questsScroll->SetHorizontal(!vertical);
    }
    if (_questsGrid) {
        // Upright, the rows fill two columns and scroll vertically; sideways, they form a single
        // line that scrolls horizontally. The constraint has to agree with the scroll axis set
        // above.
        _questsGrid->SetConstraint(vertical ? Stage::GridLayoutGroup::Constraint::FixedColumnCount
                                            : Stage::GridLayoutGroup::Constraint::FixedRowCount,
                                   vertical ? 2 : 1);
        // Read, changed and written back so that only the left padding differs between
        // orientations and the other three sides stay as the template has them.
        glm::vec4 padding = _questsGrid->Padding();
        padding.x = static_cast<float>(vertical ? _verticalLeftPadding : _horizontalLeftPadding);
        _questsGrid->SetPadding(padding);
        _questsGrid->SetSpacing({vertical ? _verticalXSpacing : _horizontalXSpacing, _questsGrid->Spacing().y});
        const float scale = vertical ? _verticalQuestScale : _horizontalQuestScale;
        _questsGrid->GetNode().SetLocalScale(glm::vec3(scale));
    }
    if (_verticalRings) _verticalRings->SetActive(vertical);
    if (_horizontalRings) _horizontalRings->SetActive(!vertical);
}

void QuestWindow::LoadChapter() {
    auto chapter = _controller ? _controller->CurrentChapter() : nullptr;
    SetTitle(chapter ? chapter->title : std::string());
    auto bundle = chapter ? chapter->AssetBundle() : nullptr;
    auto assets = GameAssetsController::Instance();
    auto factory = bundle && assets ? assets->GetAssetFactory(bundle) : nullptr;
    if (!factory) return;
    // The picture arrives later through a callback bound to this window. Until then, or when no
    // sprite comes, the image keeps what it showed before.
    factory->GetSpriteAsync(kChapterPicture,
                            IAssetFactory::TypedDone<Stage::Sprite>(this,
                                                                    [this](Core::Shared<Stage::Sprite> sprite) {
                                                                        if (_chapterImage && sprite)
                                                                            _chapterImage->SetSprite(sprite->Name());
                                                                    }),
                            true);
}

// Appends one marker for each range the chapter view lists, then scrolls the strip so that the
// current range is in sight. Ranges missing from the library are skipped.
void QuestWindow::LoadRanges(std::optional<int> completedRangeId) {
    if (!_controller || !_rangeTemplate || !_rangesLayout) return;
    Core::Ref<RangeItem> anchor;
    std::size_t anchorIndex = 0;
    for (const auto& entry : ChapterView().GetSortedRanges(completedRangeId)) {
        auto range = FindRange(entry.rangeId);
        if (!range) continue;
        auto node = _rangeTemplate->Clone(Core::Ref<Stage::Node>(&_rangesLayout->GetNode()));
        node->SetActive(true);
        auto marker = node->GetComponent<RangeItem>();
        if (!marker) continue;
        marker->Load(*range, entry.type);
        if (entry.type == RangeMarkerType::Current) {
            anchor = marker;
            // Taken before the push, so it is the place this marker is about to get. A loop
            // counter would be wrong here, as skipped ranges get no place in the list.
            anchorIndex = _ranges.size();
        }
        _ranges.push_back(marker);
    }
    if (_ranges.empty()) return;
    // Scrolls to the marker before the current one, so the player also sees what precedes it: a
    // current marker at index 3 gives 2. At index 0, or with no current marker, it is the first.
    auto firstVisible = _ranges[anchor && anchorIndex > 0 ? anchorIndex - 1 : 0];
    Stage::LayoutRebuilder::MarkForRebuild(_rangesLayout->GetNode());
    // Not a routine of the window: it loads while still inactive.
    Core::Juggler::InvokeAfterWaitFrame(
        Core::Callback<void()>(this,
                               [this, firstVisible] {
                                   if (firstVisible)
                                       ScrollRangesToCurrent(
                                           firstVisible->GetNode().GetComponent<Stage::RectTransform>());
                               }),
        1);
}

void QuestWindow::ScrollRangesToCurrent(Core::Ref<Stage::RectTransform> firstVisible) {
    if (!_rangesScroll || !firstVisible) return;
    auto content = _rangesScroll->Content();
    auto viewport = _rangesScroll->Viewport();
    if (!content || !viewport) return;
    const float contentWidth = content->Size().x;
    const float viewportWidth = viewport->Size().x;
    // A strip that fits into the viewport has nothing to scroll and stays where it is.
    if (contentWidth <= viewportWidth) return;
    // The content's position seen from the viewport, so that a content anchored anywhere moves alike.
    const float contentInViewport = viewport->GetNode().InverseTransformPoint(content->GetNode().Position()).x;
    const float leftPadding = _rangesLayout ? _rangesLayout->Padding().x : 0.0f;
    // The element's left edge within the content, whose pivot is its left edge.
    const float elementX = firstVisible->GetNode().LocalPosition().x - firstVisible->Size().x * firstVisible->Pivot().x;
    // Limited so that the strip does not run past its end. With a content of 1000, a viewport of
    // 400, an element at 700 and a padding of 20, the wanted shift is 680 but 600 is used.
    const float shift = std::min(elementX - leftPadding, contentWidth - viewportWidth);
    glm::vec2 position = content->AnchoredPosition();
    // Subtracting the present place in the viewport first cancels any earlier scrolling. At an
    // anchored x of -50, seen at -50 from the viewport, a shift of 600 gives -50 + 50 - 600 =
    // -600, the same as from an unscrolled start.
    position.x = position.x - contentInViewport - shift;
    content->SetAnchoredPosition(position);
}

void QuestWindow::LoadPrize(std::optional<int> completedRangeId) {
    auto chapter = _controller ? _controller->CurrentChapter() : nullptr;
    auto current = _controller ? _controller->CurrentRange() : nullptr;
    // A completion waiting to be shown takes precedence: with range 4 completed and 5 current, 4
    // is passed; with nothing to show, 5 is. Without either, no range is named.
    const std::optional<int> leftOut = completedRangeId ? completedRangeId
                                       : current        ? std::optional<int>(current->id)
                                                        : std::nullopt;
    ShowProgress(ChapterView().GetCompletedQuestsPart(leftOut));
    // Removed before the drops are looked at, so a chapter without a prize ends up with no handler
    // and a repeated load does not toggle the bubble twice per click.
    if (_prizeButton) _prizeButton->RemoveClickListener(this, &QuestWindow::OnPrizeClick);
    const auto drops = chapter ? chapter->GetDrops() : std::nullopt;
    if (drops) {
        if (_prizeBubble) _prizeBubble->Setup(&*drops, Locale().quest.prizeTitle, std::nullopt, false);
        if (_prizeButton) _prizeButton->AddClickListener(this, &QuestWindow::OnPrizeClick);
        return;
    }
    // The message says that the chapter with this id has no drop set. A missing chapter is not
    // logged, but the bubble is closed in both cases.
    if (chapter) Core::Debug::LogError(Core::Format("В главе с id {0} не указан дроп", chapter->id));
    if (_prizeBubble) _prizeBubble->ToggleState(false);
}

void QuestWindow::ShowProgress(float part) {
    if (_progressBar) {
        // The bounds are set first because the part is a fraction from 0 to 1.
        _progressBar->Load(0.0f, 1.0f);
        _progressBar->UpdateValue(part);
    }
    if (_percentLabel) _percentLabel->SetText(QuestChapterView::ProgressLabel(part));
}

void QuestWindow::OnPrizeClick(Core::Ref<BaseButton>) {
    if (_prizeBubble) _prizeBubble->ToggleState();
}

void QuestWindow::LoadAdvItem() {
    if (!_advItem) return;
    auto player = Player::Instance();
    auto ads = player ? player->Ads() : Core::Ref<GameAdsController>();
    if (!ads || !ads->CanShowAdsNow(EAdsPlace::Quest_window, true)) {
        _advItem->GetNode().SetActive(false);
        return;
    }
    // Kept in a member because the same drops are shown in the offer, passed to the advert and
    // finally granted by the reward overlay. A place without drops gets an empty set.
    _advDrop = GameAdsController::GetDrops(EAdsPlace::Quest_window).value_or(Drops());
    _advItem->Load(_advDrop);
    _advItem->GetNode().SetActive(true);
    GameAnalyticsController::LogAdsEvent(kAdsAnalyticsPlace, EAdType::Rewarded, EAdStatus::Available);
}

void QuestWindow::OnAdsWatchClick(Core::Ref<BaseButton>) {
    if (!Core::InternetChecker::IsConnectionAvailable()) {
        GameWindowManager::OpenInternetAlertWindow({}, false);
        return;
    }
    auto player = Player::Instance();
    auto ads = player ? player->Ads() : Core::Ref<GameAdsController>();
    // Asked again although LoadAdvItem already did, since the advert may have become unavailable
    // while the window stood open.
    if (!ads || !ads->CanShowAdsNow(EAdsPlace::Quest_window, true)) {
        GameWindowManager::OpenNoAdsWindow(EAdsPlace::Quest_window, "", false, {});
        return;
    }
    // Input is locked and the handlers are taken off before the advert starts, so that no row can
    // be started under it. OnCompletedShowAd reverses both.
    LockInteraction();
    DetachListeners();
    ads->ShowAd(EAdsPlace::Quest_window, &_advDrop,
                GameAdsController::ShowAdCallback(this, &QuestWindow::OnCompletedShowAd));
}

void QuestWindow::OnCompletedShowAd(ShowAdResult result) {
    // Only these three results end the advert. Any other status leaves the window locked and waits
    // for a further call.
    if (result.Status != EAdStatus::Failed && result.Status != EAdStatus::Skipped &&
        result.Status != EAdStatus::Watched)
        return;
    AllowInteraction();
    AttachListeners();
    // The offer goes away after a failed or skipped advert too, while the reward below needs a
    // watched one.
    if (_advItem) _advItem->GetNode().SetActive(false);
    if (result.Status != EAdStatus::Watched) return;
    if (auto hud = GameUIController::Instance())
        hud->ShowRewardOverlay(_advDrop, {}, DropManagement::All, "", true, true, false);
}

// Adds rows for the quests of the current range that are not complete and whose requirements all
// are. It does not remove existing rows; that is up to the caller. Without a current range it
// returns early and onDone is not called.
void QuestWindow::LoadQuests(const std::string& origin, std::function<void()> onDone) {
    Core::Syslog::LogInfo("QuestWindow:LoadQuestsList (from:" + origin + ")");
    auto range = _controller ? _controller->CurrentRange() : nullptr;
    if (!range) return;
    auto library = QuestLibrary::Instance();
    for (const auto& entry : range->Quests()) {
        if (_controller->IsQuestComplete(entry.questId)) continue;
        bool ready = true;
        // One open requirement is enough to hold a quest back: if it needs 3 and 5 and only 3 is
        // complete, it gets no row. A quest without requirements is ready at once.
        for (int required : entry.requirements) ready = ready && _controller->IsQuestComplete(required);
        if (!ready) continue;
        auto quest = library ? library->GetItem(entry.questId) : nullptr;
        if (quest) AddQuestItem(quest);
    }
    if (_questsGrid) Stage::LayoutRebuilder::MarkForRebuild(_questsGrid->GetNode());
    // Waits a frame, so that onDone meets rows that have been laid out.
    Core::Juggler::InvokeAfterWaitFrame(Core::Callback<void()>(this,
                                                               [done = std::move(onDone)] {
                                                                   if (done) done();
                                                               }),
                                        1);
}

void QuestWindow::AddQuestItem(const Core::Shared<QuestLibItem>& quest) {
    if (!_questTemplate || !_questsGrid) return;
    auto node = _questTemplate->Clone(Core::Ref<Stage::Node>(&_questsGrid->GetNode()));
    node->SetName("quest_" + std::to_string(quest->id));
    node->SetActive(true);
    auto row = node->GetComponent<QuestItem>();
    if (!row) return;
    row->Load(quest);
    Core::Syslog::LogInfo("QuestWindow: add item click listener (1) (item=" + row->DbgString() + ")");
    // Hooked up here so that a row works as soon as it is added. AttachListeners removes this
    // handler before adding its own, so the click is not reported twice.
    row->OnButtonClick.Add(this, &QuestWindow::OnItemClick);
    _quests.push_back(row);
    // The sprite may arrive after the row was destroyed, so the callback holds a reference to the
    // row and tests it first.
    quest->LoadSprite(
        Core::Callback<void(Core::Shared<Stage::Sprite>)>(this, [row](Core::Shared<Stage::Sprite> sprite) {
            if (row && sprite) row->SetIcon(sprite);
        }));
}

Core::Ref<QuestItem> QuestWindow::FindQuestItem(int questId) const {
    for (const auto& row : _quests)
        if (row && row->CurrentQuest() && row->CurrentQuest()->id == questId) return row;
    return {};
}

// May run several times in a row, as it does after an advert or a reload: each of the window's own
// handlers is removed before it is added.
void QuestWindow::AttachListeners() {
    Window::AttachListeners();
    for (const auto& row : _quests) {
        if (!row) continue;
        Core::Syslog::LogInfo("QuestWindow: rem item click listener (2) (item=" + row->DbgString() + ")");
        row->OnButtonClick.Remove(this, &QuestWindow::OnItemClick);
        Core::Syslog::LogInfo("QuestWindow: add item click listener (2) (item=" + row->DbgString() + ")");
        row->OnButtonClick.Add(this, &QuestWindow::OnItemClick);
    }
    if (_softCurrencyPanel) {
        _softCurrencyPanel->RemoveClickListener(this, &QuestWindow::OnSoftPanelClick);
        _softCurrencyPanel->AddClickListener(this, &QuestWindow::OnSoftPanelClick);
    }
    if (_advItem && _advItem->WatchBtn()) {
        _advItem->WatchBtn()->RemoveClickListener(this, &QuestWindow::OnAdsWatchClick);
        _advItem->WatchBtn()->AddClickListener(this, &QuestWindow::OnAdsWatchClick);
    }
}

// Needs the rows to be alive, so it must run before they are destroyed. Close and ClearOnDestroy
// both call it, so it often finds nothing left to remove.
void QuestWindow::DetachListeners() {
    for (const auto& row : _quests) {
        if (!row) continue;
        Core::Syslog::LogInfo("QuestWindow: rem item click listener (1) (item=" + row->DbgString() + ")");
        row->OnButtonClick.Remove(this, &QuestWindow::OnItemClick);
    }
    if (_softCurrencyPanel) _softCurrencyPanel->RemoveClickListener(this, &QuestWindow::OnSoftPanelClick);
    if (_advItem && _advItem->WatchBtn())
        _advItem->WatchBtn()->RemoveClickListener(this, &QuestWindow::OnAdsWatchClick);
    Window::DetachListeners();
}

void QuestWindow::OnSoftPanelClick() {
    if (auto hud = GameUIController::Instance()) hud->ShowMetaTutorialOverlay(true, "QuestWindow:OnSoftPanelClick");
}

void QuestWindow::PrepareContent() {
    AllowInteraction();
    // The base attaches the listeners first: attached here too, the close button would close twice.
    Window::PrepareContent();
}

void QuestWindow::ReloadContent() {
    // Here the window attaches the listeners itself, whereas PrepareContent leaves that to the
    // base.
    AttachListeners();
    AllowInteraction();
    Window::ReloadContent();
}

void QuestWindow::AnimateShow(Core::Callback<void()> onDone) {
    // While a completion waits to be animated the rows start out transparent, so that the new
    // range's quests are not seen before their turn.
    if (CompletedRangeToShow() && _questsGroup) _questsGroup->SetAlpha(0.0f);
    LockInteraction();
    if (_softCurrencyPanel) _softCurrencyPanel->Show();
    // The caller's onDone is passed through TryAnimateNewRange, so the show counts as finished
    // only after that step, not after the base animation. Input is already allowed again when the
    // step begins.
    Window::AnimateShow(Core::Callback<void()>(this, [this, onDone]() mutable {
        AllowInteraction();
        TryAnimateNewRange([onDone]() mutable {
            if (onDone) onDone();
        });
    }));
}

void QuestWindow::AnimateHide(Core::Callback<void()> onDone) {
    // The currency panel stays up during the base hide and is hidden before the caller hears that
    // the hide is over.
    Window::AnimateHide(Core::Callback<void()>(this, [this, onDone]() mutable {
        if (_softCurrencyPanel) _softCurrencyPanel->Hide();
        if (onDone) onDone();
    }));
}

void QuestWindow::OnCloseTriggered() {
    if (auto npcs = NpcsManager::Instance()) npcs->ShowAll({});
    Window::OnCloseTriggered();
}

void QuestWindow::Close() {
    // Load sets the flag and the first close clears it, so a second close without a Load between
    // them is logged. It is not stopped; the steps below still run.
    if (!_openedDebugFlag) Core::Debug::LogError("Trying to close QuestWindow multiple times!");
    _openedDebugFlag = false;
    DetachListeners();
    // The close callback belongs to one showing: a second close of it does not run it again.
    if (auto onClose = std::exchange(_onClose, {})) onClose();
    Window::Close();
    // Comes after the base close, so the process of the last quest starts once this window has
    // been told to close.
    if (auto player = Player::Instance()) player->ExecuteLastQuestProcess();
}

void QuestWindow::ClearOnDestroy(bool restart) {
    // The exchange makes the flag protect a single disposal: the first one after a Load during the
    // hide keeps the instance, rows and markers, and the next one clears them. A restart clears
    // them regardless.
    const bool loadedAgain = std::exchange(_loadedWhileClosing, false) && !restart;
    // Another window may have become the current one since, and its reference must not be wiped by
    // this disposal.
    if (!loadedAgain && _currentInstance.Get() == this) _currentInstance = {};
    DetachListeners();
    Window::ClearOnDestroy(restart);
    // Only a restart disposes of the panel, as the window is otherwise reused. The test stands
    // after the base cleanup, which leaves room for the panel being gone already.
    if (restart && _softCurrencyPanel && !_softCurrencyPanel->IsDisposed()) _softCurrencyPanel->Dispose();
    if (!loadedAgain) ClearContent();
}

// Animations and the running process are stopped before the nodes they may still work on are
// destroyed. It copes with a window that was never filled, so Load can call it at the first
// opening too.
void QuestWindow::ClearContent() {
    _sequence.Kill();
    _startSequence.Kill();
    if (_process) _process->KillIfIncomplete();
    _process = nullptr;
    if (_prizeButton) _prizeButton->RemoveListenersOf(this);
    if (_prizeBubble) _prizeBubble->Clear();
    for (auto& marker : _ranges)
        if (marker) marker->GetNode().Destroy();
    _ranges.clear();
    DestroyRows();
}

// Leaves the markers, the prize and the running animations alone. References to rows that are
// already gone are skipped.
void QuestWindow::DestroyRows() {
    for (auto& row : _quests)
        if (row) row->GetNode().Destroy();
    _quests.clear();
}

// The lock is not counted: a single UnlockScroll ends any number of calls.
void QuestWindow::LockScroll() {
    for (const auto& scroll : {_rangesScroll, _questsScroll})
        if (scroll) scroll->SetEnabled(false);
}

void QuestWindow::UnlockScroll() {
    for (const auto& scroll : {_rangesScroll, _questsScroll})
        if (scroll) scroll->SetEnabled(true);
}

// Only the transparency changes. Hidden rows keep their places in the grid and their click
// handlers.
void QuestWindow::SetQuestsVisible(bool visible) {
    if (_questsGroup) _questsGroup->SetAlpha(visible ? 1.0f : 0.0f);
}

}  // namespace Quorlin::Game
