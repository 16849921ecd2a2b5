/*
 * Keeps window nodes in a static cache keyed by name and balances the interaction locks that
 * windows take on a level. Loaders go through LoadWindowAsset, which reuses a live cached node or
 * instantiates one from a factory; OpenLoaded then hands the window to the base manager. The show
 * and close hooks take a lock and give it back. The cache is shared by the process, while the lock
 * list and its counter belong to one manager and have to change together.
 */
#include "shell/windows/GameWindowManager.h"

#include <algorithm>
#include <map>

#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "offers/BaseSpecialOfferController.h"
#include "offers/SpecialOffersController.h"
#include "player/Player.h"
#include "shell/hud/GameUIController.h"
#include "stage/scene/Node.h"
#include "ui/windows/BaseWindow.h"

namespace Quorlin::Game {
namespace {

Core::Shared<IAssetFactory>& MainUiOverride() {
    static Core::Shared<IAssetFactory> factory;
    return factory;
}

// A reference can be set while its node is already gone, so both are checked before a cached entry
// is reused.
bool NodeAlive(const Core::Ref<Stage::Node>& node) { return node && !node->IsGone(); }

}  // namespace

GameWindowManager::WindowAssets GameWindowManager::_windowsAssets;

Core::Ref<GameWindowManager> GameWindowManager::Instance() {
    return Core::RefCast<GameWindowManager>(WindowManager::Instance());
}

GameWindowManager::GameWindowManager(Core::Ref<Stage::Node> windowsLayer, Core::Ref<Stage::Node> loadingWindowsLayer)
    : WindowManager(std::move(windowsLayer), std::move(loadingWindowsLayer)) {}

GameWindowManager::~GameWindowManager() = default;

Core::Shared<IAssetFactory> GameWindowManager::MainUiFactory() {
    // A factory that was set wins over the bundle's; setting a null one brings the main UI bundle
    // back.
    if (MainUiOverride()) return MainUiOverride();
    auto assets = GameAssetsController::Instance();
    return assets ? assets->MainUi() : Core::Shared<IAssetFactory>();
}

void GameWindowManager::SetMainUiFactory(Core::Shared<IAssetFactory> factory) { MainUiOverride() = std::move(factory); }

void GameWindowManager::Dispose() {
    // The locks go back first, while the manager is still whole, so a level that outlives it does
    // not stay blocked. The cache is emptied too, although it is static.
    ReleaseAllLevelLocks();
    DisposeAssets();
    WindowManager::Dispose();
}

// Templates and the cache.

Core::Ref<Stage::Node> GameWindowManager::LoadWindowAsset(std::string_view name,
                                                          const Core::Shared<IAssetFactory>& factory,
                                                          Core::Ref<Stage::Node> parent, bool nullResultAllowed) {
    return LoadWindowAsset(name, name, factory, std::move(parent), nullResultAllowed);
}

Core::Ref<Stage::Node> GameWindowManager::LoadSpecialOfferWindow(std::string_view name, BankType bankType) {
    auto player = Player::Instance();
    auto offers = player ? player->SpecialOffers() : Core::Ref<SpecialOffersController>();
    auto offer = offers ? offers->GetOffer(bankType) : Core::Ref<BaseSpecialOfferController>();
    // An offer whose bundle lacks the window opens nothing; its opener says so and goes on.
    return LoadWindowAsset(name, offer ? offer->Factory() : Core::Shared<IAssetFactory>(), {}, true);
}

Core::Ref<Stage::Node> GameWindowManager::LoadBattlePassWindowAsset(std::string_view name,
                                                                    std::string_view templateName,
                                                                    const Core::Shared<IAssetFactory>& factory,
                                                                    Core::Ref<Stage::Node> parent,
                                                                    bool nullResultAllowed) {
    auto instance = LoadWindowAsset(name, templateName, factory, std::move(parent), nullResultAllowed);
    // The template gives the node its own name, so it is renamed to the key it is cached under.
    // Two passes sharing one template thus keep separate entries and separate node names.
    if (instance) instance->SetName(std::string(name));
    return instance;
}

Core::Ref<Stage::Node> GameWindowManager::LoadWindowAsset(std::string_view name, std::string_view templateName,
                                                          const Core::Shared<IAssetFactory>& factory,
                                                          Core::Ref<Stage::Node> parent, bool nullResultAllowed) {
    auto& assets = _windowsAssets;
    // The lookup uses the window's name, not the template's. A live hit returns before the factory
    // is looked at, so a cached window needs no factory and the parent argument has no effect on
    // it.
    if (auto cached = assets.find(name); cached != assets.end()) {
        if (NodeAlive(cached->second)) return cached->second;
        assets.erase(cached);  // destroyed behind the cache's back: made again
    }
    // A factory opened again (a restart) answers only once its preload is done.
    if (!factory || !factory->AssetsPreloaded()) return {};
    if (!parent)
        if (auto manager = WindowManager::Instance()) parent = manager->LoadingWindowsLayer();
    auto instance = factory->InstantiateObject(std::string(templateName), parent, nullResultAllowed);
    // Only a node that was really made is cached; after a failed load the next call tries the
    // factory again.
    if (instance) assets.emplace(std::string(name), instance);
    return instance;
}

Core::Ref<BaseWindow> GameWindowManager::LoadMainUiWindowBase(std::string_view name) {
    auto node = LoadWindowAsset(name, MainUiFactory(), {}, false);
    return node ? node->GetComponent<BaseWindow>() : Core::Ref<BaseWindow>();
}

// Only forgets the entry: the window is not disposed here, unlike in TryDisposeWindowAsset, and
// the next load makes a new node.
void GameWindowManager::TryRemoveWindowAsset(std::string_view name) {
    auto& assets = _windowsAssets;
    if (auto found = assets.find(name); found != assets.end()) assets.erase(found);
}

bool GameWindowManager::TryDisposeWindowAsset(std::string_view name) {
    auto& assets = _windowsAssets;
    auto found = assets.find(name);
    // An active window is in use and is left alone. False therefore covers an unknown name, a node
    // already gone and a window still shown.
    if (found == assets.end() || !NodeAlive(found->second) || found->second->ActiveSelf()) return false;
    // The window is disposed before the erase, because the iterator that leads to it is invalid
    // afterwards. The search includes inactive children, as the node itself is inactive here.
    if (auto window = found->second->GetComponentInChildren<BaseWindow>(true)) window->Dispose(true);
    assets.erase(found);
    return true;
}

void GameWindowManager::DisposeAssets() { _windowsAssets.clear(); }

void GameWindowManager::PrepareBankPrefab(Core::Callback<void()> onDone) {
    // Made ahead, the bank opens without building its many views on the tap; it waits inactive.
    if (auto node = LoadWindowAsset("BankWindow", MainUiFactory(), {}, true)) node->SetActive(false);
    // Runs even when no bank node could be made, so a caller waiting on this step goes on.
    if (onDone) onDone();
}

Core::Ref<BaseWindow> GameWindowManager::OpenLoaded(Core::Ref<BaseWindow> window, bool useQueue) {
    if (!window) return {};
    if (auto manager = WindowManager::Instance()) manager->Open(window, useQueue);
    return window;
}

// The level locks: one per window shown over a level, given back by that window only.

void GameWindowManager::OnPrepareWindowForShow(Core::Ref<BaseWindow> window) {
    if (!LevelLocks || !LevelLocks->LevelScreenExists()) return;
    // A window prepared twice still holds one lock; a second one would never be given back, since
    // closing removes a single entry.
    if (std::any_of(_lockingWindows.begin(), _lockingWindows.end(),
                    [&window](const Core::Ref<BaseWindow>& entry) { return entry.Get() == window.Get(); }))
        return;
    _lockingWindows.push_back(window);
    ++_m3RoundInteractionLockCount;
    LevelLocks->AddM3RoundInteractionsLock();
}

void GameWindowManager::OnWindowClose(Core::Ref<BaseWindow> window) {
    if (!LevelLocks || !LevelLocks->LevelScreenExists() || _m3RoundInteractionLockCount == 0) return;
    // A queued window never took a lock: closing it must not free one that another window holds.
    auto held = std::find_if(_lockingWindows.begin(), _lockingWindows.end(),
                             [&window](const Core::Ref<BaseWindow>& entry) { return entry.Get() == window.Get(); });
    if (held == _lockingWindows.end()) return;
    // List entry, counter and level lock go together: with windows A and B open the count is 2,
    // and closing A leaves B's entry and a count of 1.
    _lockingWindows.erase(held);
    --_m3RoundInteractionLockCount;
    LevelLocks->RemoveM3RoundInteractionsLock();
}

void GameWindowManager::OnCloseAllWindows() {
    // While a blocked window exists the locks stay as they are.
    if (WindowManager::hasBlockedWindow) return;
    ReleaseAllLevelLocks();
}

void GameWindowManager::ReleaseAllLevelLocks() {
    if (!LevelLocks || !LevelLocks->LevelScreenExists()) return;
    // The level is told once per lock held, so a count of 3 makes three calls. Only this manager's
    // own locks are given back, not those the level may hold for other reasons.
    while (_m3RoundInteractionLockCount > 0) {
        --_m3RoundInteractionLockCount;
        LevelLocks->RemoveM3RoundInteractionsLock();
    }
    _lockingWindows.clear();
}

void GameWindowManager::ShowInternetAlert(Core::Callback<void()> callback, bool useQueue) {
    OpenInternetAlertWindow(std::move(callback), useQueue);
}

void GameWindowManager::DisableHudInput() {
    if (auto hud = GameUIController::Instance()) hud->DisableEventSystem();
}

}  // namespace Quorlin::Game
