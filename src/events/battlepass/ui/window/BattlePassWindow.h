#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "events/battlepass/ui/items/BattlePassDropItem.h"
#include "location/characters/NpcsStorage.h"
#include "player/save/events/BattlePassSaveData.h"
#include "stage/tween/Tween.h"
#include "ui/windows/Window.h"

namespace Quorlin::Core {
class Process;
}
namespace Quorlin::Stage {
class Animator;
class CanvasGroup;
class ContentSizeFitter;
class HorizontalLayoutGroup;
class Image;
class Node;
struct PointerEventData;
class RawImage;
struct Rect;
class ScrollRect;
class Text;
class VerticalLayoutGroup;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;
class BattlePass;
class BattlePassDropItemsGroup;
class BattlePassWindowHelpPanel;
class BigPrizeBPItem;
class BundleLibItem;
class ClickDragHandler;
class DecorSkinLibItem;
class NpcRotator;
class NpcSkinLibItem;
class ProgressBar;
class RenderHandler;
class SceneCharacter;
class BorrowedCharacter;
class SimpleTextButton;
struct PreviewDecors;
struct PurchasingResult;

/// The main window of a battle pass: the stages as a scrolling list of free and paid rewards
/// split by a lock line, the ticket bar, the big prize, a story character over a panel that
/// folds away, the season countdown and a bottom bar to buy the gold pass or take the big prize.
/// One class over five source files: this one (loading, showing, closing, the bar and buttons),
/// List (rows and scrolling), Unlock (the new-stage sequence), Character (the character and the
/// folding panel) and Hooks (what the reward items call back).
class BattlePassWindow : public Window, public IHandlingNpcOwner {
    STAGE_COMPONENT(BattlePassWindow)

public:
    static constexpr float CharacterScale = 600;
    static constexpr float CharacterCollapseScale = 650;
    static inline const glm::vec3 CharacterRotation{0, -12, 0};
    static inline const glm::vec3 CharacterCollapseRotation{0, 0, 0};
    /// The margin above a row scrolled to, and above which a help bubble stands below its item.
    static constexpr float TopMargin = 88;
    static constexpr float ScrollSeconds = 0.4f;
    static constexpr float TransitionSeconds = 0.2f;
    static constexpr float BottomInsetWithoutBigPrize = 100;
    static constexpr float BigPrizeTopInsetAllReached = -50;
    static constexpr float FlickSpeed = 0.3f;
    static constexpr float FlickWindowSeconds = 0.08f;
    static constexpr float RotatorSpeed = 0.22f;
    /// The handle turns over between these two moments of a transition.
    static constexpr float HandleTurnStart = 0.06f;
    static constexpr float HandleTurnSeconds = 0.08f;

    /// The pass window being shown.
    static Core::Ref<BattlePassWindow> CurrentInstance;
    bool IsReadyForInteraction() const { return _isReadyForInteraction; }
    Core::Event<> ReadyForInteractionEvent;

    BattlePassWindow();

    void Load(const std::string& battlePassPlaceTag, Core::Ref<BattlePass> controller, Core::Callback<void()> onClose,
              const std::string& openedFromTag);

    std::int32_t CurrentStage() const;
    bool IsClosedOrClosing() const;
    Core::Ref<Stage::Image> GoldLineMask() const { return _goldLineMask; }
    Core::Ref<Stage::Image> ActivateBPButtonMask() const { return _activateBPButtonMask; }
    Core::Ref<SimpleTextButton> ActivationBpButton() const { return _activationBpButton; }
    const Core::Ref<BattlePass>& Pass() const { return _controller; }
    const std::vector<Core::Ref<BattlePassDropItemsGroup>>& Groups() const { return _dropItemsGroups; }
    bool IsExpanded() const { return _isExpanded; }
    bool IsFinished() const { return _isFinished; }

    // Countdown, locks, purchase (BattlePassWindow.cpp).
    /// Whether the season shows as ended: its time is up and the pass is over. Before the first
    /// server time a running pass knows no time left, and is not ended for that.
    static bool SeasonEnded(std::int32_t timeLeft, Save::BattlePassState state);
    void UpdateTimer(std::int32_t timeOfAction);
    void Lock();
    void Unlock();
    void LockWin();
    void UnlockWin();
    void ShowGoldTicketWindow(Core::Ref<BaseButton> button);
    void SetGoToBigPrizeButtonLockState(bool locked);
    void LogBattlePassHintEvent(const std::string& type);
    void OnCompleted_PurchaseProcess(const PurchasingResult* result);

    // The list (BattlePassWindowList.cpp).
    /// The list position that puts a row's top `TopMargin` below the view's top: 1 at the top,
    /// 0 at the bottom. A list shorter than its view stays at the top.
    static float ScrollPositionFor(float rowY, float rowHeight, float contentHeight, float viewHeight);
    /// Whether a row overlaps an area; rows that only share an edge with it do not.
    static bool Overlaps(const Stage::Rect& area, const Stage::Rect& row);
    float GetDropItemPos(std::int32_t index) const;
    std::int32_t GetFirstUnTakenItemsGroupIndex() const;
    void SetItemsState();

    // The folding panel and the character (BattlePassWindowCharacter.cpp).
    /// How far a drag has come towards the other state, 0..1, from world heights.
    static float DragRatio(float pointerY, float collapsedY, float expandedY, bool expanded);
    /// Ratio per second between two drag events; 0 when no time passed.
    static float DragSpeed(float ratio, float lastRatio, std::int64_t nowMs, std::int64_t lastMs);
    /// Whether a released drag goes on to the other state.
    static bool DragFinishes(float speed, float ratio);
    /// The handle's turn about z at `seconds` into a transition: it stays, then turns over with
    /// the default ease, then rests.
    static float HandleTurnAt(float seconds, bool toExpanded);
    void PerformStateTransition(bool toExpanded, std::optional<float> startFromRatio, bool andPlay,
                                Core::Callback<void()> onDone);
    void MoveContent(Core::Callback<void()> onDone);
    void OnNpcTaken(int npcId) override;
    void OnNpcReturned(int npcId) override;
    std::string NpcOwnerName() const override { return "BattlePassWindow"; }

    // What the reward items call (BattlePassWindowHooks.cpp).
    void ShowGroupDropInfo(Core::Ref<BattlePassDropItem> item);
    void ShowTextBubble(Core::Ref<BattlePassDropItem> item);
    bool IsTopItemPos(const BattlePassDropItem& item) const;
    void OnDecorItemClick(const std::vector<Core::Shared<DecorSkinLibItem>>& skins,
                          BattlePassDropItem::BPDropState state);
    void OnDecorsBtnClick(Core::Ref<BaseButton> button);
    void OnDecorSkinGet(Core::Shared<DecorSkinLibItem> decorSkin);
    void OnNpcSkinGet(Core::Shared<NpcSkinLibItem> npcSkin);
    static void LoadDecorBundles(const std::vector<Core::Shared<DecorSkinLibItem>>& skins,
                                 Core::Callback<void(bool)> onDone);
    static Core::Shared<Core::Process> PreloadSkinAssets(const std::vector<Core::Shared<BundleLibItem>>& bundles,
                                                         Core::Callback<void(Core::Shared<BundleLibItem>)> onError);
    static void DownloadAsset(const Core::Shared<BundleLibItem>& bundle,
                              Core::Callback<void(Core::Shared<BundleLibItem>)> onError, Core::Callback<void()> onDone);
    void ShowDecorPreview(const PreviewDecors& preview, BattlePassDropItem::BPDropState state);
    void ShowDecorDropGet(Core::Shared<DecorSkinLibItem> decorSkin);

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    /// The per-frame step while the window is active.
    void OnUpdate() override;

    void Close() override;
    void OnCloseTriggered() override;
    void Dispose(bool destroyObj) override;

protected:
    void PrepareContent() override;
    void ReloadContent() override;
    void AnimateShow(Core::Callback<void()> onDone) override;
    void AnimateHide(Core::Callback<void()> onDone) override;
    void ClearOnDestroy(bool restart) override;
    void AttachListeners() override;
    void DetachListeners() override;
    void OnCompleteShowing() override;

private:
    // BattlePassWindow.cpp
    void SetReady(bool ready);
    void OnOpeningStarted(Core::Ref<BaseWindow> window);
    void OnOpenedDone(Core::Ref<BaseWindow> window);
    void FillTexts();
    /// The big prize row, the list's bottom inset and the texts: every preparation's part.
    void FillContent();
    void SetButtonsLocked(bool locked);
    void SetBottomButton();
    void SetColors();
    void SetBg();
    void SetSkins();
    void OnInfoClick(Core::Ref<BaseButton> button);
    void OnTakeBigPrizeClick(Core::Ref<BaseButton> button);
    void OnGoToBigPrizeBtnClick(Core::Ref<BaseButton> button);
    void OnFingerDown();
    void OnWindowClosed(Core::Ref<BaseWindow> window);
    void LogOfferActivity(const std::string& place, const std::string& type, const std::string& status);
    void KillTweens();
    bool ActivationListened() const;
    /// Stretches the panel from its expanded mark down to the window's bottom.
    void FitPanel();
    void OnScreenChanged();
    /// Puts the panel where the turned or resized screen has its marks, once they have moved.
    Core::Routine PlaceForScreen();

    // BattlePassWindowList.cpp
    void TryCorrectGroups();
    void CreateItemsDrop(std::int32_t index);
    void CorrectLockButton();
    Core::Routine TryUpdateItemsOrdersDelayed();
    void PerFrameStep();
    Core::Routine MoveToFirstUnTakenItem();
    Core::Routine MoveToScrollNormalizePos(float pos);
    void StartListRoutine(Core::Routine routine);
    void RelayoutCompleted();
    void ForEachGroup(const std::function<void(BattlePassDropItemsGroup&)>& action) const;
    void SettleAllReached();

    // BattlePassWindowUnlock.cpp
    void StartUnlockSequence();
    Core::Routine MoveToLockButton(Core::Callback<void()> onDone);
    void UpdateProgressBar();
    void UpdateItemOrdersAnimated();
    Core::Routine UpdateItemOrdersAnimatedRoutine();
    void PlayUnlockAnimation();
    void FinishUnlock();
    void PlaceAnimatedLine();

    // BattlePassWindowCharacter.cpp
    void SetCharacterPosition(bool toExpanded);
    float PanelHeightAt(const Core::Ref<Stage::Node>& mark) const;
    void PlacePanel();
    void SetStateDependentContent(bool expanded);
    void StartCharacterLoading(bool preload, bool loadSkins);
    void CancelCharacterLoading();
    void ReleaseHandlers();
    void StartRender();
    void OnHandlePress(Stage::PointerEventData& data);
    void OnHandleDrag(Stage::PointerEventData& data);
    void OnHandleRelease();
    void OnCharacterTaken(Core::Ref<SceneCharacter> character);
    void FollowCharacterPoint();
    static std::int64_t NowMs();

    // BattlePassWindowHooks.cpp
    void PlaceBubble(const BattlePassDropItem& item, bool isTopPos);
    void KeepScrollPosition();

    // Scene references.
    Core::Ref<Stage::Text> _freeTabLabel;
    Core::Ref<Stage::Text> _goldTabLabel;
    Core::Ref<Stage::Node> _dropItemsGroupTemplate;
    Core::Ref<BaseButton> _infoButton;
    Core::Ref<BaseButton> _progressBarButton;
    Core::Ref<BaseButton> _lockButton;
    Core::Ref<ClickDragHandler> _collapseExpandBtn;
    Core::Ref<Stage::Node> _content;
    Core::Ref<Stage::Node> _characterExpandPoint;
    Core::Ref<Stage::Node> _characterCollapsePoint;
    Core::Ref<Stage::Node> _characterPoint;
    Core::Ref<Stage::RawImage> _characterProjection;
    Core::Ref<ClickDragHandler> _characterClickDragHandler;
    Core::Ref<Stage::Image> _fullBg;
    Core::Ref<Stage::Image> _decor;
    Core::Ref<Stage::Node> _expandContetnPos;
    Core::Ref<Stage::Node> _collapseContetnPos;
    Core::Ref<Stage::CanvasGroup> _borderLine;
    Core::Ref<Stage::Node> _borderLineAnim;
    Core::Ref<Stage::Animator> _borderLineIcoAnim;
    Core::Ref<Stage::Node> _borderAnimLeftLine;
    Core::Ref<Stage::Node> _borderAnimRightLine;
    Core::Ref<Stage::HorizontalLayoutGroup> _borderAnimLayout;
    Core::Ref<Stage::VerticalLayoutGroup> _contentLayout;
    Core::Ref<Stage::Node> _itemsClickRect;
    Core::Ref<BattlePassWindowHelpPanel> _helpPanel;
    Core::Ref<Stage::Node> _bg;
    Core::Ref<Stage::ScrollRect> _scrollRect;
    Core::Ref<Stage::Node> _completedPlace;
    Core::Ref<Stage::Node> _futurePlace;
    Core::Ref<BigPrizeBPItem> _bigPrizeItem;
    Core::Ref<ProgressBar> _progressBar;
    Core::Ref<Stage::Node> _generalTimer;
    Core::Ref<Stage::Text> _generalTimerLabel;
    Core::Ref<Stage::Node> _buttomButtonContent;
    Core::Ref<BaseButton> _goToBigPrizeBtn;
    Core::Ref<Stage::Text> _withoutBtnsLabel;
    Core::Ref<Stage::Node> _activateBPContent;
    Core::Ref<SimpleTextButton> _activationBpButton;
    Core::Ref<Stage::Text> _activateBpBottomButtonDescription;
    Core::Ref<Stage::Node> _takeBigPrizeContent;
    Core::Ref<SimpleTextButton> _takeBigPrizeButton;
    Core::Ref<Stage::Text> _takeBigPrizeBottomButtonDescription;
    Core::Ref<Stage::Image> _leftBg, _leftBgDecor, _rightBg, _rightBgDecor, _topBg, _progressBg;
    Core::Ref<Stage::Image> _lockLineBg, _lockBg, _collapseExpandBtnImage, _collapseExpandBtnArrowImage,
        _animatedBorderLock, _animatedBorderLeftLine, _animatedBorderRightLine;
    Core::Ref<Stage::Image> _freeDropsTitleBg;
    Core::Ref<Stage::Image> _bottomBg;
    Core::Ref<Stage::Node> _decorsPreview;
    Core::Ref<Stage::Image> _decorsImg;
    Core::Ref<BaseButton> _decorsBtn;
    Core::Ref<Stage::Image> _goldLineMask;
    Core::Ref<Stage::Image> _activateBPButtonMask;
    /// Canvas units of one character scale unit: the character stands outside the canvas.
    float _characterScaleUnit = 0.0012f;

    // Runtime state.
    bool _isReadyForInteraction = false;
    std::vector<std::function<void()>> _onUpdate;
    /// The story character, on a stand outside the canvas that follows `_characterPoint`.
    Core::Shared<BorrowedCharacter> _character;
    Core::Shared<NpcRotator> _npcRotator;
    Core::Ref<BaseWindow> _goldenTicketWindow;
    Core::Ref<BattlePass> _controller;
    std::vector<Core::Ref<BattlePassDropItemsGroup>> _dropItemsGroups;
    std::int32_t _lastShownTime = 0;
    Core::Callback<void()> _onClose;
    bool _isFinished = false;
    std::string _openedFromTag;
    bool _isUpdateGeneralTimer = true;
    bool _isExpanded = true;
    bool _listenersAttached = false;
    bool _activationListened = false;
    std::vector<int> _npcSkins;
    std::vector<Core::Shared<DecorSkinLibItem>> _decorSkins;
    float _scrollLastPos = -1;
    Stage::Sequence _sequence;
    Stage::Tween _scrollTween;
    bool _expandCollapseLocked = false;
    std::optional<float> _currentRatio;
    std::optional<std::int64_t> _lastDragTime;
    std::optional<float> _ratioPerSec;
    // The unlock sequence: the rows it moved and the line halves' resting x.
    std::vector<Core::Ref<BattlePassDropItemsGroup>> _movedGroups;
    float _leftLineX = 0;
    float _rightLineX = 0;
};

}  // namespace Quorlin::Game
