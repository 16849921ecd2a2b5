#pragma once

#include <deque>
#include <vector>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Ref.h"
#include "events/timed/MysteryCaseEventController.h"
#include "events/timed/ui/mysterycase/MysteryCaseStepItem.h"
#include "stage/tween/Tween.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class CanvasGroup;
class Image;
class Node;
class ScrollRect;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

using Core::Ref;
using Core::Shared;

class BaseButton;
class DropItem;
class DummyButton;
class MarketLibItem;
class MysteryCaseBoxItem;
class MysteryCaseStepItem;
class SimpleTextButton;
class UIDrop;
struct UIDropData;

/// The mystery case's main window: the start screen with the rules, the grand prize and the
/// timers, and the game screen with the ladder of steps, four boxes to pick from and the row of
/// rewards collected so far. The event's controller decides each level; the window stages it and
/// opens the side windows (empty box, quit) and the help overlay.
class MysteryCaseWindow : public Window {
    STAGE_COMPONENT(MysteryCaseWindow)

public:
    using MainWindowState = MysteryCaseWindowState;

    static constexpr std::size_t BoxCount = 4;
    static constexpr std::size_t StepCount = 6;
    static constexpr std::size_t SlotCount = 7;
    /// Drop views the row shows without scrolling.
    static constexpr int VisibleDrops = 4;
    /// The time unit of the reveal and the ladder, and that of the start animation.
    static constexpr float dur = 0.015f;
    static constexpr float StartUnit = 0.025f;
    static constexpr float LoadDimAlpha = 0.927f;
    static constexpr float DefaultDimAlpha = 0.7f;

    /// The window last loaded; for the guided steps.
    static inline Ref<MysteryCaseWindow> CurrentInstance;
    bool IsReadyForInteraction = false;
    Core::Event<> ReadyForInteractionEvent;

    MysteryCaseWindow();

    /// Sets the window up on a screen; also called while open to switch screens.
    void Load(MainWindowState windowState, Core::Callback<void()> onClose);

    MainWindowState CurrentWindowState() const { return _currentWindowState; }
    const std::vector<Ref<MysteryCaseBoxItem>>& Boxes() const { return _boxes; }
    Ref<Stage::Image> TutorialMask() const { return _tutorialMask; }
    const std::vector<Ref<UIDrop>>& DropViews() const { return _drops; }

    void Close() override;
    void OnCloseTriggered() override;
    void Bind(Core::Fields& fields) override;
    void OnUpdate() override;

protected:
    void ReloadContent() override;
    void AttachListeners() override;
    void DetachListeners() override;

private:
    // Screens, texts, timers and the drop row (MysteryCaseWindow.cpp).
    void SetTexts();
    void SetStartButton();
    void SetDrops();
    void FillDrops(const std::vector<UIDropData>& rows);
    void ClearDrops();
    Ref<UIDrop> MakeDropView(const UIDropData& data);
    void SetTimers();
    void RefreshTimers();
    void OnLeftArrClick(Ref<BaseButton> button);
    void OnRightArrClick(Ref<BaseButton> button);
    void OnArrClick(int direction);
    float GetDropItemPos(std::size_t index) const;
    void AddDropToPanel(Core::Callback<void(Ref<UIDrop>)> onDone);
    void OnFreePlayClick(Ref<BaseButton> button);
    void OnPlayClick(Ref<BaseButton> button);
    void LogAttempt(const char* status, int hardAmount);
    void OnInfoBtnClick(Ref<BaseButton> button);
    void OnTakeDropClick(Ref<BaseButton> button);
    void OnQuitWindowClose(bool onDropGetted);
    void OnBadBoxWindowClose(bool onContinue);
    void Leave();
    void OnTimerExpired();
    void OnReceivedFreeAttempt();
    void SetDimAlpha(float alpha);
    bool ChecksLayout() const;

    // The start animation (MysteryCaseWindowStart.cpp).
    void PlayOpenGameState(bool fromFree);
    void InsertBoxAppearance(std::size_t index, float at);
    void SetScales();

    // The boxes: pick, reveal and end of a level (MysteryCaseWindowBoxes.cpp).
    void SetBoxes();
    void PrepareRestLevelDebugRewards();
    void LoadBoxes();
    void OnBoxClick(Ref<MysteryCaseBoxItem> picked);
    void SetBoxesContent(const Ref<MysteryCaseBoxItem>& picked);
    Shared<DropItem> NextRestReward();
    void PlayBoxOpen(const Ref<MysteryCaseBoxItem>& picked);
    void FinishLevel(const Ref<MysteryCaseBoxItem>& picked);
    void FlyReward(const Ref<UIDrop>& target);
    void InsertBoxChange(std::size_t index, float at);
    void CloseLevel();
    void NewSequence(bool completeRunning);

    // The ladder (MysteryCaseWindowSteps.cpp).
    void SetProgress();
    MysteryCaseStepItem::Ladder LadderNow() const;
    void InsertStepsAnimation(float at);
    void RecycleFirstStep();
    Ref<MysteryCaseStepItem> StepNumbered(int level) const;

    // Template fields.
    Ref<DummyButton> _infoBtn;
    Ref<Stage::Text> _bigPrizeLabel;
    Ref<Stage::Text> _bigPrizeCrystallsCount;
    Ref<Stage::Text> _bigPrizeStepLabel;
    std::vector<Ref<Stage::Node>> _stepsPositions;
    std::vector<Ref<MysteryCaseStepItem>> _stepItems;
    Ref<Stage::Node> _startContent;
    Ref<Stage::Text> _firstDescription, _secondDescription, _thirdDescription;
    Ref<Stage::Node> _openedBox, _badBox;
    Ref<SimpleTextButton> _freePlayBtn, _playBtn;
    Ref<Stage::Node> _freePlayBtnContent, _playBtnContent;
    Ref<Stage::Node> _gameContent;
    std::vector<Ref<MysteryCaseBoxItem>> _boxes;
    Ref<DummyButton> _leftArrowBtn, _rightArrowBtn;
    Ref<SimpleTextButton> _takeDropBtn;
    Ref<UIDrop> _dropItem;
    Ref<Stage::ScrollRect> _scrollRect;
    Ref<Stage::Node> _layout;
    Ref<Stage::Node> _takeDropBtnContent;
    Ref<Stage::CanvasGroup> _dropCanvasGroup;
    Ref<Stage::Node> _eventTimer;
    Ref<Stage::Text> _eventTimerLabel;
    Ref<Stage::Node> _freeTimer;
    Ref<Stage::Text> _freeTimerLabel;
    Ref<Stage::Text> _freeAttempTimerDescriptionLabel;
    Ref<Stage::Image> _tutorialMask;

    // Run-time state.
    bool _isLockState = false;
    Ref<MysteryCaseEventController> _controller;
    Shared<MarketLibItem> _restartMarketLib;
    Core::Callback<void()> _onClose;
    std::vector<Ref<UIDrop>> _drops;
    Stage::Sequence _sequence;
    MainWindowState _currentWindowState = MainWindowState::StartWindow;
    std::deque<Shared<DropItem>> _restLevelRewards;
    Ref<UIDrop> _receivedReward;
    /// The same steps as `_stepItems`, in ladder order; the ladder animation rotates it.
    std::vector<Ref<MysteryCaseStepItem>> _stepItemsList;
    float _scrollStep = 0.0f;
    bool _afterQuitWindow = false;
    /// Bumped by every SetDrops: picture loads answering an earlier fill are dropped.
    int _dropsFill = 0;
    /// The copy of the won reward on its way to the row.
    Ref<Stage::Node> _flyingCopy;
    bool _warnedShortRewards = false;
};

}  // namespace Quorlin::Game
