/*
 * Runs download passes that fetch the marked bundles first and the marked levels after them, one
 * item at a time, writing each result into the map that holds the mark. Each finished item starts
 * the next step, until EndPass reports the outcome. _downloading is set while an item or a delayed
 * step is outstanding and keeps a second pass from starting. _skipFailed makes a pass move past
 * failed entries instead of repeating them. DownloadIsPaused is read when an item finishes, so
 * pausing lets the current one run to its end.
 */
#include "net/assets/downloads/AssetsManager.h"

#include <algorithm>

#include "engine/levels/CompositeLevelImporterFactory.h"
#include "engine/levels/LevelImporterFactory.h"
#include "framework/Debug.h"
#include "framework/Juggler.h"
#include "framework/online/InternetChecker.h"
#include "framework/online/OnlineMonitor.h"
#include "library/core/BundleLibItem.h"
#include "library/core/BundleLibrary.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/records/level/LevelLibItem.h"
#include "library/records/level/LevelLibrary.h"
#include "library/records/story/QuestChapterLibItem.h"
#include "library/records/story/QuestLibItem.h"
#include "library/records/story/QuestLibrary.h"
#include "library/records/story/QuestRangeLibItem.h"
#include "library/records/story/QuestRangeLibrary.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/downloads/LocalBundlesHelper.h"
#include "net/assets/downloads/PlayerChapterSource.h"
#include "net/assets/loading/BundleWebRequest.h"
#include "net/assets/loading/WebAssetBundleLoader.h"
#include "net/assets/platform/BundlePlatform.h"

namespace Quorlin::Game {
namespace {

constexpr const char* kInSessionType = "in_session";
using Levels = Engines::Levels::LevelImporterFactory;

// Holds a Ref, which does not keep the manager alive: whoever calls Create must keep the returned
// pointer.
Core::Ref<AssetsManager>& InstanceSlot() {
    static Core::Ref<AssetsManager> instance;
    return instance;
}

Core::Shared<IAssetsChapterSource>& SourceSlot() {
    static Core::Shared<IAssetsChapterSource> source = Core::MakeShared<PlayerChapterSource>();
    return source;
}

Core::Shared<ControlClient> Control() {
    auto library = ControlLibrary::Instance();
    return library ? library->Client() : Core::Shared<ControlClient>();
}

// Points into the controller's own map, so writes through it are seen by the controller. It is
// null without a controller, and it is fetched anew for each use.
Core::InsertionMap<std::int32_t, int>* BundleMap() {
    auto controller = GameAssetsController::Instance();
    return controller ? &controller->AssetsForDownload() : nullptr;
}

// A waiting entry is pending either way and a downloaded one never is. A failed one is pending
// only while skipFailed is false, which is how a new pass retries earlier failures.
bool Pending(int state, bool skipFailed) {
    return state != GameAssetsController::STATE_DOWNLOADED &&
           !(skipFailed && state == GameAssetsController::STATE_FAILED);
}

}  // namespace

Core::Shared<AssetsManager> AssetsManager::Create() {
    auto manager = Core::MakeShared<AssetsManager>();
    // The slot is filled before Init, so code run by Init's subscriptions can already find the
    // manager through Instance.
    InstanceSlot() = manager;
    manager->Init();
    return manager;
}

Core::Ref<AssetsManager> AssetsManager::Instance() { return InstanceSlot(); }

void AssetsManager::SetChapterSource(Core::Shared<IAssetsChapterSource> source) {
    // Changes the slot only; a manager that already exists keeps the source it took in Init.
    SourceSlot() = source ? std::move(source) : Core::MakeShared<PlayerChapterSource>();
}

void AssetsManager::Init() {
    DownloadIsPaused = true;
    auto control = Control();
    // The setting can lengthen the expiry but not cut it below the minimum: 7 days, or no control
    // record, gives 30 days or 2,592,000 seconds, while 45 stays 45.
    int days = std::max(MIN_CACHE_EXPIRATION_DAYS, control ? control->bundlesCacheExpiration : 0);
    BundlePlatform::Current().SetCacheExpiry(static_cast<std::int64_t>(days) * SECONDS_PER_DAY);
    if (auto monitor = Core::OnlineMonitor::Instance())
        monitor->OnInternetStatusChanged.Add(this, &AssetsManager::HandleInternetStatusChanged);
    _chapterSource = SourceSlot();
    if (_chapterSource) _chapterSource->Subscribe(*this);
    _subscribed = true;
}

void AssetsManager::Clear() {
    // The flag makes a repeated Clear skip the unsubscribing. A running download is not aborted;
    // with the pause set below, its end starts no further item.
    if (_subscribed) {
        if (auto monitor = Core::OnlineMonitor::Instance())
            monitor->OnInternetStatusChanged.Remove(this, &AssetsManager::HandleInternetStatusChanged);
        if (_chapterSource) _chapterSource->Unsubscribe(*this);
        _subscribed = false;
    }
    DownloadIsPaused = true;
}

int AssetsManager::CurrentChapterOrder() const { return _chapterSource ? _chapterSource->CurrentChapterOrder() : -1; }

void AssetsManager::CheckAssetsForUpdate() {
    auto control = Control();
    auto controller = GameAssetsController::Instance();
    if (!control || !controller) return;
    int count = control->chaptersCountForReloading;
    // Zero turns the marking off, and _lastLoadedChapter keeps its former value.
    if (count == 0) return;
    // -1 asks for the whole story, so the number of the last chapter serves as the count.
    if (count == -1) count = control->lastChapter;
    // The current chapter counts as one of the loaded ones, hence the -1. With order 4, count 3
    // and lastChapter 20 the result is 6; with order 18 the sum is 20 and the cap makes it 19.
    _lastLoadedChapter = std::min(CurrentChapterOrder() + count - 1, control->lastChapter - 1);
    controller->GetAssetsForUpdate(count);
}

// Leaves DownloadIsPaused as it is: while that is true, the pass stops after the item it starts
// with.
void AssetsManager::UpdateAssets() {
    HasErrors = false;
    _skipFailed = false;
    StartPass();
}

void AssetsManager::StartPass() {
    // One pass at a time: a pass already under way goes on, now retrying the failed entries too.
    if (_downloading) return;
    DownloadBundles();
}

void AssetsManager::HandleInternetStatusChanged(bool connected) {
    DownloadIsPaused = !connected;
    if (!connected) return;
    HasErrors = false;
    _skipFailed = false;
    StartPass();
}

void AssetsManager::HandleChapterComplete(Core::Shared<QuestChapterLibItem> /*chapter*/) {
    auto control = Control();
    int before = control ? control->chaptersCountBeforeEnd : 0;
    // Waits until the player nears the end of what was marked. With _lastLoadedChapter 6 and 2
    // chapters before the end, order 3 returns here and order 4 goes on to mark more.
    if (CurrentChapterOrder() < _lastLoadedChapter - before) return;
    CheckAssetsForUpdate();
    // The marking above is done even offline; the marked entries then wait until
    // HandleInternetStatusChanged starts a pass.
    if (!Core::InternetChecker::IsConnectionAvailable()) return;
    DownloadIsPaused = false;
    HasErrors = false;
    _skipFailed = false;
    StartPass();
}

void AssetsManager::HandleChapterCompleteAfterSwitch(Core::Shared<QuestChapterLibItem> chapter) {
    auto controller = GameAssetsController::Instance();
    if (!chapter || !controller) return;
    if (auto bundle = chapter->AssetBundle()) {
        // The cached factory is destroyed first, so that it does not outlive the cached bundle
        // deleted on the next line.
        if (auto factory = controller->TryGetFactoryInCache(bundle)) controller->DestroyAssetFactory(factory, true);
        controller->DeleteBundleFromCache(bundle);
    }
    auto ranges = QuestRangeLibrary::Instance();
    auto quests = QuestLibrary::Instance();
    if (!ranges || !quests) return;
    for (int rangeId : chapter->Ranges()) {
        auto range = ranges->GetItem(rangeId);
        if (!range) continue;
        for (const auto& entry : range->Quests()) {
            auto quest = quests->GetItem(entry.questId);
            if (!quest) continue;
            if (auto bundle = quest->GetBundleLibItem()) controller->DeleteBundleFromCache(bundle);
        }
    }
}

void AssetsManager::DownloadBundles() {
    // The scan starts from the top for each item, so marks added or states changed since the last
    // step are taken into account.
    auto* map = BundleMap();
    std::int32_t next = 0;
    bool found = false;
    if (map) {
        for (const auto& [id, state] : *map)
            if (Pending(state, _skipFailed)) {
                next = id;
                found = true;
                break;
            }
    }
    if (!found) {
        // Cleared so that a failed bundle does not make the level stage pass over levels that
        // failed in an earlier pass.
        _skipFailed = false;
        DownloadLevels();
        return;
    }
    auto library = BundleLibrary::Instance();
    auto record = library ? library->GetItem(next) : Core::Shared<BundleLibItem>();
    if (!record) {
        // A marked id the current library no longer has cannot be fetched: it counts as failed.
        Core::Debug::LogErrorFormat("AssetManager. Error download: bundle id {0} has no record", next);
        (*map)[next] = GameAssetsController::STATE_FAILED;
        // Without this the call below would pick the same id again and recurse without end.
        _skipFailed = true;
        DownloadBundles();
        return;
    }
    _downloading = true;
    _currentLoader = Core::MakeShared<WebAssetBundleLoader>(record);
    // The local copy keeps the loader alive if it finishes inside ProcessRequest, as OnBundleDone
    // empties _currentLoader. The handlers are attached first for the same reason: an early answer
    // must find them.
    auto loader = _currentLoader;
    loader->HandleOnStart(AssetBundleLoader::StartHandler(this, [this, record](Core::Shared<BundleWebRequest> request) {
        OnStart_AssetDownload.Raise(record, request);
    }));
    loader->HandleOnComplete(
        AssetBundleLoader::CompleteHandler(this, [this, next](auto) { OnBundleDone(next, true); }));
    loader->HandleOnError(
        AssetBundleLoader::ErrorHandler(this, [this, next](const std::string&) { OnBundleDone(next, false); }));
    loader->ProcessRequest(false);
}

void AssetsManager::OnBundleDone(std::int32_t bundleId, bool success) {
    // Moved into a local because the next step puts a new loader into the member, while this one
    // may still be running the callback that led here.
    auto loader = std::move(_currentLoader);
    _currentLoader.Reset();
    _downloading = false;
    auto record = loader ? loader->Item() : Core::Shared<BundleLibItem>();
    // The state is written before the events are raised, so a listener that asks for UpdatedCount
    // or DownloadedBytes gets figures that include this item.
    if (auto* map = BundleMap())
        (*map)[bundleId] = success ? GameAssetsController::STATE_DOWNLOADED : GameAssetsController::STATE_FAILED;
    if (record) {
        if (!success) Core::Debug::LogError("AssetManager. Error download: " + record->bundleFile().binary);
        LocalBundlesHelper::LogDownloadEvent(kInSessionType, *record, success, loader->LoadingStartTimestamp());
    }
    if (success)
        OnComplete_AssetDownload.Raise(record);
    else
        OnError_AssetDownload.Raise(record);
    // From the first failure on, the pass takes waiting entries only; otherwise the scan would
    // return to this bundle again and again.
    if (!success) _skipFailed = true;
    // StartPass, unlike a direct call of DownloadBundles, does nothing if a listener of the events
    // above has already started a download.
    if (!DownloadIsPaused) StartPass();
}

void AssetsManager::DownloadLevels() {
    auto library = LevelLibrary::Instance();
    std::int32_t next = 0;
    bool found = false;
    for (const auto& [id, state] : Levels::LevelsForDownload)
        if (Pending(state, _skipFailed)) {
            next = id;
            found = true;
            break;
        }
    if (!found) {
        EndPass();
        return;
    }
    auto level = library ? library->GetItem(next) : Core::Shared<LevelLibItem>();
    _downloading = true;
    // Raised before the record is tested, so that a level without a record still gives a start
    // event followed by an error event.
    OnStart_AssetDownload.Raise(nullptr, nullptr);
    if (!level) {
        OnLevelDone(next, false);
        return;
    }
    Engines::CompositeLevelImporterFactory::DownloadFromServer(
        level->files, Engines::CompositeLevelImporterFactory::DownloadDone(
                          this, [this, next](bool success) { OnLevelDone(next, success); }));
}

void AssetsManager::OnLevelDone(std::int32_t levelId, bool success) {
    _downloading = false;
    Levels::LevelsForDownload[levelId] =
        success ? GameAssetsController::STATE_DOWNLOADED : GameAssetsController::STATE_FAILED;
    if (success) {
        OnComplete_AssetDownload.Raise(nullptr);
    } else {
        Core::Debug::LogErrorFormat("AssetManager. Error download level id: {0}", levelId);
        OnError_AssetDownload.Raise(nullptr);
        _skipFailed = true;
    }
    // _downloading stays false on this path, so a later StartPass can take up the work.
    if (DownloadIsPaused) return;
    _downloading = true;  // the delayed step belongs to this pass
    // The delayed step goes back to the levels, not to the bundles, so bundles marked in the
    // meantime wait for the next pass.
    Core::Juggler::Invoke(LEVEL_PASS_DELAY, Core::Callback<void()>(this, [this] {
                              _downloading = false;
                              DownloadLevels();
                          }));
}

void AssetsManager::EndPass() {
    _downloading = false;
    _skipFailed = false;
    DownloadIsPaused = true;
    // Whatever is not downloaded counts as missing: 12 marked and 10 downloaded leave 2, so
    // HasErrors is set and listeners get false. With nothing marked the result is 0 and they get
    // true. The flags are settled before the event, so a listener may start a new pass from it.
    int missing = TotalCount() - UpdatedCount();
    HasErrors = missing > 0;
    OnAllAssetsLoaded.Raise(missing <= 0);
}

int AssetsManager::TotalCount() const {
    auto* map = BundleMap();
    return static_cast<int>((map ? map->size() : 0) + Levels::LevelsForDownload.size());
}

int AssetsManager::UpdatedCount() const {
    int count = 0;
    if (auto* map = BundleMap())
        for (const auto& [id, state] : *map)
            if (state == GameAssetsController::STATE_DOWNLOADED) ++count;
    for (const auto& [id, state] : Levels::LevelsForDownload)
        if (state == GameAssetsController::STATE_DOWNLOADED) ++count;
    return count;
}

std::uint64_t AssetsManager::TotalBytes() const { return BytesOf(false); }

std::uint64_t AssetsManager::DownloadedBytes() const { return BytesOf(true); }

// Covers bundles only, whereas TotalCount and UpdatedCount include levels too. An id without a
// record in the current library adds no bytes.
std::uint64_t AssetsManager::BytesOf(bool downloadedOnly) const {
    std::uint64_t total = 0;
    auto library = BundleLibrary::Instance();
    if (auto* map = BundleMap(); map && library)
        for (const auto& [id, state] : *map)
            if (!downloadedOnly || state == GameAssetsController::STATE_DOWNLOADED)
                if (auto record = library->GetItem(id)) total += record->bundleFile().size;
    return total;
}

}  // namespace Quorlin::Game
