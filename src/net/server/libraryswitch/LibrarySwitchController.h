#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "net/server/libraryswitch/LibrarySwitchInfo.h"

namespace Quorlin::Game {

class BundleLibItem;
class GameRequestController;
class LibrariesData;
struct AbTestingItemData;
namespace Save {
class ABTestData;
}

/// The A/B and content-library check of every start: which library the player should run, an
/// A/B test entered with "ab.startV3" when the player fits one, and the candidates tried from the
/// most preferred down (download, validate, bring its bundles onto the device, apply, record the
/// mode). When the library in use stays, its start bundles must be on the device before the game
/// goes on. One check owns itself while it runs.
class LibrarySwitchController : public Core::Object {
public:
    using Done = Core::Callback<void()>;
    using UpdateDone = Core::Callback<void(bool success, bool currentLibraryUsed)>;
    using InfoDone = Core::Callback<void(bool success, bool canRetry, bool currentLibraryUsed)>;
    using EnterDone = Core::Callback<void(bool needEnter, std::int32_t abId, const std::string& libver,
                                          const std::string& url, const std::string& track, const std::string& name)>;
    using Finished = Core::Callback<void(bool success)>;
    using InfoList = std::vector<LibrarySwitchInfo>;

    static constexpr float LIBRARY_DOWNLOAD_TIMEOUT = 60;

    /// The whole check; `onDone` when the start may go on.
    static void TryCheckAbTest(Done onDone);
    /// True only when the version parses and the game's is lower; false for an empty one.
    static bool CheckClientNeedUpdateForAb(const std::string& version);

    void ShowLibraryNeedUpdateConfirmWindow(Done onCanceled);
    void ShowRetryOrIgnoreDialog(Done onRetry, Done onIgnore);
    void TryUpdateGameLibrary(UpdateDone onDone);
    void GetLibrarySwitchInfos(InfoList& infos, Done onDone);
    bool TestNeedExitFromCurrentHack() const;
    bool TestNeedExitFromCurrentAb(const Save::ABTestData* record) const;
    bool TestNeedUpdateCurrentAb(const Save::ABTestData& record, std::string& newVersion, std::string& newUrl) const;
    void TestNeedEnterToAb(EnterDone onDone);
    void TryUpdateGameLibraryFromInfo(const LibrarySwitchInfo& info, InfoDone onDone);
    void CheckAndUpdateLocalBundlesForLibrariesData(const Core::Shared<LibrariesData>& data, Finished onDone);
    /// Applies the set with a local backup; false (the current set stays) when it is refused.
    bool ApplyNewLibrariesData(const Core::Shared<LibrariesData>& data, const std::string& url);
    void CheckCurrentGameLibrary(Done onDone);

    /// The candidates of the last run, in the order they were found.
    const InfoList& Infos() const { return _infos; }

private:
    void Begin(Done onDone);
    void Finish();
    void TryCandidate(int index);
    void OnCandidateTried(int index, bool success, bool canRetry, bool currentLibraryUsed);
    void OnTextLoaded(const LibrarySwitchInfo& info, std::optional<std::string> text, InfoDone onDone);
    void OnBundlesChecked(const LibrarySwitchInfo& info, const Core::Shared<LibrariesData>& data, bool sameLibrary,
                          bool success, InfoDone onDone);
    void AddInfo(InfoList& infos, LibrarySwitchInfo info) const;
    void RecordMode(const LibrarySwitchInfo& info) const;
    void AttemptCurrentBundles(Done onDone);
    const AbTestingItemData* FindAb(std::int32_t id) const;

    Core::Shared<LibrarySwitchController> _self;  // held while a check runs
    Done _onDone;
    UpdateDone _onUpdateDone;
    InfoList _infos;
};

}  // namespace Quorlin::Game
