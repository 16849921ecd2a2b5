#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "framework/process/Process.h"
#include "net/assets/AssetsPorts.h"

namespace Quorlin::Game {

class BundleLibItem;
class LibrariesData;
class WebAssetBundleLoader;

/// Brings the bundles a content library needs into the bundle cache before the library is
/// applied, with their progress in megabytes on the loading screen, and frees the cache of the
/// bundles that no longer match once a library is accepted or rejected.
class LocalBundlesHelper {
public:
    using Finished = Core::Callback<void(bool success)>;
    using BundleList = std::vector<Core::Shared<BundleLibItem>>;

    /// Downloads one bundle into the cache without opening it.
    class LocalBundleUpdatingProcess : public Core::Process {
    public:
        LocalBundleUpdatingProcess(Core::Shared<BundleLibItem> bundle, Core::Callback<void()> onFailHandler);
        const Core::Shared<BundleLibItem>& Bundle() const { return _bundle; }

    protected:
        void PerformExecute() override;
        void PerformCleanup() override;
        void PerformProgressionAbort() override;

    private:
        void OnComplete();
        void OnError(const std::string& error);
        bool IgnoreWhileClosing();

        Core::Shared<BundleLibItem> _bundle;
        Core::Shared<WebAssetBundleLoader> _loader;
        Core::Callback<void()> _onFailHandler;
    };

    /// The loading bar's view of an update: the share of the total size downloaded, as
    /// "6.0MB / 12.0MB".
    class SpecialProgressProvider : public ILoadingScreenProgressProvider {
    public:
        SpecialProgressProvider(Core::Shared<Core::Process> sourceProcess, std::uint32_t totalTargetSize,
                                const std::string& unit);
        float GetCurrentProgressForLoadingScreen() override;
        std::string GetCurrentProgressTextForLoadingScreen(float progress) override;

    private:
        Core::Shared<Core::Process> _sourceProcess;
        std::uint32_t _totalTargetSize;
        std::string _postString;
    };

    /// True when the bundle is neither cached (any version) nor shipped.
    static bool CheckLocalBundleNeedUpdate(const Core::Shared<BundleLibItem>& bundle);
    /// Downloads those that need it; `onDone(false)` once at the first failure (the others are
    /// aborted), `onDone(true)` when all arrived or none was needed.
    static void CheckAndUpdateLocalBundles(const BundleList& bundles, Finished onDone);
    /// After a switch: the bundles of the replaced set that the accepted one lacks or changed
    /// leave the cache, then (when the control record asks) every folder the accepted set does
    /// not name.
    static void CleanupAfterAccept(LibrariesData& accepted, LibrariesData& replaced);
    /// The downloads made for a rejected set that the current set does not share.
    static void CleanupAfterReject(LibrariesData& rejected);

    /// Logs the analytics record of one finished bundle download ("start" or "in_session").
    static void LogDownloadEvent(const std::string& type, BundleLibItem& bundle, bool complete,
                                 std::int64_t loadingStartTimestamp);
    /// The size unit of the server's init answer ("MB").
    static std::string SizeUnitText();
};

}  // namespace Quorlin::Game
