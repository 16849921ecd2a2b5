/*
 * Brings a loaded player to a usable state and takes its listeners off again later.
 * CreateFinalizationProcess chains the steps: controllers are set up from the save data, the data
 * is migrated and validated, listeners are attached, and leftovers are settled before
 * initialization completes. The set-up is a graph in which some steps wait for others, among them
 * the chain from tracking permission through consent to ads. The process can run again on the same
 * Player, so controllers are reused and subscriptions are removed before they are added. Once
 * attached, a change in a watched controller ends in SaveData.
 */
#include <algorithm>
#include <charconv>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "events/battlepass/BattlePass.h"
#include "events/battlepass/BattlePassController.h"
#include "events/timed/EventsController.h"
#include "framework/Debug.h"
#include "framework/Juggler.h"
#include "framework/platform/deviceinfo/OperatingSystem.h"
#include "framework/process/ConditionalProcess.h"
#include "framework/process/SerialProcess.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "monetization/ads/AdsEventExecutor.h"
#include "monetization/ads/consent/ATTracking.h"
#include "monetization/ads/consent/ConsentInformation.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "monetization/rateus/RateUsController.h"
#include "offers/SpecialOffersController.h"
#include "player/Player.h"
#include "player/PlayerSubcontroller.h"
#include "player/SettingsController.h"
#include "player/controllers/BackgroundController.h"
#include "player/controllers/BoostsController.h"
#include "player/controllers/DailyBonusController.h"
#include "player/controllers/DecorController.h"
#include "player/controllers/DropController.h"
#include "player/controllers/LevelController.h"
#include "player/controllers/LiveController.h"
#include "player/controllers/MoneyController.h"
#include "player/controllers/NeedsController.h"
#include "player/controllers/NpcController.h"
#include "player/controllers/PriceController.h"
#include "player/controllers/QuestController.h"
#include "player/controllers/SkinsForAdsController.h"
#include "player/controllers/TutorialController.h"
#include "player/save/PlayerData.h"
#include "player/save/level/LevelData.h"
#include "player/save/shop/BillingData.h"

namespace Quorlin::Game {

namespace {

/// The platform name of the phones that ask for tracking permission.
constexpr const char* kIPhonePlatformName = "ios";

// Empty when there is no control library; callers then fall back to false flags or an empty device
// list.
Shared<ControlClient> ControlClientOrNone() {
    auto library = ControlLibrary::Instance();
    return library ? library->Client() : Shared<ControlClient>();
}

bool RunsOnIPhone() { return Core::OperatingSystem::ExternalPlatformName() == kIPhonePlatformName; }

/// The system version's major and minor parts as one number ("14.5.1" gives 14.5); 0 when none.
float SystemVersionNumber() {
    const std::string version = Core::OperatingSystem::SystemVersion();
    // Skips text in front of the number: in "iOS 14.5.1" the first digit is at 4, the first dot at
    // 6 and the second at 8, so "14.5" is parsed.
    const auto begin = version.find_first_of("0123456789");
    if (begin == std::string::npos) return 0;
    const auto major = version.find('.', begin);
    // Without any dot the whole text is used, so "17" gives 17.
    const auto end = major == std::string::npos ? version.size() : version.find('.', major + 1);
    float number = 0;
    const char* first = version.data() + begin;
    // With a single dot, as in "14.5", the search for a second one returns npos, and the minimum
    // brings the end back to the text's length. from_chars ignores the locale, so the dot is the
    // decimal sign on every device.
    std::from_chars(first, version.data() + std::min(end, version.size()), number);
    return number;
}

/// The privacy services may answer on their own thread: the answer is handed to the main thread,
/// unless it came on the thread that asked (the main thread) already.
void OnAskingThread(std::thread::id asking, std::function<void()> action) {
    // On the same thread the action runs before this function returns. Otherwise it waits in
    // AdsEventExecutor, which both callers initialize before they ask.
    if (std::this_thread::get_id() == asking) {
        action();
        return;
    }
    AdsEventExecutor::ExecuteInUpdate(std::move(action));
}

}  // namespace

// The items run one after another, and the order matters: migration and validation come after the
// controllers exist, and listeners are attached only then, so earlier controller changes do not
// each cause a save through OnControllerChanged.
Shared<Core::Process> Player::CreateFinalizationProcess() {
    auto process = MakeShared<Core::SerialProcess>(false, "Player.CreateFinalizationProcess");
    // The graph is built when this step is reached, not when the outer process is created.
    process->AddLazyItem(Callback<Shared<Core::Process>()>(this, [this] { return CreateSubcontrollersSetupProcess(); }))
        ->SetDebugTag("CreateSubcontrollersSetupProcess");
    process->AddSyncAction(Callback<void()>(this, &Player::MigrateData))->SetDebugTag("MigrateData");
    // ValidateData finishes within the call, so done follows directly; without it the process
    // would not move on.
    process
        ->AddAsyncAction(Callback<void(Callback<void()>)>(this,
                                                          [this](Callback<void()> done) {
                                                              ValidateData();
                                                              done();
                                                          }))
        ->SetDebugTag("ValidateData");
    process->AddSyncAction(Callback<void()>(this, &Player::AttachListeners))->SetDebugTag("AttachListeners");
    // Comes after AttachListeners, so changes that the lives and level controllers report while
    // aborting are saved.
    process->AddSyncAction(Callback<void()>(this, &Player::TryAbortLastPlayingLevel))
        ->SetDebugTag("TryAbortLastPlayingLevel");
    process->AddSyncAction(Callback<void()>(this, &Player::TryMergeDeprecatedBillingData))
        ->SetDebugTag("TryMergeDeprecatedBillingData");
    process->AddSyncAction(Callback<void()>(this, &Player::CompleteInitialization));
    return process;
}

// The first call creates the controller and registers it; a later call clears and reuses the same
// object, so Refs given out earlier still point to it and the lists gain no duplicates. `watched`
// decides whether its changes lead to a save.
template <class T>
void Player::SetUp(Shared<T>& controller, bool watched) {
    if (controller) {
        controller->Clear();
    } else {
        controller = MakeShared<T>();
        _controllers.push_back(controller);
        if (watched) _watchedControllers.push_back(controller);
    }
    // The data is handed over on both paths and before Init, so a reused controller does not keep
    // working on the earlier save data.
    controller->ReloadData(_localData);
    controller->Init();
}

Shared<Core::Process> Player::CreateSubcontrollersSetupProcess() {
    using Item = Ref<Core::ConditionalProcessItem>;
    auto graph = MakeShared<Core::ConditionalProcess>(false, "Player.CreateSubcontrollersSetupProcess");
    // Adds a tagged step and returns its item, so requirements can be attached to it further down.
    auto step = [&](std::string tag, Callback<void()> setUp) -> Item {
        auto item = graph->AddSyncAction(std::move(setUp));
        item->SetDebugTag(std::move(tag));
        return item;
    };
    // The fixed order of the set-up; what each step waits for is added once every step exists.
    Item quests = step("questSetupItem", Callback<void()>(this, [this] { SetUp(_quests, true); }));
    step("levelsSetupItem", Callback<void()>(this, [this] { SetUp(_levels, true); }));
    step("needsSetupItem", Callback<void()>(this, [this] { SetUp(_needs, true); }));
    Item money = step("moneySetupItem", Callback<void()>(this, [this] { SetUp(_money, true); }));
    step("backgroundSetupItem", Callback<void()>(this, [this] { SetUp(_background, true); }));
    Item lives = step("livesSetupItem", Callback<void()>(this, [this] { SetUp(_lives, true); }));
    Item price = step("priceSetupItem", Callback<void()>(this, [this] { SetUp(_price, true); }));
    // The one controller in this graph that is not watched: its own change event does not trigger
    // a save. It is still registered for disposal.
    Item drop = step("dropSetupItem", Callback<void()>(this, [this] { SetUp(_drop, false); }));
    Item daily = step("dailyBonusSetupItem", Callback<void()>(this, [this] { SetUp(_dailyBonus, true); }));
    Item decor = step("decorSetupItem", Callback<void()>(this, [this] { SetUp(_decor, true); }));
    Item npc = step("npcSetupItem", Callback<void()>(this, [this] { SetUp(_npc, true); }));
    step("skinsForAdsSetupItem", Callback<void()>(this, [this] { SetUp(_skinsForAds, true); }));
    Item boosts = step("boostSetupItem", Callback<void()>(this, [this] { SetUp(_boosts, true); }));
    // Quests are added first but wait for drop, which itself waits for five others. Money, lives,
    // boosts, decor and npc thus come first, then drop, then quests.
    quests->AddRequirements(drop);
    price->AddRequirements(money, lives);
    drop->AddRequirements(money, lives, boosts, decor, npc);
    daily->AddRequirements(drop);
    step("specialOfferItem", Callback<void()>(this, [this] { SetUp(_specialOffers, true); }))->AddRequirements(drop);
    step("battlepassItem", Callback<void()>(this, [this] { SetUp(_battlePassController, true); }));
    Item events = step("eventsItem", Callback<void()>(this, [this] { SetUp(_events, true); }));
    events->AddRequirements(lives);
    graph->AddSyncAction(Callback<void()>(this, [this] { SetUp(_tutorial, true); }));
    step("rateUsItem", Callback<void()>(this, [this] { SetUp(_rateUs, true); }));
    // Tracking, consent and ads form a chain: the consent step reads the tracking status, and the
    // ads controller is constructed with the consent result. Letting one overtake another would
    // make it work with an answer not yet given.
    Item tracking =
        graph->AddAsyncAction(Callback<void(Callback<void()>)>(this, &Player::RequestTrackingAuthorization));
    Item consent = graph->AddAsyncAction(Callback<void(Callback<void()>)>(this, &Player::RequestConsentInformation));
    tracking->SetDebugTag("RequestTrackingAuthorization");
    consent->SetDebugTag("RequestConsentInformation").AddRequirements(tracking);
    step("adsController", Callback<void()>(this, &Player::SetupAdsController))->AddRequirements(consent);
    // UnsubscribeControllers does nothing until this flag is set.
    graph->AddSyncAction(Callback<void()>(this, [this] { _createSubcontrollersComplete = true; }))
        ->SetDebugTag("_createSubcontrollersComplete = true");
    return graph;
}

// Must call `done` on every path, because the consent step, and behind it the ads step, wait for
// it.
void Player::RequestTrackingAuthorization(Callback<void()> done) {
    const auto control = ControlClientOrNone();
    // Without a control client both flags are false.
    const bool rewardEnabled = control && control->idfa.rewardEnabled;
    const bool noRewardWindowEnabled = control && control->idfa.noRewardWindowEnabled;
    const bool iPhone = RunsOnIPhone();
    // Stays 0 off the iPhone, where the version is not read at all.
    const float systemVersion = iPhone ? SystemVersionNumber() : 0.0f;
    if (iPhone) QZ_LOG_FORMAT("AskIDFAWindowShowed floatVersionVal:{0}", systemVersion);
    if (!ATTracking::NeedsRequestAtStart(iPhone, systemVersion, IDFARequested(), rewardEnabled,
                                         noRewardWindowEnabled)) {
        done();
        return;
    }
    // Needed before asking, since the answer may come on another thread and is then queued in the
    // executor.
    AdsEventExecutor::Initialize();
    // Marks the question as asked before going on, so the mark is saved even if the player
    // refused.
    Callback<void()> answered(this, [this, done] {
        SetIDFARequested();
        done();
    });
    // The thread id is taken here, while still on the asking thread; inside the handler it would
    // name the answering thread. The status is ignored because RequestConsentInformation reads it
    // for itself.
    ATTracking::RequestTrackingAuthorization([asking = std::this_thread::get_id(), answered](EAuthorizationStatus) {
        OnAskingThread(asking, [answered] { answered(); });
    });
}

// Sets _isUserConsentObtained, which SetupAdsController reads, and then calls `done`, whether
// consent is given, refused or fails to arrive.
void Player::RequestConsentInformation(Callback<void()> done) {
    // On an iPhone without tracking permission the consent form is skipped and the result is no
    // consent. Other platforms go on to ask.
    if (RunsOnIPhone() && ATTracking::Status() != EAuthorizationStatus::Authorized) {
        _isUserConsentObtained = false;
        done();
        return;
    }
    AdsEventExecutor::Initialize();
    const auto control = ControlClientOrNone();
    const auto testDevices = control ? control->consentTestDevices : std::vector<std::string>();
    // Success and failure both end here, so the flag and `done` are handled in one place.
    Callback<void(bool)> answered(this, [this, done](bool given) {
        _isUserConsentObtained = given;
        done();
    });
    const auto asking = std::this_thread::get_id();
    ConsentInformation::RequestConsent(IConsentInformation::Success::Unowned([asking, answered](bool given) {
                                           OnAskingThread(asking, [answered, given] { answered(given); });
                                       }),
                                       IConsentInformation::Failure::Unowned([asking, answered] {
                                           // A failed request counts as consent not given, and
                                           // start-up continues.
                                           OnAskingThread(asking, [answered] { answered(false); });
                                       }),
                                       testDevices);
}

// Follows the same create-or-clear pattern as SetUp, which cannot be used here because it
// constructs controllers without arguments and this one takes the consent result.
void Player::SetupAdsController() {
    if (_ads) {
        _ads->Clear();
    } else {
        _ads = MakeShared<GameAdsController>(_isUserConsentObtained);
        _controllers.push_back(_ads);
        _watchedControllers.push_back(_ads);
    }
    _ads->ReloadData(_localData);
    _ads->Init();
}

// Despite the name, this grants the starting rewards to a new player; existing data that is not
// marked new is left as it is.
void Player::ValidateData() {
    if (_localData && !_isNewData) return;
    GrantStartingRewards();
    SaveData();
    // Clearing the mark keeps a second finalization on the same Player from granting the rewards
    // again.
    _isNewData = false;
}

void Player::AttachListeners() {
    // The frame, pause and quit handlers are added once; the flag keeps a repeated finalization
    // from registering them twice.
    if (!_listenersAttached) {
        Core::Juggler::AddLateUpdateHandler(Ref<Core::ILateUpdateHandler>(this));
        Core::Juggler::AddPauseHandler(Ref<Core::IPauseHandler>(this));
        Core::Juggler::AddQuitHandler(Ref<Core::IQuitHandler>(this));
        _listenersAttached = true;
    }
    // A finalization on a kept Player subscribes again: remove first, so each stays single.
    UnsubscribeControllers();
    for (const auto& controller : _watchedControllers)
        controller->OnInternalDataChanged.Add(this, &Player::OnControllerChanged);
    // The battle-pass controller is among the watched ones; the passes' own event is heard too.
    for (const auto& pass : {RegularBattlePass(), ShortBattlePass()}) {
        if (!pass) continue;
        // Removed here as well, because UnsubscribeControllers returns early while the set-up is
        // not marked complete.
        pass->OnInternalDataChanged.Remove(this, &Player::OnControllerChanged);
        pass->OnInternalDataChanged.Add(this, &Player::OnControllerChanged);
    }
    if (_settings) {
        _settings->OnLanguageChanged.Remove(this, &Player::OnLanguageChanged);
        _settings->OnLanguageChanged.Add(this, &Player::OnLanguageChanged);
    }
}

// Leaves the frame hub and the settings alone, so AttachListeners can use it to refresh
// subscriptions and DetachListeners to end them.
void Player::UnsubscribeControllers() {
    if (!_createSubcontrollersComplete) return;
    for (const auto& controller : _watchedControllers)
        controller->OnInternalDataChanged.Remove(this, &Player::OnControllerChanged);
    for (const auto& pass : {RegularBattlePass(), ShortBattlePass()})
        if (pass) pass->OnInternalDataChanged.Remove(this, &Player::OnControllerChanged);
}

// Undoes AttachListeners and also drops the callbacks waiting for initialization. The flag is
// reset, so a later AttachListeners registers the handlers anew.
void Player::DetachListeners() {
    if (_listenersAttached) {
        Core::Juggler::RemoveLateUpdateHandler(Ref<Core::ILateUpdateHandler>(this));
        Core::Juggler::RemovePauseHandler(Ref<Core::IPauseHandler>(this));
        Core::Juggler::RemoveQuitHandler(Ref<Core::IQuitHandler>(this));
        _listenersAttached = false;
    }
    UnsubscribeControllers();
    if (_settings) _settings->OnLanguageChanged.Remove(this, &Player::OnLanguageChanged);
    ClearInitializedCallbacks();
}

// Uses the full list and not the watched one, which leaves out the drop controller.
void Player::DisposeControllers() {
    // Every controller goes, also those that tick with the frame hub: none may run on a gone player.
    for (const auto& controller : _controllers) controller->Dispose();
}

// The single handler for all watched controllers and both passes; it does not learn which one
// changed.
void Player::OnControllerChanged() { SaveData(); }

}  // namespace Quorlin::Game
