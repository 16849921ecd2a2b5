/*
 * Keeps the state of the loading process in one struct behind a static accessor, so that separate
 * steps can share the run's options, the done-flags and the objects they have made. The objects
 * sit in shared handles, so whatever is stored here lives at least until its slot is cleared or
 * replaced. The controller types are only forward-declared, which spares users of this header
 * their definitions.
 */
#pragma once

#include <optional>

#include "base/Callback.h"
#include "base/Ref.h"
#include "framework/Juggler.h"
#include "net/analytics/AnalyticsPorts.h"
#include "shell/loading/AppLoadingOptions.h"

namespace Quorlin::Game {

class AssetsManager;
class GameAssetsController;
class GameHudDropController;
class GameHudPriceController;
class GameLibraryController;
class GameRequestController;
class GameUIController;
class GameWindowManager;
class Player;

/// The attribution listener's way back into the loading run.
class AttributionReceiver : public Core::Object, public IAttributionReceiver {
public:
    void CallOnAttributionReceived() override;
};

/// The class-level state of the loading process: the run's options, the done-flags and the
/// objects its steps made, held here for as long as they live.
struct LoadingProcessorState {
    // Empty until options are stored, which lets a reader tell "no options yet" from options left
    // at their defaults.
    std::optional<AppLoadingOptions> _loadingOptions;
    Core::Callback<void()> _onAttributionReceived;
    std::optional<Core::JugglerRoutine> _attributionRoutine;
    int _attributionGeneration = 0;

    // Each flag starts false and belongs to this struct, not to a single run, so a value set here
    // stays until some code writes it back.
    bool _appSettingsInitialized = false;
    bool _analyticsServicesInitialized = false;
    bool _hudTogglerInitialized = false;
    bool _huaweiSdkInitialized = false;
    bool _socialServicesInitialized = false;
    bool _gameStorageControllerInitialized = false;
    bool _playerSocialInitialized = false;
    bool _syncManagerInitialized = false;
    bool _requestControllerCreated = false;
    bool _requestControllerInitialized = false;
    bool _debugLoggerInitialized = false;
    bool _assetsHelperInitialized = false;
    bool _audioControllerInitialized = false;
    bool _abTestChecked = false;
    bool _playerLocaleSet = false;
    bool _analyticsServicesAdded = false;
    bool _startScreenResolutionInitialized = false;
    bool _devServerMarkShown = false;

    // These handles start empty, so code that may run before the step that fills one has to test
    // it.
    Core::Shared<GameLibraryController> library;
    Core::Shared<GameAssetsController> assets;
    Core::Shared<Player> player;
    Core::Shared<GameRequestController> requestController;
    Core::Shared<GameWindowManager> windowManager;
    Core::Shared<GameUIController> ui;
    Core::Shared<AssetsManager> assetsManager;
    Core::Shared<GameHudDropController> hudDrop;
    Core::Shared<GameHudPriceController> hudPrice;
    Core::Shared<AttributionReceiver> attributionReceiver;

    // Keep the result as a reference: a copy of the struct would go out of step with the flags and
    // handles that other steps change.
    static LoadingProcessorState& Get();
};

}  // namespace Quorlin::Game
