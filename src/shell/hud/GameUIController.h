#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "base/Callback.h"
#include "base/Enum.h"
#include "base/Event.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "framework/Juggler.h"
#include "library/rewards/DropManagement.h"
#include "library/rewards/Drops.h"

namespace Quorlin::Core {
class ParallelProcess;
class SerialProcess;
}  // namespace Quorlin::Core
namespace Quorlin::Stage {
class Camera;
class Canvas;
class Node;
class RawImage;
class RenderTexture;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;
class BaseWindow;
class BodyPartsPanel;
class RenderHandler;
class Overlay;
class OverlayPanel;
class BasePanel;
class QuestController;
class QuestLibItem;
class RewardLibItem;
class RewardOverlay;
class ReturnRewardOverlay;
class DecorRewardOverlay;
class MysteryCaseRewardOverlay;
class MysteryCaseInfoOverlay;
class BattlePassChestRewardOverlay;
class BattlePassInfoOverlay;
class AddTicketsBPOverlay;
class BattlePass;
class IAssetFactory;
class LivesPanel;
class HardCurrencyPanel;
class SoftCurrencyPanel;
class SettingsPanel;
class MenuPanel;
class LevelStartPanel;
class QuestPanel;
class LevelHiderPanel;
class LevelGoldenPanel;
class LevelTitlePanel;
class LevelPagePanel;
class LevelBoostsPanel;
class LevelSettingsPanel;
class LevelSlotUnlockPanel;
class LevelWinOverlay;
class LevelFailOverlay;
class MetaTutorialOverlay;
class MoneyBoxInfoOverlay;
class MoneyBoxLevelOverlay;
class BoostLockOverlay;
class LivesBuyDoneAnim;
class TapController;
class SkinsPanel;
class RotatePanel;
class SelectionPanel;
class SelectionEndPanel;
class DecorPreviewBackPanel;
class DecorPreviewTitlePanel;
class DecorSelector;
class SceneDecor;
class NpcLibItem;
class NpcSkinLibItem;
class MainRightSidePanel;
class MainLeftSidePanel;
class SidePanelItem;
class ReminderPanelsController;
enum class MainScreenType : std::int32_t;
enum class BankType;

/// A reward handed to the restore-purchase overlay by purchase, rate-us, bank, offer and pass flows.
struct RestorePurchaseParams {
    Drops drops;
    std::string PlaceTag;
    std::string LOGType;
    std::string Status;
    DropManagement dropManagement = DropManagement::All;
};

/// The older reward path; it shows nothing.
struct RestorePurchaseParamsOld {
    Drops drops;
    int TransactionId = -1;
    std::string PlaceTag;
    std::string LOGType;
    std::string Status;
};

/// The hub of the heads-up display, one per loading run: it creates and owns every HUD panel and
/// overlay, holds the UI state that the screens switch, hides the main HUD while a window opens,
/// runs the start-popup chain and the back key, and shows the full-screen overlays. Features reach
/// it through `Instance()`; its header only forward-declares them.
class GameUIController : public Core::Object, public Core::IUpdateHandler {
public:
    enum class UIState { Empty = 0, Main = 1, EditSkin = 2, SelectSkin = 3, Level = 4, DecorPreview = 5 };

    static Core::Ref<GameUIController> Instance();
    /// Raised in the frame in which the back key went down, unless the back key taker took it.
    static Core::Event<>& OnEscapeDown();
    /// What stands above the game's own layers (a desktop stand-in's full-screen advert) gets the
    /// back key first, as the phone's own screen would; the taker tells whether it took the key.
    static void SetBackKeyTaker(Core::Callback<bool()> taker);
    /// Once per current quest, with its id, when the main HUD has finished showing.
    Core::Event<int> OnWindowsChainEnd;

    GameUIController(Core::Ref<Stage::Camera> gameCamera, Core::Ref<Stage::Camera> uiCamera,
                     Core::Ref<Stage::Camera> uiCharacterCamera, Core::Ref<Stage::Node> lowerLayer,
                     Core::Ref<Stage::Node> upperLayer);
    ~GameUIController() override;

    void Init();
    void Activate();
    void Deactivate();
    void Dispose();
    void Update() override;  ///< InputUpdate, every frame while active

    // UI states.
    UIState State() const { return _state; }
    void SwitchToEmpty();
    void SwitchToMain(bool enteringScreen);
    void SwitchToEditSkin();
    void SwitchToSelectSkin(bool fromQuest);
    void SwitchToLevel(bool goldMode);
    void SwitchToDecorPreview();
    void HideMainUI(bool hideMenu, bool hideCurrency, bool hideLives, bool hideSettings, bool hideLevelStart,
                    bool hideQuest);
    void ShowMainUI(bool enteringScreen, bool forced);
    void ShowEditSkinUI();
    void ShowLevelUI(bool goldMode);
    void HideLevelUI();

    // The start-popup chain.
    Core::Shared<Core::SerialProcess> GetWindowsToShowProcess();
    void TryShowAdminRewards(Core::Callback<void()> onDone);
    void TryGivePendingPurchase(Core::Callback<void()> onDone);
    void TryShowSelectionPanel(Core::Callback<void()> onDone);
    bool SpecialOfferShowIsForbidden = false;
    bool ShowedSpecialWindowInMainScreen = false;
    bool BattlePassMainWindowShowIsForbidden = false;

    // Special-offer popups and reminders (GameUIControllerOffers.cpp).
    /// Opens the offer's window when it may show now; `onDone` when that window has closed, or
    /// at once when nothing opens.
    void TryShowSpecialOfferWindow(BankType offerType, bool manual, Core::Callback<void()> onDone = {});
    void TryAutoShowSpecialOfferWindow(BankType offerType, Core::Callback<void()> onDone);
    void TryManualShowSpecialOfferWindow(BankType offerType, Core::Callback<void()> onDone);
    /// The chain's reminder: every so many visits one active offer, picked at random.
    void TryShowSpecialOfferToRemind(Core::Callback<void()> onDone);
    /// An offer icon that has just appeared opens its offer while the main HUD is up and idle.
    void TryShowSpecialOfferWindowByPanelItem(Core::Ref<SidePanelItem> item);
    int StateTransitionCounter() const { return _stateTransitionCounter; }
    int RemindSequenceCounter() const { return _remindSequenceCounter; }

    // Event and battle-pass popups (GameUIControllerEventPopups.cpp).
    /// Rewards of ended passes, given in overlays of at most `PendingDropsPerOverlay` after one window.
    void TryShowPendingBattlePassDropsWindow(Core::Callback<void()> onDone);
    void TryShowMysteryCaseUnclaimedRewards(Core::Callback<void()> onDone);
    void TryShowMysteryCaseStartEventWindow(Core::Callback<void()> onDone);
    void TryShowWheelOfFortuneUnclaimedRewards(Core::Callback<void()> onDone);
    void TryShowWheelOfFortuneEventWindow(Core::Callback<void()> onDone);
    /// The tickets earned in levels fly to the pass icons once both icons have shown.
    void TryShowBattlePassAddCrystals(Core::Callback<void()> onDone);
    void TryShowBattlePassMainWindow(const Core::Ref<BattlePass>& battlePass, Core::Callback<void()> onDone);
    /// The transforms of the two pass icons of the left column, where the earned tickets land.
    Core::Ref<Stage::Node> BattlePassRegularPanelItem() const;
    Core::Ref<Stage::Node> BattlePassShortPanelItem() const;
    /// Whether the tickets' flight to the pass icons is under way.
    bool BattlePassCrystalsShowing() const { return _battlePassCrystallsAnimStartShowed; }
    static constexpr std::size_t PendingDropsPerOverlay = 9;
    static constexpr float PendingDropsPause = 0.2f;

    // Back key, level start, clicks.
    void OnDown_EscapeBtn();
    /// The back-key poll: raises OnEscapeDown in the frame the key goes down.
    void InputUpdate();
    void TryCloseOverlayPanel(Core::Ref<OverlayPanel> panel);
    void TryStartLevel(std::string_view caller, bool useQueue);
    /// The mail button's handler: opens the mail window, queued. The phone HUD carries no mail
    /// button, so nothing calls it there.
    void OnMailClick(Core::Ref<BaseButton> button);

    // Overlay panels and full-screen overlays.
    void ShowOverlayPanel(Core::Ref<OverlayPanel> panel);
    void ShowOverlay(Core::Ref<Overlay> overlay);
    Core::Ref<RewardOverlay> ShowRewardOverlay(const Drops& drops, Core::Callback<void()> onDone,
                                               DropManagement dropManagement, const std::string& title,
                                               bool setCharacterSkins, bool setDecorSkins, bool showPresent);
    Core::Ref<RewardOverlay> ShowQuestRewardOverlay(const Drops& drops, Core::Callback<void()> onDone,
                                                    DropManagement dropManagement, const std::string& chapterTitle);
    Core::Ref<RewardOverlay> ShowRestorePurchaseOverlay(const RestorePurchaseParams& params,
                                                        Core::Callback<void()> onDone);
    Core::Ref<RewardOverlay> ShowRestorePurchaseOverlay(const RestorePurchaseParams& params, bool setCharacterSkins,
                                                        Core::Callback<void()> onDone);
    void ShowRestorePurchaseOverlayOld(const RestorePurchaseParamsOld& params, Core::Callback<void()> onDone);
    /// The gift of a returning player (a reward record of the kind "return"), shown after a screen
    /// change: its transition lifts the scene curtain. `onDone` once the gift has landed.
    Core::Ref<ReturnRewardOverlay> ShowReturnRewardOverlay(Core::Shared<RewardLibItem> reward,
                                                           Core::Callback<void()> onDone);
    /// Won decor variants on the location screen, after a screen change; `transactionId` is -1 when
    /// the reward is not credited yet. `onDone` once the decor editing that follows has ended.
    Core::Ref<DecorRewardOverlay> ShowDecorRewardOverlay(const Drops& drop, const std::string& placeTag,
                                                         const std::string& logType, const std::string& status,
                                                         std::int32_t transactionId, Core::Callback<void()> onDone);
    /// The same overlay at the start of a quest, with nothing won.
    Core::Ref<DecorRewardOverlay> ShowDecorRewardOverlay(const Core::Shared<QuestLibItem>& quest,
                                                         Core::Callback<void()> onDone);
    void PrepareRewardOverlay(Core::Callback<void()> onDone);
    /// The mystery case's winnings, made from the event's bundle. Without that bundle the shared
    /// reward overlay shows them, and none is returned.
    Core::Ref<MysteryCaseRewardOverlay> ShowMysteryCaseRewardOverlay(const Drops& drops, Core::Callback<void()> onDone,
                                                                     DropManagement dropManagement);
    /// A battle-pass chest taken from its stage cell at `chestPos`, made from the pass's UI bundle:
    /// silver for the free track, gold for the paid one. Without that bundle the shared reward
    /// overlay shows the rewards, and none is returned.
    Core::Ref<BattlePassChestRewardOverlay> ShowBattlePassChestRewardOverlay(
        const Core::Ref<BattlePass>& battlePass, const Drops& drop, Core::Callback<void()> onDone,
        Core::Ref<Stage::Node> chestPos, DropManagement dropManagement, bool isFreeChest);
    /// The pass explained, made once from the pass's UI bundle (GameUIControllerEvents.cpp).
    Core::Ref<Overlay> ShowBattlePassInfoOverlay(const Core::Ref<BattlePass>& battlePass,
                                                 Core::Callback<void()> onDone);
    /// The tickets earned in levels flying to the pass icons, made once from the short pass's UI
    /// bundle while that pass is ready to show, else the regular pass's.
    Core::Ref<Overlay> ShowAddTicketsBPOverlay(Core::Callback<void()> onDone);
    /// The mystery case explained, made once from the event's asset factory under the upper layer.
    Core::Ref<Overlay> ShowMysteryCaseInfoOverlay(Core::Callback<void()> onDone);
    /// The game-cycle overlay, over a hidden main HUD that comes back once it has hidden;
    /// `fromQuest` when the quest window stays open below it.
    Core::Ref<MetaTutorialOverlay> ShowMetaTutorialOverlay(bool fromQuest, const std::string& caller);
    Core::Ref<Overlay> ShowSmthLoadingOverlay();
    void HideSmthLoadingOverlay(Core::Callback<void(Core::Ref<Overlay>)> onDone);
    Core::Ref<Overlay> CurrentOpenedOverlay() const { return _currentOpenedOverlay; }
    /// The overlay panels now shown, in the order they were shown.
    const std::vector<Core::Ref<OverlayPanel>>& ActiveOverlayPanels() const { return _activeOverlayPanels; }
    /// Brings the HUD back after an overlay hid, as when the last window closes.
    void ShowMainUIAfterCurrentOverlayHide(Core::Ref<Overlay> overlay);
    /// Plays the heart that flies into the lives panel after lives were bought.
    void ShowLivesBuy();

    // Level overlays (GameUIControllerLevelOverlays.cpp).
    /// Makes the win overlay ahead of the win, when it does not exist yet.
    void PrepareLevelWinOverlay();
    /// Loads and shows the win overlay; `onDone` hears its result once it has hidden.
    Core::Ref<LevelWinOverlay> ShowLevelWinOverlay(Core::Callback<void(bool)> onDone);
    /// Loads and shows the continue offer; `onDecision(true)` continues the level.
    Core::Ref<LevelFailOverlay> ShowLevelFailOverlay(Core::Callback<void(bool)> onDecision);
    /// The money box's level overlay, made from the money-box offer's bundle; `onDone` once the
    /// level's crystals are in the box (at once while there is no such overlay).
    void ShowMoneyBoxLevelOverlay(Core::Callback<void()> onDone);
    /// The money box explained, from the same bundle; `onHidden` once it has hidden (at once while
    /// there is none).
    void ShowMoneyBoxInfoOverlay(Core::Callback<void()> onHidden);
    Core::Ref<BoostLockOverlay> ShowBoostLockOverlay();
    Core::Ref<LevelWinOverlay> GetLevelWinOverlay() const { return _levelWinOverlay; }
    Core::Ref<LevelFailOverlay> GetLevelFailOverlay() const { return _levelFailOverlay; }

    // The skins panel and the decor selector.
    /// Loads the skins panel for a decor, a character's body part or a list of character skins,
    /// and shows it as an overlay panel.
    Core::Ref<SkinsPanel> ShowSkinsPanel(Core::Ref<SceneDecor> decor);
    Core::Ref<SkinsPanel> ShowSkinsPanel(const NpcLibItem* npc, int bodyPartId, MainScreenType mainSceneType,
                                         Core::Shared<NpcSkinLibItem> initialSkin);
    Core::Ref<SkinsPanel> ShowSkinsPanel(const std::vector<Core::Shared<NpcSkinLibItem>>& skins,
                                         MainScreenType mainSceneType);
    /// The ring under a held decor; the quest and level-start panels take no taps meanwhile.
    void ShowDecorSelector(glm::vec2 screenPosition);
    void HideDecorSelector();

    // Layers, input, decor selector.
    Core::Ref<Stage::Node> UILowerLayer() const { return _lowerLayer; }
    Core::Ref<Stage::Node> UIUpperLayer() const { return _upperLayer; }
    Core::Ref<Stage::Node> DecorBubblesLayer() const { return _decorBubblesLayer; }
    void SetDecorBubblesLayer(Core::Ref<Stage::Node> layer) { _decorBubblesLayer = std::move(layer); }
    Core::Ref<Stage::Camera> UICamera() const { return _uiCamera; }
    void ToUpperLayer(Core::Ref<Stage::Node> node, bool worldPositionStays);
    void ToLowerLayer(Core::Ref<Stage::Node> node, bool worldPositionStays);
    void EnableEventSystem();
    void DisableEventSystem();
    bool EventSystemActive() const;
    void SetFullscreenMode(bool isNowFullscreen);
    bool ShowTapEffect = false;

    // Panels other parts drive.
    Core::Ref<LivesPanel> GetLivesPanel() const { return _livesPanel; }
    Core::Ref<MainRightSidePanel> GetMainRightSidePanel() const { return _mainRightSidePanel; }
    Core::Ref<MainLeftSidePanel> GetMainLeftSidePanel() const { return _mainLeftSidePanel; }
    const Core::Shared<ReminderPanelsController>& GetReminderPanelsController() const {
        return _reminderPanelsController;
    }
    Core::Ref<MenuPanel> GetMenuPanel() const { return _menuPanel; }
    Core::Ref<LevelHiderPanel> GetLevelHiderPanel() const { return _levelHiderPanel; }
    Core::Ref<HardCurrencyPanel> GetHardCurrencyPanel() const { return _hardCurrencyPanel; }
    Core::Ref<SoftCurrencyPanel> GetSoftCurrencyPanel() const { return _softCurrencyPanel; }
    Core::Ref<SettingsPanel> GetSettingsPanel() const { return _settingsPanel; }
    Core::Ref<LevelStartPanel> GetLevelStartPanel() const { return _levelStartPanel; }
    Core::Ref<QuestPanel> GetQuestPanel() const { return _questPanel; }
    Core::Ref<LivesBuyDoneAnim> GetLivesBuyDoneAnim() const { return _livesBuyDoneAnim; }
    Core::Ref<TapController> GetTapController() const { return _tapController; }
    Core::Ref<LevelGoldenPanel> GetLevelGoldenPanel() const { return _levelGoldenPanel; }
    Core::Ref<LevelTitlePanel> GetLevelTitlePanel() const { return _levelTitlePanel; }
    Core::Ref<LevelPagePanel> GetLevelPagePanel() const { return _levelPagePanel; }
    Core::Ref<LevelBoostsPanel> GetLevelBoostsPanel() const { return _levelBoostsPanel; }
    Core::Ref<LevelSettingsPanel> GetLevelSettingsPanel() const { return _levelSettingsPanel; }
    Core::Ref<LevelSlotUnlockPanel> GetLevelSlotUnlockPanel() const { return _levelSlotUnlockPanel; }
    Core::Ref<SkinsPanel> GetSkinsPanel() const { return _skinsPanel; }
    Core::Ref<RotatePanel> GetRotatePanel() const { return _rotatePanel; }
    Core::Ref<SelectionPanel> GetSelectionPanel() const { return _selectionPanel; }
    Core::Ref<SelectionEndPanel> GetSelectionEndPanel() const { return _selectionEndPanel; }
    Core::Ref<DecorPreviewBackPanel> GetDecorPreviewBackPanel() const { return _decorPreviewBackPanel; }
    Core::Ref<DecorPreviewTitlePanel> GetDecorPreviewTitlePanel() const { return _decorPreviewTitlePanel; }
    Core::Ref<DecorSelector> GetDecorSelector() const { return _decorSelector; }
    Core::Ref<BodyPartsPanel> GetBodyPartsPanel() const { return _bodyPartsPanel; }
    /// The current screen is a dressing screen whose body-parts panel has parts to offer.
    bool CanShowSelectionPanel() const;

    // Character renders (GameUIControllerRenders.cpp).
    /// Renders the characters through a camera (the hub's UI character camera when none) into a
    /// screen-sized texture shown by the image, under the part of the screen the image covers.
    /// The handler may still be waiting for the screen size when it is returned.
    Core::Shared<RenderHandler> RenderCharactersInto(Core::Ref<Stage::RawImage> image,
                                                     Core::Ref<Stage::Camera> characterCamera = {},
                                                     Core::Ref<Stage::Canvas> canvas = {},
                                                     Core::Callback<void()> cameraSetUp = {});
    /// The render texture kept for an image, or none.
    Core::Shared<Stage::RenderTexture> RenderTextureFor(const Stage::RawImage& image) const;
    static constexpr float RenderRetryDelay = 0.05f;

    /// The quest window, left open by a quest done in it, has loaded the next quests: the test
    /// machine may pick one.
    void TellTestMachineQuestWindowReady();

private:
    void AttachListeners();
    void DetachListeners();
    void WindowOpeningHandler(Core::Ref<BaseWindow> window);
    void AllWindowsClosedHandler();
    void OnOverlayHide(Core::Ref<Overlay> overlay);
    void OnOverlayPanelHide(Core::Ref<BasePanel> panel);
    void OnLoadingOverlayHidden(Core::Ref<Overlay> overlay);
    void ShowNextAdminRewardAfterWindow(Core::Callback<void()> onDone);
    void RegisterFlightReceivers();
    void BringHudBack();
    void RunMainUIShow();
    void OnStartPopupsDone(Core::Ref<Core::ParallelProcess> show);
    void OnMainUIShown();
    /// Tells the test machine that the quest window may open: at once, or when the overlay over
    /// the main screen (a range's reward) has gone.
    void TellTestMachineMainScreen();
    /// An overlay the machine waited for has gone: tells it a moment later, unless a scene has
    /// started meanwhile.
    void TellTestMachineAfterOverlay();
    static constexpr float kTestMachineSettleSeconds = 0.5f;
    static bool QuestWindowIsActive();
    void OnLevelImported(const std::string& error, bool hasImporter);
    Core::Ref<RewardOverlay> RewardOverlayInstance();
    Core::Ref<DecorRewardOverlay> DecorRewardOverlayInstance();
    template <class T>
    Core::Ref<T> MoneyBoxOverlay(Core::Ref<T>& kept, const char* templateName);
    /// Makes an overlay from its template under the upper layer and keeps it for Dispose.
    Core::Ref<Overlay> CreateOverlay(const std::string& templateName, bool inactive);
    /// The same from a feature's own bundle.
    Core::Ref<Overlay> CreateOverlay(const std::string& templateName, bool inactive,
                                     const Core::Shared<IAssetFactory>& factory);

    // HUD clicks.
    void OnQuestPanelClick(Core::Ref<BaseButton> button);
    void OnLivesPanelClick(Core::Ref<BaseButton> button);
    void OnHardCurrencyPanelClick(Core::Ref<BaseButton> button);
    void OnSoftCurrencyPanelClick();
    void OnSettingsPanelClick(Core::Ref<BaseButton> button);
    void OnPlayLevelClicked(Core::Ref<BaseButton> button);
    void OnLevelSettingsBtnClicked(Core::Ref<BaseButton> button);
    void OnNpcSkinConversionSpecialOfferClick(Core::Ref<BaseButton> button);
    void OnNpcSkinConversionForAdsSpecialOfferClick(Core::Ref<BaseButton> button);
    void OnMoneyBoxClick(Core::Ref<BaseButton> button);
    void OnAfkClick(Core::Ref<BaseButton> button);
    void OnMysteryCaseClick(Core::Ref<BaseButton> button);
    void OnWheelOfFortuneClick(Core::Ref<BaseButton> button);
    void OnBattlePassShortEventClick(Core::Ref<BaseButton> button);
    void OnBattlePassRegularEventClick(Core::Ref<BaseButton> button);
    void OnBattlePassEventClick(const Core::Ref<BattlePass>& battlePass);
    void ShowNextPendingBattlePassDrops(Core::Callback<void()> onDone);
    void ShowBattlePassAddCrystals(Core::Callback<void()> onDone);
    void AttachSideColumnListeners();
    void DetachSideColumnListeners();
    /// Adds (or removes) the hub's handlers on the side items whose taps it takes.
    void WireSideColumnClicks(bool attach);
    /// Whether the chain's reminder counts the screen change that led here.
    bool ReminderTransitionMatches() const;
    /// The six level panels under the areas of the level layout.
    void CreateLevelPanels();
    /// The screen turned and the level layout chose another variant: the panels move into it.
    void OnLevelLayoutChanged();
    void TryRenderCharactersInto(Core::Ref<Stage::RawImage> image, Core::Ref<Stage::Camera> characterCamera,
                                 Core::Ref<Stage::Canvas> canvas, Core::Callback<void()> cameraSetUp,
                                 Core::Shared<RenderHandler> handler);
    void DisposeRenderTextures();

    struct CharacterRender {
        Core::Ref<Stage::RawImage> image;
        Core::Shared<Stage::RenderTexture> texture;
    };
    /// The texture of each image rendered into, in the order of their first render. An image that
    /// is gone takes its texture with it at the next render.
    std::vector<CharacterRender> _uiCharacterRenderTextures;
    Core::Ref<BodyPartsPanel> _bodyPartsPanel;
    UIState _state = UIState::Empty;
    Core::Ref<Stage::Camera> _gameCamera;
    Core::Ref<Stage::Camera> _uiCamera;
    Core::Ref<Stage::Camera> _uiCharacterCamera;
    Core::Ref<Stage::Node> _lowerLayer;
    Core::Ref<Stage::Node> _upperLayer;
    Core::Ref<Stage::Node> _decorBubblesLayer;
    Core::Ref<Stage::Node> _eventSystem;
    Core::Ref<LivesPanel> _livesPanel;
    Core::Ref<MainRightSidePanel> _mainRightSidePanel;
    Core::Ref<MainLeftSidePanel> _mainLeftSidePanel;
    Core::Shared<ReminderPanelsController> _reminderPanelsController;
    int _stateTransitionCounter = 0;
    int _remindSequenceCounter = 0;
    Core::Ref<HardCurrencyPanel> _hardCurrencyPanel;
    Core::Ref<SoftCurrencyPanel> _softCurrencyPanel;
    Core::Ref<SettingsPanel> _settingsPanel;
    Core::Ref<MenuPanel> _menuPanel;
    Core::Ref<LevelStartPanel> _levelStartPanel;
    Core::Ref<QuestPanel> _questPanel;
    Core::Ref<LevelHiderPanel> _levelHiderPanel;
    Core::Ref<LevelGoldenPanel> _levelGoldenPanel;
    Core::Ref<LevelTitlePanel> _levelTitlePanel;
    Core::Ref<LevelPagePanel> _levelPagePanel;
    Core::Ref<LevelBoostsPanel> _levelBoostsPanel;
    Core::Ref<LevelSettingsPanel> _levelSettingsPanel;
    Core::Ref<LevelSlotUnlockPanel> _levelSlotUnlockPanel;
    Core::Ref<LivesBuyDoneAnim> _livesBuyDoneAnim;
    Core::Ref<SkinsPanel> _skinsPanel;
    Core::Ref<RotatePanel> _rotatePanel;
    Core::Ref<SelectionPanel> _selectionPanel;
    Core::Ref<SelectionEndPanel> _selectionEndPanel;
    Core::Ref<DecorPreviewBackPanel> _decorPreviewBackPanel;
    Core::Ref<DecorPreviewTitlePanel> _decorPreviewTitlePanel;
    Core::Ref<DecorSelector> _decorSelector;
    Core::Ref<TapController> _tapController;
    Core::Ref<RewardOverlay> _rewardOverlay;
    Core::Ref<ReturnRewardOverlay> _returnRewardOverlay;
    Core::Ref<DecorRewardOverlay> _decorRewardOverlay;
    Core::Ref<MysteryCaseRewardOverlay> _mysteryCaseRewardOverlay;
    Core::Ref<MysteryCaseInfoOverlay> _mysteryCaseInfoOverlay;
    Core::Ref<BattlePassChestRewardOverlay> _battlePassChestRewardOverlay;
    Core::Ref<BattlePassInfoOverlay> _battlePassInfoOverlay;
    Core::Ref<AddTicketsBPOverlay> _addTicketsBPOverlay;
    Core::Ref<LevelWinOverlay> _levelWinOverlay;
    Core::Ref<LevelFailOverlay> _levelFailOverlay;
    Core::Ref<BoostLockOverlay> _boostLockOverlay;
    Core::Ref<MoneyBoxLevelOverlay> _moneyBoxLevelOverlay;
    Core::Ref<MoneyBoxInfoOverlay> _moneyBoxInfoOverlay;
    Core::Ref<MetaTutorialOverlay> _metaTutorialOverlay;
    Core::Ref<Overlay> _loadingOverlay;
    Core::Ref<Overlay> _currentOpenedOverlay;
    bool _testMachineAwaitsOverlay = false;
    int _testMachineNotice = 0;
    std::vector<Core::Ref<Overlay>> _createdOverlays;
    std::vector<Core::Callback<void(Core::Ref<Overlay>)>>
        _loadingOverlayHideCallbacks;  ///< every overlay made in this run, for Dispose
    std::vector<Core::Ref<OverlayPanel>> _activeOverlayPanels;
    Core::Ref<QuestController> _questController;
    Core::Ref<BaseWindow> _adminRewardWindow;
    Core::Shared<Core::ParallelProcess> _showMainUIProcess;
    bool _isLevelImporting = false;
    bool _battlePassCrystallsAnimStartShowed = false;
    bool _isActive = false;
    bool _isFullscreen = false;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::GameUIController::UIState, Empty, Main, EditSkin, SelectSkin, Level, DecorPreview);
