/*
 * Owns the HUD of one run: it builds the panels on the lower layer or in the level layout's areas,
 * connects their clicks to handlers and takes everything down again. The constructor publishes the
 * hub through `Instance`, `Init` makes the panels, and `Activate` and `Deactivate` switch
 * listeners and frame updates on and off. `Activate` belongs after `Init`, because listeners are
 * attached only to panels that exist. `Dispose` deactivates first, then releases overlays, panels
 * and layers.
 */
#include "shell/hud/GameUIController.h"

#include "events/battlepass/ui/side/BattlePassSidePanelItem.h"
#include "events/timed/ui/side/EventSidePanelItem.h"
#include "framework/Debug.h"
#include "framework/Juggler.h"
#include "framework/process/ParallelProcess.h"
#include "framework/screen/ScreenUtil.h"
#include "level/hud/LevelBoostsPanel.h"
#include "level/hud/LevelGoldenPanel.h"
#include "level/hud/LevelHiderPanel.h"
#include "level/hud/LevelPagePanel.h"
#include "level/hud/LevelSettingsPanel.h"
#include "level/hud/LevelSlotUnlockPanel.h"
#include "level/hud/LevelTitlePanel.h"
#include "level/hud/TilesLayout.h"
#include "library/core/ControlLibrary.h"
#include "library/rewards/DropItem.h"
#include "library/rewards/PriceItem.h"
#include "location/decor/panels/DecorPreviewBackPanel.h"
#include "location/decor/panels/DecorPreviewTitlePanel.h"
#include "location/decor/panels/DecorSelector.h"
#include "location/decor/panels/RotatePanel.h"
#include "location/decor/panels/SelectionEndPanel.h"
#include "location/decor/panels/SelectionPanel.h"
#include "location/decor/skins/SkinsPanel.h"
#include "location/dressing/BodyPartsPanel.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/downloads/AssetsManager.h"
#include "net/assets/factories/IAssetFactory.h"
#include "offers/ui/side/SpecialOfferSideItems.h"
#include "player/Player.h"
#include "player/controllers/MoneyController.h"
#include "shell/flights/GameHudDropController.h"
#include "shell/flights/GameHudPriceController.h"
#include "shell/hud/HudPorts.h"
#include "shell/hud/LivesBuyDoneAnim.h"
#include "shell/hud/effects/TapController.h"
#include "shell/hud/menu/MenuPanel.h"
#include "shell/hud/panels/HardCurrencyPanel.h"
#include "shell/hud/panels/LevelStartPanel.h"
#include "shell/hud/panels/LivesPanel.h"
#include "shell/hud/panels/QuestPanel.h"
#include "shell/hud/panels/SettingsPanel.h"
#include "shell/hud/panels/SoftCurrencyPanel.h"
#include "shell/hud/side/MainSidePanel.h"
#include "shell/hud/side/reminders/ReminderPanelsController.h"
#include "stage/canvas/EventSystem.h"
#include "stage/canvas/RectTransform.h"
#include "stage/render/Camera.h"
#include "stage/scene/Node.h"
#include "ui/overlays/Overlay.h"
#include "ui/panels/Panel.h"
#include "ui/widgets/buttons/IconButton.h"
#include "ui/windows/WindowManager.h"

namespace Quorlin::Game {

namespace {

// The current hub, not owned here. The constructor sets it; `Dispose` and the destructor clear it.
GameUIController* g_gameUIController = nullptr;

// A set `InstantiateTemplate` port takes precedence, and the main UI bundle is then not needed at
// all. Otherwise the bundle must already be loaded, or this throws.
Core::Ref<Stage::Node> InstantiateHud(const std::string& name, Core::Ref<Stage::Node> parent) {
    if (HudPorts::InstantiateTemplate) return HudPorts::InstantiateTemplate(name, std::move(parent));
    auto assets = GameAssetsController::Instance();
    if (!assets || !assets->MainUi()) throw std::runtime_error("GameUIController: the main UI bundle is not loaded");
    return assets->MainUi()->InstantiateObject(name, std::move(parent), false);
}

// Never returns an empty reference: a missing template node or a node without the component T
// throws, naming the template. `Init` therefore uses its new panels without testing them.
template <class T>
Core::Ref<T> CreatePanel(const std::string& name, Core::Ref<Stage::Node> parent) {
    auto node = InstantiateHud(name, std::move(parent));
    auto panel = node ? node->GetComponent<T>() : Core::Ref<T>();
    if (!panel) throw std::runtime_error("GameUIController: template " + name + " has no panel of its kind");
    return panel;
}

// Empties the reference after disposal, so a repeated call does nothing and later null checks see
// the panel as gone.
template <class T>
void DisposePanel(Core::Ref<T>& panel) {
    if (panel) panel->Dispose();
    panel = {};
}

}  // namespace

// Empty before the first hub is constructed and after the current one is disposed, so callers must
// test the result.
Core::Ref<GameUIController> GameUIController::Instance() {
    return g_gameUIController ? Core::Ref<GameUIController>(g_gameUIController) : Core::Ref<GameUIController>();
}

// The event is created on first use and is shared by successive hubs, as it belongs to no
// instance.
Core::Event<>& GameUIController::OnEscapeDown() {
    static Core::Event<> event;
    return event;
}

GameUIController::GameUIController(Core::Ref<Stage::Camera> gameCamera, Core::Ref<Stage::Camera> uiCamera,
                                   Core::Ref<Stage::Camera> uiCharacterCamera, Core::Ref<Stage::Node> lowerLayer,
                                   Core::Ref<Stage::Node> upperLayer)
    : _gameCamera(std::move(gameCamera)),
      _uiCamera(std::move(uiCamera)),
      _uiCharacterCamera(std::move(uiCharacterCamera)),
      _lowerLayer(std::move(lowerLayer)),
      _upperLayer(std::move(upperLayer)) {
    // Copies size and aspect so that the character camera shows the same extent as the UI camera.
    // This happens once; a later change of the UI camera is not followed here.
    if (_uiCamera && _uiCharacterCamera) {
        _uiCharacterCamera->SetOrthographicSize(_uiCamera->OrthographicSize());
        _uiCharacterCamera->SetAspect(_uiCamera->Aspect());
    }
    g_gameUIController = this;
    SpecialOfferShowIsForbidden = false;
    BattlePassMainWindowShowIsForbidden = false;
}

GameUIController::~GameUIController() {
    // The test matters when a newer hub has been constructed before this one goes: the newer one
    // stays published.
    if (g_gameUIController == this) g_gameUIController = nullptr;
}

// Order matters in places: the lives panel must exist before its purchase animation is initialised
// with it, and the panels must exist before they are registered as flight receivers. A template
// failure throws out of here and leaves the panels made so far in their fields, where `Dispose`
// can find them.
void GameUIController::Init() {
    _livesPanel = CreatePanel<LivesPanel>("LivesPanel", _lowerLayer);
    _hardCurrencyPanel = CreatePanel<HardCurrencyPanel>("HardCurrencyPanel", _lowerLayer);
    _softCurrencyPanel = CreatePanel<SoftCurrencyPanel>("SoftCurrencyPanel", _lowerLayer);
    _skinsPanel = CreatePanel<SkinsPanel>("SkinsPanel", _lowerLayer);
    _rotatePanel = CreatePanel<RotatePanel>("RotatePanel", _lowerLayer);
    _bodyPartsPanel = CreatePanel<BodyPartsPanel>("BodyPartsPanel", _lowerLayer);
    _settingsPanel = CreatePanel<SettingsPanel>("SettingsPanel", _lowerLayer);
    auto control = ControlLibrary::Instance();
    // A missing library or client settings counts as locations switched off, which selects the
    // menu template without a location.
    const bool locations = control && control->Client() && control->Client()->locationsEnabled;
    _menuPanel = CreatePanel<MenuPanel>(locations ? "MenuPanel" : "MenuPanelNoLocation", _lowerLayer);
    _selectionPanel = CreatePanel<SelectionPanel>("SelectionPanel", _lowerLayer);
    _selectionEndPanel = CreatePanel<SelectionEndPanel>("SelectionEndPanel", _lowerLayer);
    _mainRightSidePanel = CreatePanel<MainRightSidePanel>("MainRightSidePanel", _lowerLayer);
    _mainLeftSidePanel = CreatePanel<MainLeftSidePanel>("MainLeftSidePanel", _lowerLayer);
    _levelStartPanel = CreatePanel<LevelStartPanel>("LevelStartPanel", _lowerLayer);
    _questPanel = CreatePanel<QuestPanel>("QuestPanel", _lowerLayer);
    _decorPreviewBackPanel = CreatePanel<DecorPreviewBackPanel>("DecorPreviewBackPanel", _lowerLayer);
    _decorPreviewTitlePanel = CreatePanel<DecorPreviewTitlePanel>("DecorPreviewTitlePanel", _lowerLayer);
    _decorSelector = CreatePanel<DecorSelector>("DecorSelector", _lowerLayer);
    _decorSelector->Init(_gameCamera);
    // Its set-up makes no banner: nothing on phones shows one.
    _reminderPanelsController = Core::MakeShared<ReminderPanelsController>();
    _reminderPanelsController->Init(_lowerLayer);
    _levelHiderPanel = CreatePanel<LevelHiderPanel>("LevelHiderPanel", _lowerLayer);
    _levelHiderPanel->Init();
    // The hider is made with the rest but starts out hidden.
    _levelHiderPanel->ForceHide();
    CreateLevelPanels();
    RegisterFlightReceivers();
    if (auto player = Player::Instance()) _questController = player->Quests();
    auto anim = InstantiateHud("LivesBuyDoneAnim", _lowerLayer);
    // Unlike the tap effects further down, this animation is required, so a template without it
    // ends the set-up with an exception.
    _livesBuyDoneAnim = anim ? anim->GetComponent<LivesBuyDoneAnim>() : Core::Ref<LivesBuyDoneAnim>();
    if (!_livesBuyDoneAnim) throw std::runtime_error("GameUIController: template LivesBuyDoneAnim has no animation");
    _livesBuyDoneAnim->Init(_livesPanel);
    // The developer switch's tap effects draw over everything of the HUD.
    auto taps = InstantiateHud("TapController", _upperLayer);
    // Left empty when the template or its component is missing; `Dispose` tests for that.
    _tapController = taps ? taps->GetComponent<TapController>() : Core::Ref<TapController>();
}

// Each level panel is created straight in its area of the layout. The fallback covers both a
// missing layout and a layout that lacks that one area.
void GameUIController::CreateLevelPanels() {
    auto layout = TilesLayout::Instance();
    // Without a level layout (a scene with no boot objects) the panels wait on the lower layer.
    auto area = [&](Core::Ref<Stage::Node> node) { return node ? node : _lowerLayer; };
    _levelGoldenPanel =
        CreatePanel<LevelGoldenPanel>("LevelGoldenPanel", area(layout ? layout->GoldenArea() : nullptr));
    _levelTitlePanel = CreatePanel<LevelTitlePanel>("LevelTitlePanel", area(layout ? layout->TitleArea() : nullptr));
    _levelPagePanel = CreatePanel<LevelPagePanel>("LevelPagePanel", area(layout ? layout->PageArea() : nullptr));
    _levelBoostsPanel =
        CreatePanel<LevelBoostsPanel>("LevelBoostsPanel", area(layout ? layout->BoostsArea() : nullptr));
    _levelSettingsPanel =
        CreatePanel<LevelSettingsPanel>("LevelSettingsPanel", area(layout ? layout->SettingsArea() : nullptr));
    // The board area is a component rather than a node, so it is tested before its node is taken;
    // an empty result again means the lower layer.
    Core::Ref<Stage::Node> board = layout && layout->BoardArea() ? layout->BoardArea()->NodeRef() : nullptr;
    _levelSlotUnlockPanel = CreatePanel<LevelSlotUnlockPanel>("LevelSlotUnlockPanel", area(board));
    // Subscribed only after the panels exist, since the handler moves them. `Dispose` removes it.
    if (layout) layout->OnVariantChanged.Add(this, &GameUIController::OnLevelLayoutChanged);
}

// Moves the existing panels to the areas of the new layout variant instead of creating them again,
// so they remain the same objects and their listeners stay attached.
void GameUIController::OnLevelLayoutChanged() {
    auto layout = TilesLayout::Instance();
    if (!layout) return;
    if (_levelGoldenPanel) _levelGoldenPanel->MoveToArea(layout->GoldenArea());
    if (_levelTitlePanel) _levelTitlePanel->MoveToArea(layout->TitleArea());
    if (_levelPagePanel) _levelPagePanel->MoveToArea(layout->PageArea());
    if (_levelSettingsPanel) _levelSettingsPanel->MoveToArea(layout->SettingsArea());
    if (_levelBoostsPanel) {
        // The boosts panel also depends on the screen's orientation, which is set before it enters
        // its new area.
        _levelBoostsPanel->SetOrientation(Core::ScreenUtil::IsVertical());
        _levelBoostsPanel->MoveToArea(layout->BoostsArea());
    }
    if (_levelSlotUnlockPanel) {
        _levelSlotUnlockPanel->PlaceAdIcon();
        // Without a board area the panel stays where it is, though its ad icon has already been
        // placed again.
        if (auto board = layout->BoardArea()) _levelSlotUnlockPanel->MoveToArea(board->NodeRef());
    }
}

// The lives and currency panels serve in both directions: the same receiver is the start of price
// flights and the target of drop flights. Either controller may be missing, and then only its half
// is skipped. Currencies are registered by money id, while lives and boosts go by part type.
void GameUIController::RegisterFlightReceivers() {
    auto drops = GameHudDropController::Instance();
    auto prices = GameHudPriceController::Instance();
    if (_livesPanel) {
        if (prices) prices->RegisterGenerator(PriceItem::LIVES, _livesPanel->HUDReceiver());
        if (drops) drops->RegisterReceiver(DropItem::LIVES_DROP, _livesPanel->HUDReceiver());
    }
    if (_hardCurrencyPanel) {
        if (prices) prices->RegisterMoneyGenerator(MoneyController::HARD_ID, _hardCurrencyPanel->HUDReceiver());
        if (drops) drops->RegisterMoneyReceiver(MoneyController::HARD_ID, _hardCurrencyPanel->HUDReceiver());
    }
    if (_softCurrencyPanel) {
        if (prices) prices->RegisterMoneyGenerator(MoneyController::SOFT_ID, _softCurrencyPanel->HUDReceiver());
        if (drops) drops->RegisterMoneyReceiver(MoneyController::SOFT_ID, _softCurrencyPanel->HUDReceiver());
    }
    // Boosts have only a landing place here and no price side, so the price controller is not
    // involved.
    if (_levelStartPanel && drops) drops->RegisterReceiver(DropItem::BOOST_DROP, _levelStartPanel->NodeRef());
}

// The flag makes repeated calls harmless: without it a second call would add each listener and the
// update handler again.
void GameUIController::Activate() {
    if (_isActive) return;
    _isActive = true;
    AttachListeners();
    Core::Juggler::AddUpdateHandler(Core::Ref<Core::IUpdateHandler>(this));
}

// Undoes `Activate` and also clears the assets manager. It does nothing on a hub that is not
// active, so `Dispose` can call it in either state.
void GameUIController::Deactivate() {
    if (!_isActive) return;
    _isActive = false;
    DetachListeners();
    if (auto assets = AssetsManager::Instance()) assets->Clear();
    Core::Juggler::RemoveUpdateHandler(Core::Ref<Core::IUpdateHandler>(this));
}

void GameUIController::Dispose() {
    // Must come first: the listeners are removed through the panels, whose references are emptied
    // below.
    Deactivate();
    // A show process still under way is stopped before the panels go.
    if (_showMainUIProcess) _showMainUIProcess->KillIfIncomplete();
    _showMainUIProcess.Reset();
    // Every overlay made in this run goes, the loading overlay too: a restart makes them again.
    for (auto& overlay : _createdOverlays)
        if (overlay) overlay->Dispose();
    _createdOverlays.clear();
    // These fields are emptied without a Dispose of their own, because the loop above has already
    // disposed the created overlays.
    _rewardOverlay = {};
    _levelWinOverlay = {};
    _levelFailOverlay = {};
    _boostLockOverlay = {};
    _loadingOverlay = {};
    _currentOpenedOverlay = {};
    _activeOverlayPanels.clear();
    DisposePanel(_livesPanel);
    DisposePanel(_hardCurrencyPanel);
    DisposePanel(_softCurrencyPanel);
    DisposePanel(_settingsPanel);
    DisposePanel(_mainRightSidePanel);
    DisposePanel(_mainLeftSidePanel);
    if (_reminderPanelsController) _reminderPanelsController->Dispose();
    _reminderPanelsController.Reset();
    DisposePanel(_levelStartPanel);
    DisposePanel(_questPanel);
    DisposePanel(_menuPanel);
    DisposePanel(_levelHiderPanel);
    DisposePanel(_skinsPanel);
    DisposePanel(_rotatePanel);
    DisposePanel(_bodyPartsPanel);
    DisposePanel(_selectionPanel);
    DisposePanel(_selectionEndPanel);
    DisposePanel(_decorPreviewBackPanel);
    DisposePanel(_decorPreviewTitlePanel);
    if (_decorSelector) _decorSelector->Dispose();
    _decorSelector = {};
    // The layout is reached through its own instance and may outlive the hub, so the handler is
    // removed before the panels it moves are gone.
    if (auto layout = TilesLayout::Instance())
        layout->OnVariantChanged.Remove(this, &GameUIController::OnLevelLayoutChanged);
    DisposePanel(_levelGoldenPanel);
    DisposePanel(_levelTitlePanel);
    DisposePanel(_levelPagePanel);
    DisposePanel(_levelBoostsPanel);
    DisposePanel(_levelSettingsPanel);
    DisposePanel(_levelSlotUnlockPanel);
    // The purchase animation and the tap effects are removed by destroying their nodes, not
    // through a Dispose call.
    if (_livesBuyDoneAnim) _livesBuyDoneAnim->GetNode().Destroy();
    _livesBuyDoneAnim = {};
    if (_tapController) _tapController->GetNode().Destroy();
    _tapController = {};
    // The layers came from outside, so they are only let go, not destroyed. From here on
    // `ToUpperLayer` and `ToLowerLayer` do nothing.
    _lowerLayer = {};
    _upperLayer = {};
    _questController = {};
    DisposeRenderTextures();
    // Unpublishes the hub at once, even if other references keep the object alive for longer.
    if (g_gameUIController == this) g_gameUIController = nullptr;
}

// Runs as the update handler that `Activate` adds and `Deactivate` removes, so input is polled
// only while the hub is active.
void GameUIController::Update() { InputUpdate(); }

// Must mirror `DetachListeners` entry by entry: a listener added here and not removed there would
// remain after deactivation and be added a second time by the next activation.
void GameUIController::AttachListeners() {
    OnEscapeDown().Add(this, &GameUIController::OnDown_EscapeBtn);
    if (auto windows = WindowManager::Instance()) {
        windows->OnWindowOpeningEvent.Add(this, &GameUIController::WindowOpeningHandler);
        windows->OnAllWindowsClosedEvent.Add(this, &GameUIController::AllWindowsClosedHandler);
        // The same handler serves the start and the end of closing, so it must tolerate running
        // twice for one close.
        windows->OnAllWindowsClosingEvent.Add(this, &GameUIController::AllWindowsClosedHandler);
    }
    AttachSideColumnListeners();
    if (_livesPanel) _livesPanel->AddClickListener(this, &GameUIController::OnLivesPanelClick);
    if (_hardCurrencyPanel) _hardCurrencyPanel->AddClickListener(this, &GameUIController::OnHardCurrencyPanelClick);
    if (_softCurrencyPanel) _softCurrencyPanel->AddClickListener(this, &GameUIController::OnSoftCurrencyPanelClick);
    if (_settingsPanel) _settingsPanel->AddClickListener(this, &GameUIController::OnSettingsPanelClick);
    // The click belongs to the button inside the panel, which may be missing even when the panel
    // exists.
    if (_levelStartPanel && _levelStartPanel->StartLevelButton())
        _levelStartPanel->StartLevelButton()->AddClickListener(this, &GameUIController::OnPlayLevelClicked);
    // The menu panel connects its own buttons, so no handler of the hub is passed.
    if (_menuPanel) _menuPanel->AddClickListeners();
    if (_questPanel) _questPanel->AddClickListener(this, &GameUIController::OnQuestPanelClick);
    if (_levelSettingsPanel && _levelSettingsPanel->Button())
        _levelSettingsPanel->Button()->AddClickListener(this, &GameUIController::OnLevelSettingsBtnClicked);
}

void GameUIController::DetachListeners() {
    // Empties the whole event, so handlers added by other objects go as well; the window events
    // below lose only the hub's own handlers.
    OnEscapeDown().Clear();
    if (auto windows = WindowManager::Instance()) {
        windows->OnWindowOpeningEvent.Remove(this, &GameUIController::WindowOpeningHandler);
        windows->OnAllWindowsClosedEvent.Remove(this, &GameUIController::AllWindowsClosedHandler);
        windows->OnAllWindowsClosingEvent.Remove(this, &GameUIController::AllWindowsClosedHandler);
    }
    DetachSideColumnListeners();
    if (_livesPanel) _livesPanel->RemoveClickListener(this, &GameUIController::OnLivesPanelClick);
    if (_hardCurrencyPanel) _hardCurrencyPanel->RemoveClickListener(this, &GameUIController::OnHardCurrencyPanelClick);
    if (_softCurrencyPanel) _softCurrencyPanel->RemoveClickListener(this, &GameUIController::OnSoftCurrencyPanelClick);
    if (_settingsPanel) _settingsPanel->RemoveClickListener(this, &GameUIController::OnSettingsPanelClick);
    if (_levelStartPanel && _levelStartPanel->StartLevelButton())
        _levelStartPanel->StartLevelButton()->RemoveClickListener(this, &GameUIController::OnPlayLevelClicked);
    if (_menuPanel) _menuPanel->RemoveClickListeners();
    if (_questPanel) _questPanel->RemoveClickListener(this, &GameUIController::OnQuestPanelClick);
    if (_levelSettingsPanel && _levelSettingsPanel->Button())
        _levelSettingsPanel->Button()->RemoveClickListener(this, &GameUIController::OnLevelSettingsBtnClicked);
}

namespace {

/// The first item of kind T in the column, as the button item whose taps the hub takes.
template <class T>
Core::Ref<ButtonSidePanelItem> FindItem(const MainSidePanel& column) {
    auto item = column.GetItem<T>();
    return item ? Core::Ref<ButtonSidePanelItem>(item.Get()) : Core::Ref<ButtonSidePanelItem>();
}

}  // namespace

// Attaching and detaching walk the same table, so the two cannot drift apart; a new side button
// needs just one row. Items are looked up at the time of the call, so one that joins a column
// later gets no handler from an earlier pass.
void GameUIController::WireSideColumnClicks(bool attach) {
    using Handler = void (GameUIController::*)(Core::Ref<BaseButton>);
    struct SideClick {
        bool rightColumn;
        Core::Ref<ButtonSidePanelItem> (*find)(const MainSidePanel&);
        Handler handler;
    };
    // Built once and shared by successive hubs, which works because the rows hold only function
    // and member pointers, no object. For example, the `MysteryCaseEventItem` row searches the
    // left column and connects what it finds to `OnMysteryCaseClick`.
    static const SideClick clicks[] = {
        {true, &FindItem<NpcSkinConversionSpecialOfferItem>, &GameUIController::OnNpcSkinConversionSpecialOfferClick},
        {true, &FindItem<NpcSkinConversionForAdsSpecialOfferItem>,
         &GameUIController::OnNpcSkinConversionForAdsSpecialOfferClick},
        {true, &FindItem<MoneyBoxSpecialOfferPanel>, &GameUIController::OnMoneyBoxClick},
        {true, &FindItem<AfkSpecialOfferItem>, &GameUIController::OnAfkClick},
        {false, &FindItem<BattlePassShortSidePanelItem>, &GameUIController::OnBattlePassShortEventClick},
        {false, &FindItem<BattlePassRegularSidePanelItem>, &GameUIController::OnBattlePassRegularEventClick},
        {false, &FindItem<MysteryCaseEventItem>, &GameUIController::OnMysteryCaseClick},
        {false, &FindItem<WheelOfFortuneEventItem>, &GameUIController::OnWheelOfFortuneClick},
    };
    for (const auto& click : clicks) {
        // The casts to the shared base are needed because the two column types differ and the
        // conditional needs one type. A missing column gives null and its rows are skipped.
        const MainSidePanel* column = click.rightColumn ? static_cast<const MainSidePanel*>(_mainRightSidePanel.Get())
                                                        : static_cast<const MainSidePanel*>(_mainLeftSidePanel.Get());
        auto item = column ? click.find(*column) : Core::Ref<ButtonSidePanelItem>();
        if (!item) continue;
        if (attach)
            item->AddClickListener(this, click.handler);
        else
            item->RemoveClickListener(this, click.handler);
    }
}

void GameUIController::AttachSideColumnListeners() {
    WireSideColumnClicks(true);
    // Only the right column reports visibility, as its items may lead to a special offer window;
    // the left column has clicks alone.
    if (_mainRightSidePanel)
        _mainRightSidePanel->AddVisibilityListenerToItems(this,
                                                          &GameUIController::TryShowSpecialOfferWindowByPanelItem);
}

// Has to run while the side panels still exist, since both removals go through them.
void GameUIController::DetachSideColumnListeners() {
    WireSideColumnClicks(false);
    if (_mainRightSidePanel)
        _mainRightSidePanel->RemoveVisibilityListenerToItems(this,
                                                             &GameUIController::TryShowSpecialOfferWindowByPanelItem);
}

// Does nothing for an empty node or once the layers have been released; `worldPositionStays` goes
// on to `SetParent` unchanged. `ToLowerLayer` works the same way.
void GameUIController::ToUpperLayer(Core::Ref<Stage::Node> node, bool worldPositionStays) {
    if (node && _upperLayer) node->SetParent(_upperLayer, worldPositionStays);
}

void GameUIController::ToLowerLayer(Core::Ref<Stage::Node> node, bool worldPositionStays) {
    if (node && _lowerLayer) node->SetParent(_lowerLayer, worldPositionStays);
}

void GameUIController::EnableEventSystem() { Stage::EventSystem::Instance().SetEnabled(true); }

// Sets a plain switch on the shared event system, not a count: after two calls a single
// `EnableEventSystem` turns input on again.
void GameUIController::DisableEventSystem() { Stage::EventSystem::Instance().SetEnabled(false); }

bool GameUIController::EventSystemActive() const { return Stage::EventSystem::Instance().Enabled(); }

void GameUIController::SetFullscreenMode(bool isNowFullscreen) {
    // A phone always shows the game full screen; the flag keeps what the browser build asked for.
    if (_isFullscreen == isNowFullscreen) return;
    _isFullscreen = isNowFullscreen;
}

}  // namespace Quorlin::Game
