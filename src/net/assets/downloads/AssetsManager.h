#pragma once

#include <cstdint>

#include "base/Event.h"
#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Game {

class AssetsManager;
class BundleLibItem;
class BundleWebRequest;
class QuestChapterLibItem;
class WebAssetBundleLoader;

/// Where the background downloader learns of the story's progress: the current chapter's order
/// and the two chapter-complete events of the quest controller.
class IAssetsChapterSource {
public:
    virtual ~IAssetsChapterSource() = default;
    virtual int CurrentChapterOrder() = 0;
    /// Calls the manager's HandleChapterComplete and HandleChapterCompleteAfterSwitch on the events.
    virtual void Subscribe(AssetsManager& manager) = 0;
    virtual void Unsubscribe(AssetsManager& manager) = 0;
};

/// Downloads the bundles of the coming chapters into the bundle cache in the background, one at
/// a time, while the player plays; pauses offline and resumes online; frees the cache of a
/// completed chapter. One per loading run; the download maps belong to their owners.
class AssetsManager : public Core::Object {
public:
    /// Makes the manager (paused), sets the cache expiry and subscribes; it becomes the Instance.
    static Core::Shared<AssetsManager> Create();
    static Core::Ref<AssetsManager> Instance();
    /// The story source the next Create subscribes to; none puts the player's quest controller back.
    static void SetChapterSource(Core::Shared<IAssetsChapterSource> source);

    /// A download starts (record and request both empty for a level file).
    Core::Event<Core::Shared<BundleLibItem>, Core::Shared<BundleWebRequest>> OnStart_AssetDownload;
    Core::Event<Core::Shared<BundleLibItem>> OnComplete_AssetDownload;
    Core::Event<Core::Shared<BundleLibItem>> OnError_AssetDownload;
    /// A pass ended; true when nothing is left to download.
    Core::Event<bool> OnAllAssetsLoaded;

    /// While true, a finished download does not start the next one.
    bool DownloadIsPaused = true;
    bool HasErrors = false;

    void CheckAssetsForUpdate();
    /// Clears HasErrors and starts a pass (one pass at a time).
    void UpdateAssets();
    void Clear();

    int TotalCount() const;
    int UpdatedCount() const;
    std::uint64_t TotalBytes() const;
    std::uint64_t DownloadedBytes() const;
    int LastLoadedChapter() const { return _lastLoadedChapter; }
    /// A download of a pass is in flight.
    bool IsDownloading() const { return _downloading; }

    void HandleChapterComplete(Core::Shared<QuestChapterLibItem> chapter);
    void HandleChapterCompleteAfterSwitch(Core::Shared<QuestChapterLibItem> chapter);
    void HandleInternetStatusChanged(bool connected);

    /// One day of cache expiry, and the least number of days.
    static constexpr std::int64_t SECONDS_PER_DAY = 86400;
    static constexpr int MIN_CACHE_EXPIRATION_DAYS = 30;
    static constexpr float LEVEL_PASS_DELAY = 0.05f;

private:
    void Init();
    void StartPass();
    void DownloadBundles();
    void DownloadLevels();
    void EndPass();
    void OnBundleDone(std::int32_t bundleId, bool success);
    void OnLevelDone(std::int32_t levelId, bool success);
    int CurrentChapterOrder() const;
    /// File sizes of the marked bundles, or of those downloaded.
    std::uint64_t BytesOf(bool downloadedOnly) const;

    int _lastLoadedChapter = 0;
    bool _skipFailed = false;
    bool _downloading = false;
    bool _subscribed = false;
    Core::Shared<WebAssetBundleLoader> _currentLoader;  // nobody else holds it while it runs
    Core::Shared<IAssetsChapterSource> _chapterSource;
};

}  // namespace Quorlin::Game
