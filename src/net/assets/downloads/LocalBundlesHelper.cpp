/*
 * Fetches the bundles that are neither cached nor shipped, shows the progress on the loading
 * screen, and clears cached bundles after a library change. CheckAndUpdateLocalBundles puts one
 * LocalBundleUpdatingProcess per bundle into a parallel process, and a shared flag lets either the
 * first failure or the final success answer the caller. SpecialProgressProvider turns the progress
 * of that process into text. The cleanup methods compare two sets of library data and pass the
 * differing bundles to the assets controller for deletion.
 */
#include "net/assets/downloads/LocalBundlesHelper.h"

#include <memory>

#include "base/text/Format.h"
#include "framework/Debug.h"
#include "framework/process/ParallelProcess.h"
#include "library/core/BundleLibItem.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/core/LibrariesData.h"
#include "library/core/LibrariesDataUtil.h"
#include "library/core/loading/GameLibraryController.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/DownloadsBundlesData.h"
#include "net/assets/AssetsController.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/loading/WebAssetBundleLoader.h"
#include "net/assets/platform/AssetsHelper.h"
#include "net/server/GameRequestController.h"
#include "net/server/methods/InitControlData.h"
#include "stage/scene/Time.h"

namespace Quorlin::Game {
namespace {

constexpr float kBytesToMebibytes = 1.0f / (1024.0f * 1024.0f);
constexpr const char* kStartType = "start";

}  // namespace

// --- one download ---

LocalBundlesHelper::LocalBundleUpdatingProcess::LocalBundleUpdatingProcess(Core::Shared<BundleLibItem> bundle,
                                                                           Core::Callback<void()> onFailHandler)
    : _bundle(std::move(bundle)), _onFailHandler(std::move(onFailHandler)) {}

void LocalBundlesHelper::LocalBundleUpdatingProcess::PerformExecute() {
    // The loader is kept in a member so that an abort can reach it, and its handlers are set
    // before the request starts.
    _loader = Core::MakeShared<WebAssetBundleLoader>(_bundle);
    _loader->HandleOnComplete(AssetBundleLoader::CompleteHandler(this, [this](auto) { OnComplete(); }));
    _loader->HandleOnError(AssetBundleLoader::ErrorHandler(this, &LocalBundleUpdatingProcess::OnError));
    _loader->ProcessRequest(false);
}

void LocalBundlesHelper::LocalBundleUpdatingProcess::OnComplete() {
    // An answer that comes after the process has ended or been killed is dropped here, so it is
    // neither logged nor completes the process twice.
    if (CurrentState() != State::InProgress) return;
    if (IgnoreWhileClosing()) return;
    QZ_LOG_FORMAT("Download complete: uri={0}, bundle id={1}", _bundle->bundleFile().binary, _bundle->id);
    // Logged before SetComplete because PerformCleanup drops the loader that holds the start time.
    LogDownloadEvent(kStartType, *_bundle, true, _loader ? _loader->LoadingStartTimestamp() : 0);
    SetComplete();
}

void LocalBundlesHelper::LocalBundleUpdatingProcess::OnError(const std::string& error) {
    if (CurrentState() != State::InProgress) return;
    if (IgnoreWhileClosing()) return;
    // The failure handler kills the whole update, this process with it: stay alive to the end.
    Core::Ref<LocalBundleUpdatingProcess> self(this);
    auto alive = self.Lock();
    // The bundle and, further down, the handler are copied to locals: the kill set off by the
    // handler can bring on PerformCleanup, which resets _onFailHandler while it would still be
    // running.
    auto bundle = _bundle;
    Core::Debug::LogErrorFormat("Download error={0}, uri={1}, bundle id={2}", error, bundle->bundleFile().binary,
                                bundle->id);
    LogDownloadEvent(kStartType, *bundle, false, _loader ? _loader->LoadingStartTimestamp() : 0);
    auto handler = _onFailHandler;
    handler();
    // The handler returns without a kill when the update has already been answered; the process
    // then has to end itself.
    if (CurrentState() == State::InProgress) SetComplete();
}

bool LocalBundlesHelper::LocalBundleUpdatingProcess::IgnoreWhileClosing() {
    if (!AssetsPorts::Get().IsAppClosed()) return false;
    // The result is ignored, but the step ends, so that nothing stays held until the process goes.
    SetComplete();
    return true;
}

void LocalBundlesHelper::LocalBundleUpdatingProcess::PerformProgressionAbort() {
    if (_loader) _loader->Abort();
}

void LocalBundlesHelper::LocalBundleUpdatingProcess::PerformCleanup() {
    _loader.Reset();
    // Frees what the handler captured, including the caller's onDone.
    _onFailHandler.Reset();
}

// --- progress ---

LocalBundlesHelper::SpecialProgressProvider::SpecialProgressProvider(Core::Shared<Core::Process> sourceProcess,
                                                                     std::uint32_t totalTargetSize,
                                                                     const std::string& unit)
    : _sourceProcess(std::move(sourceProcess)), _totalTargetSize(totalTargetSize) {
    // The part of the text that stays the same is built once. With unit "MB" and 5,242,880 bytes
    // it is "MB / 5.0MB"; at progress 0.5 the getter puts "2.5" in front, giving "2.5MB / 5.0MB".
    float total = static_cast<float>(_totalTargetSize) * kBytesToMebibytes;
    _postString = Core::Format("{0} / {1:0.0}{2}", unit, total, unit);
}

float LocalBundlesHelper::SpecialProgressProvider::GetCurrentProgressForLoadingScreen() {
    return _sourceProcess->GetProgress();
}

std::string LocalBundlesHelper::SpecialProgressProvider::GetCurrentProgressTextForLoadingScreen(float progress) {
    float done = static_cast<float>(_totalTargetSize) * progress * kBytesToMebibytes;
    return Core::Format("{0:0.0}{1}", done, _postString);
}

// --- the helper ---

bool LocalBundlesHelper::CheckLocalBundleNeedUpdate(const Core::Shared<BundleLibItem>& bundle) {
    // A null bundle needs nothing. A cached one is settled first, and the shipped files are asked
    // about only for the rest.
    if (!bundle) return false;
    if (AssetsController::BundleIsCached(bundle)) return false;
    return !AssetsHelper::CheckUrlInStreamingAssets(bundle->bundleFile().binary);
}

// Answers true at once when the list is empty or no bundle needs fetching; otherwise the answer
// comes later through the callbacks. No answer is given if the app is closed by the time the
// update completes.
void LocalBundlesHelper::CheckAndUpdateLocalBundles(const BundleList& bundles, Finished onDone) {
    if (bundles.empty()) {
        onDone(true);
        return;
    }
    auto update = Core::MakeShared<Core::ParallelProcess>(true, "LocalBundlesHelper.TryUpdateLocalBundles");
    // Shared on the heap because the callbacks that read it run after this function has returned.
    auto answered = std::make_shared<bool>(false);
    // The update owns its items and they own onFail, so a strong pointer captured there would
    // close a cycle and keep them all alive.
    Core::Ref<Core::ParallelProcess> watched(update);
    auto onFail = Core::Callback<void()>::Unowned([watched, answered, onDone] {
        if (*answered) return;
        *answered = true;
        // The flag is already set at this point, so a completion or another failure brought on by
        // the kill gives no second answer.
        if (auto running = watched.Lock()) running->KillIfIncomplete();
        AssetsPorts::Get().StopSpecialProgressTracking();
        onDone(false);
    });
    std::uint32_t total = 0;
    for (const auto& bundle : bundles) {
        if (!CheckLocalBundleNeedUpdate(bundle)) continue;
        auto size = bundle->bundleFile().size;
        // Weighting by file size makes the progress follow bytes, not files: a 30 MB bundle moves
        // it three times as far as a 10 MB one.
        update->AddItem(Core::MakeShared<LocalBundleUpdatingProcess>(bundle, onFail))
            ->SetWeight(static_cast<float>(size));
        total += size;
    }
    // Tested before the tracking starts, so there is no tracking to stop on this path.
    if (update->IsEmpty()) {
        onDone(true);
        return;
    }
    // Tracking starts before Execute, so a failure during Execute has something to stop.
    AssetsPorts::Get().StartSpecialProgressTracking(
        Core::MakeShared<SpecialProgressProvider>(update, total, SizeUnitText()));
    update->Execute(Core::Callback<void()>::Unowned([answered, onDone] {
        if (*answered || AssetsPorts::Get().IsAppClosed()) return;
        AssetsPorts::Get().WaitTillProgressBarAnimationComplete(Core::Callback<void()>::Unowned([answered, onDone] {
            // Tested again because the progress bar's animation ends later than the check above.
            if (*answered) return;
            *answered = true;
            AssetsPorts::Get().StopSpecialProgressTracking();
            onDone(true);
        }));
    }));
}

void LocalBundlesHelper::CleanupAfterAccept(LibrariesData& accepted, LibrariesData& replaced) {
    auto controller = AssetsController::Instance();
    if (!controller) return;
    // When both names refer to the same data there is nothing to compare. Otherwise the data being
    // left comes first and the data that stays second, as in CleanupAfterReject.
    if (&accepted != &replaced)
        controller->DeleteBundlesFromCache(LibrariesDataUtil::GetDifferentBundles(replaced, accepted));
    auto control = ControlLibrary::Instance() ? ControlLibrary::Instance()->Client() : Core::Shared<ControlClient>();
    if (control && control->bundlesManualDeleteEnabled)
        controller->DeleteBundlesFromCacheManuallyWithExceptions(accepted.bundle);
}

void LocalBundlesHelper::CleanupAfterReject(LibrariesData& rejected) {
    auto controller = AssetsController::Instance();
    auto library = GameLibraryController::Instance();
    // Without current data there is nothing to compare the rejected set with, so nothing is
    // deleted.
    if (!controller || !library || !library->CurrentData()) return;
    controller->DeleteBundlesFromCache(LibrariesDataUtil::GetDifferentBundles(rejected, *library->CurrentData()));
}

void LocalBundlesHelper::LogDownloadEvent(const std::string& type, BundleLibItem& bundle, bool complete,
                                          std::int64_t loadingStartTimestamp) {
    // A start of 0 means no start time is known and is logged as 0 ms; a start of 1,000 read at
    // 3,500 gives 2,500 ms.
    auto elapsed = loadingStartTimestamp > 0 ? Stage::Time::UtcMilliseconds() - loadingStartTimestamp : 0;
    const auto& file = bundle.bundleFile();
    DownloadsBundlesData record(type, static_cast<std::uint32_t>(bundle.id), file.size,
                                complete ? "complete" : "failed", static_cast<std::uint32_t>(elapsed),
                                EBroadcastChannel::Default);
    GameAnalyticsController::LogEvent(record);
}

std::string LocalBundlesHelper::SizeUnitText() {
    auto session = GameRequestController::Instance();
    // Without a session or its control data the unit is empty, and the progress text shows bare
    // numbers such as "2.5 / 5.0".
    if (!session || !session->InitResponseControl()) return {};
    return session->InitResponseControl()->downloadSizeFormat;
}

}  // namespace Quorlin::Game
