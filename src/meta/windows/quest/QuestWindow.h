#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "library/rewards/Drops.h"
#include "stage/tween/Tween.h"
#include "ui/windows/Window.h"

namespace Quorlin::Core {
class Process;
}
namespace Quorlin::Stage {
class Button;
class CanvasGroup;
class GridLayoutGroup;
class HorizontalLayoutGroup;
class Image;
class Node;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class FlyAnimationHelper;
class PrizeBubble;
class Progressbar;
class QuestAdsWindowItem;
class QuestChapterView;
class QuestController;
class QuestItem;
class QuestLibItem;
class RangeItem;
class SoftCurrencyPanel;
struct ShowAdResult;

/// The centre of the meta game: the current chapter's title and picture, its quest ranges as a
/// strip of markers, the chapter prize over a bar of the quests already counted, an advert offer,
/// and one row for every quest of the current range that can be started now. A row pays its
/// quest and either completes it here or hands it to the location or a dressing screen. The
/// window object is made once per loading run and reused, so a range completed by the last
/// started quest is still animated at the next opening.
class QuestWindow : public Window {
    STAGE_COMPONENT(QuestWindow)

public:
    static constexpr float CoinFlightTime = 0.7f;
    static constexpr float CoinFlightDelay = 0.07f;
    /// How often a running test machine's ready notice looks again whether a tutorial step's
    /// graphics still come in over the window.
    static constexpr float TestMachineWaitStep = 0.1f;

    /// The window that was loaded last; none once it has been cleared.
    static Core::Ref<QuestWindow> CurrentInstance() { return _currentInstance; }
    /// Raised by Load right after CurrentInstance is set.
    static Core::Event<>& CurrentInstanceAssignedEvent();

    QuestWindow();

    /// Fills the window; `onClose` runs once per showing, when it closes.
    void Load(Core::Callback<void()> onClose);
    /// The first row showing that quest.
    Core::Ref<QuestItem> FindQuestItem(int questId) const;
    const std::vector<Core::Ref<QuestItem>>& Quests() const { return _quests; }
    const std::vector<Core::Ref<RangeItem>>& Ranges() const { return _ranges; }
    std::optional<int> CompletedRangeId() const { return _completedRangeId; }

    bool IsReadyForInteraction() const { return _isReadyForInteraction; }
    Core::Event<> ReadyForInteractionEvent;

    void Close() override;
    void OnCloseTriggered() override;
    void LockScroll();
    void UnlockScroll();
    void SetQuestsVisible(bool visible);

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    /// A screen that turns while the window is open lays the window out anew.
    void OnUpdate() override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void PrepareContent() override;
    void ReloadContent() override;
    void AnimateShow(Core::Callback<void()> onDone) override;
    void AnimateHide(Core::Callback<void()> onDone) override;
    void ClearOnDestroy(bool restart) override;

private:
    QuestChapterView ChapterView() const;
    /// The range completion that this opening shows: `_completedRangeId` once its range is done.
    std::optional<int> CompletedRangeToShow() const;
    void OnOpenedHandler(Core::Ref<BaseWindow> window);
    /// Tells a running test machine that a row may be pressed, once no tutorial step is coming
    /// in or going out over the window (a step that points at a row counts the press only
    /// while it tracks its action).
    void TellTestMachineReady();
    void SetOrientationContent();
    void LoadChapter();
    void LoadRanges(std::optional<int> completedRangeId);
    void ScrollRangesToCurrent(Core::Ref<Stage::RectTransform> firstVisible);
    void LoadPrize(std::optional<int> completedRangeId);
    void ShowProgress(float part);
    void LoadAdvItem();
    void LoadQuests(const std::string& origin, std::function<void()> onDone);
    void AddQuestItem(const Core::Shared<QuestLibItem>& quest);
    /// Kills the animations and destroys the markers, rows and prize handlers of an opening.
    void ClearContent();
    void DestroyRows();
    void OnPrizeClick(Core::Ref<BaseButton> button);
    void OnSoftPanelClick();
    void OnAdsWatchClick(Core::Ref<BaseButton> button);
    void OnCompletedShowAd(ShowAdResult result);
    void OnItemClick(Core::Shared<QuestLibItem> quest);
    bool CheckNeedUpdateBundlesForQuest(const QuestLibItem& quest) const;
    /// Complete, or paid and under way: starting it again would pay it twice.
    bool IsAlreadyPaid(const QuestLibItem& quest) const;
    void StartQuest(const Core::Shared<QuestLibItem>& quest);
    /// The coins fly to the row's price and the row plays its start, then the quest goes on.
    void AnimateStartQuest(const Core::Ref<QuestItem>& row, const Core::Shared<QuestLibItem>& quest);
    void SetCompletedItem(const Core::Shared<QuestLibItem>& quest);
    void StartQuestLogic(const Core::Shared<QuestLibItem>& quest, bool lastInChapter);
    void OnQuestComplete(int transactionId);
    void LiveReload();
    void TryAnimateNewRange(std::function<void()> onDone);
    Stage::Sequence AnimateQuestsFlight();
    Stage::Sequence AnimatePrize(float from, float to);

    static inline Core::Ref<QuestWindow> _currentInstance;

    // Template values, one set per orientation.
    float _verticalContentOffset = 0;
    float _horizontalContentOffset = 0;
    int _verticalLeftPadding = 0;
    int _horizontalLeftPadding = 0;
    float _verticalQuestScale = 1;
    float _horizontalQuestScale = 1;
    float _verticalXSpacing = 0;
    float _horizontalXSpacing = 0;
    Core::Ref<Stage::Node> _verticalRings;
    Core::Ref<Stage::Node> _horizontalRings;

    Core::Ref<Stage::Node> _rangeTemplate;
    Core::Ref<Stage::HorizontalLayoutGroup> _rangesLayout;
    Core::Ref<Stage::ScrollRect> _rangesScroll;
    Core::Ref<Progressbar> _progressBar;
    Core::Ref<Stage::Text> _percentLabel;
    Core::Ref<BaseButton> _prizeButton;
    Core::Ref<PrizeBubble> _prizeBubble;
    Core::Ref<Stage::Node> _prizeEffect;
    Core::Ref<Stage::Node> _questTemplate;
    Core::Ref<Stage::GridLayoutGroup> _questsGrid;
    Core::Ref<Stage::ScrollRect> _questsScroll;
    Core::Ref<Stage::CanvasGroup> _questsGroup;
    Core::Ref<Stage::Image> _chapterImage;
    Core::Ref<Stage::RectTransform> _mainContent;
    Core::Ref<SoftCurrencyPanel> _softCurrencyPanel;
    Core::Ref<FlyAnimationHelper> _flyAnimationHelper;
    Core::Ref<QuestAdsWindowItem> _advItem;

    bool _layoutVertical = true;
    bool _isReadyForInteraction = false;
    Core::Ref<QuestController> _controller;
    Core::Callback<void()> _onClose;
    std::vector<Core::Ref<QuestItem>> _quests;
    std::vector<Core::Ref<RangeItem>> _ranges;
    std::optional<int> _completedRangeId;
    bool _loadedWhileClosing = false;  ///< `Load` ran during the hide; the disposal after it keeps it
    bool _openedDebugFlag = false;
    int _lastStartedQuestDebug = 0;
    Drops _advDrop;
    Stage::Sequence _sequence;
    Stage::Sequence _startSequence;
    Stage::Tween _testMachineWait;
    Core::Shared<Core::Process> _process;
};

}  // namespace Quorlin::Game
