/*
 * Decides at a start which content library the game runs on and swaps it in. Begin applies the
 * version gates, GetLibrarySwitchInfos lists candidates from the player's mode, the A/B list and
 * the developer overrides, and TryCandidate walks that list from its end until one is accepted. A
 * new candidate is loaded, parsed, validated and given its bundles before it replaces the library
 * in use, and the player's mode is recorded after that. If no candidate is accepted, or the
 * accepted one is already in use, the current library's bundles are checked instead. The steps are
 * callbacks on one check object, which holds itself until Finish.
 */
#include "net/server/libraryswitch/LibrarySwitchController.h"

#include <fmt/format.h>

#include "framework/Debug.h"
#include "framework/online/InternetChecker.h"
#include "framework/platform/deviceinfo/OperatingSystem.h"
#include "library/core/ConfigurationData.h"
#include "library/core/LibrariesData.h"
#include "library/core/LibrariesDataUtil.h"
#include "library/core/LibraryList.h"
#include "library/core/LocaleLibData.h"
#include "library/core/LocaleLibrary.h"
#include "library/core/loading/GameLibraryController.h"
#include "net/NetPorts.h"
#include "net/assets/downloads/LocalBundlesHelper.h"
#include "net/server/GameRequestController.h"
#include "net/server/libraryswitch/LibrarySwitchPorts.h"
#include "net/server/methods/AbStartRequest.h"
#include "net/server/methods/AbTestingItemData.h"
#include "net/server/methods/InitControlData.h"
#include "net/server/staticcontent/StaticContentUtil.h"
#include "net/server/transport/RequestSendProcess.h"
#include "player/save/ABTestData.h"
#include "player/save/PlayerData.h"

namespace Quorlin::Game {
namespace {

using Mode = Player::LibraryMode;

const char* ModeName(Mode mode) {
    switch (mode) {
        case Mode::Main:
            return "Main";
        case Mode::Ab:
            return "Ab";
        case Mode::Hack:
            return "Hack";
        default:
            return "Undefined";
    }
}

const std::string& SwitchMainLibver() { return ConfigurationData::Instance().Library().MainLibver(); }

void ClearDeveloperOverrides() {
    GameRequestController::enableLibraryHackModeOnUpdate = false;
    GameRequestController::disableLibraryHackModeOnUpdate = false;
    GameRequestController::initLibverHackLibrary.clear();
    GameRequestController::targetLibraryHackLibver.clear();
}

std::string SupportMailPrefix() {
    auto locales = LocaleLibrary::Instance();
    if (!locales || !locales->Locale()) return {};
    return locales->Locale()->windows.rate.support.mailPrefix;
}

}  // namespace

// --- the whole check ---

void LibrarySwitchController::TryCheckAbTest(Done onDone) {
    auto check = Core::MakeShared<LibrarySwitchController>();
    // The check owns itself from here on, since the local reference ends with this call while
    // downloads and windows are still pending. Finish breaks the cycle, so every path has to end
    // there.
    check->_self = check;
    check->Begin(std::move(onDone));
}

void LibrarySwitchController::Begin(Done onDone) {
    _onDone = std::move(onDone);
    auto session = GameRequestController::Instance();
    // Without a connection, an init answer or a player there is nothing to decide from, so the
    // start goes on with the library it has.
    if (!Core::InternetChecker::IsConnectionAvailable() || !session || !session->InitResponseControl() ||
        !Player::Instance()) {
        Finish();
        return;
    }
    const auto& control = *session->InitResponseControl();
    // The hard gate: with the game at 1.4.2 and the gate at 1.5.0 the update window opens and no
    // candidate is tried. Cancelling it lets the start go on.
    if (CheckClientNeedUpdateForAb(control.libraryUpdateVersionV2)) {
        ShowLibraryNeedUpdateConfirmWindow(Done(this, &LibrarySwitchController::Finish));
        return;
    }
    // The soft gate works silently: a game below it skips the switch without a window. A missing
    // A/B list skips it too, but an empty list does not, because a player may have to leave a test
    // that is gone.
    if (!CheckClientNeedUpdateForAb(control.softLibraryUpdateVersionV2) && session->InitResponseHasAb()) {
        TryUpdateGameLibrary(UpdateDone(this, [this](bool success, bool currentLibraryUsed) {
            // A newly applied library had its bundles fetched on the way in. The library in use
            // still needs that check, whether it was chosen again or is left after every candidate
            // failed.
            if (!success || currentLibraryUsed)
                CheckCurrentGameLibrary(Done(this, &LibrarySwitchController::Finish));
            else
                Finish();
        }));
        return;
    }
    Finish();
}

void LibrarySwitchController::Finish() {
    // The self-reference moves to a local so the object lives until done() has returned, even if
    // this was the last one. Nothing of the object is used after the callback.
    auto keep = std::move(_self);
    _self.Reset();
    auto done = std::move(_onDone);
    _onDone.Reset();
    done();
}

bool LibrarySwitchController::CheckClientNeedUpdateForAb(const std::string& version) {
    // An empty gate means no gate. Versions that cannot be compared count as recent enough too:
    // 1.4.2 against 1.5.0 differs by -1 at the second part and needs an update, while 1.4 against
    // 1.4.0 is an error and does not.
    if (version.empty()) return false;
    bool error = false;
    int comparison = GameRequestController::CompareAppVersions(Core::OperatingSystem::GameVersion(), version, error);
    return !error && comparison < 0;
}

void LibrarySwitchController::ShowLibraryNeedUpdateConfirmWindow(Done onCanceled) {
    auto session = GameRequestController::Instance();
    auto windows = NetPorts::ServerWindows;
    // With no window to ask through, this counts as a cancel, so the start is not left waiting.
    if (!windows || !session || !session->InitResponseControl()) {
        onCanceled();
        return;
    }
    const auto& texts = session->InitResponseControl()->window.libraryUpdate;
    // The window can stay open longer than the session lives, so its button holds a watched
    // reference and does nothing once the controller is gone.
    Core::Ref<GameRequestController> watched(session);
    windows->OpenLibraryUpdateWindow(texts.title, texts.description, texts.okBtn, texts.cancelBtn, onCanceled,
                                     Done(this,
                                          [watched] {
                                              if (auto live = watched.Lock())
                                                  live->RedirectToMarketAndQuitApplication();
                                          }),
                                     true, true);
}

void LibrarySwitchController::ShowRetryOrIgnoreDialog(Done onRetry, Done onIgnore) {
    auto session = GameRequestController::Instance();
    auto windows = NetPorts::ServerWindows;
    // Failing to ask counts as ignoring, which moves on to the next candidate; choosing retry here
    // could repeat the same failure without end.
    if (!windows || !session || !session->InitResponseControl()) {
        onIgnore();
        return;
    }
    const auto& texts = session->InitResponseControl()->window.libraryError;
    // Mind the crossed order: the first callback belongs to the second button text. Here that
    // pairs retry with onRetry and tryLater with onIgnore, just as cancelBtn goes with onCanceled
    // in the update window.
    windows->OpenLibraryUpdateWindow(texts.title, texts.description, texts.tryLater, texts.retry, onRetry, onIgnore,
                                     true, false);
}

// --- candidates ---

void LibrarySwitchController::TryUpdateGameLibrary(UpdateDone onDone) {
    // Kept in a member because the result may come several callbacks later, after any number of
    // candidates and a dialog.
    _onUpdateDone = std::move(onDone);
    GetLibrarySwitchInfos(_infos, Done(this, [this] {
                              // The overrides hold for one pass. They are cleared here and not
                              // earlier, because the list's last step still reads them after the
                              // A/B answer has come.
                              ClearDeveloperOverrides();
                              // The most wanted candidate stands last: a list of Main, Ab, Hack is
                              // tried at 2, then 1, then 0. An empty list starts at -1 and reports
                              // failure at once.
                              TryCandidate(static_cast<int>(_infos.size()) - 1);
                          }));
}

void LibrarySwitchController::TryCandidate(int index) {
    if (index < 0) {
        _onUpdateDone(false, false);
        return;
    }
    TryUpdateGameLibraryFromInfo(_infos[index],
                                 InfoDone(this, [this, index](bool success, bool canRetry, bool currentLibraryUsed) {
                                     OnCandidateTried(index, success, canRetry, currentLibraryUsed);
                                 }));
}

void LibrarySwitchController::OnCandidateTried(int index, bool success, bool canRetry, bool currentLibraryUsed) {
    GameRequestController::LogBlack(
        fmt::format("# OnTriedUpdateGameLibraryFromNextInfo: success={} canRetry={} currentLibraryUsed={}", success,
                    canRetry, currentLibraryUsed));
    if (success) {
        _onUpdateDone(true, currentLibraryUsed);
        return;
    }
    // The dialog is offered just for the candidate tried first. With two entries, a retryable
    // failure at index 1 asks the player, while one at index 0 goes straight to -1 and ends the
    // walk.
    if (canRetry && index == static_cast<int>(_infos.size()) - 1) {
        ShowRetryOrIgnoreDialog(Done(this, [this, index] { TryCandidate(index); }),
                                Done(this, [this, index] { TryCandidate(index - 1); }));
        return;
    }
    TryCandidate(index - 1);
}

void LibrarySwitchController::AddInfo(InfoList& infos, LibrarySwitchInfo info) const {
    GameRequestController::LogBlack(
        fmt::format("# switch info added: mode={}, libver={}, url={}, abId={}, abTrack={}, abName={}",
                    ModeName(info.mode), info.libver, info.url, info.abId, info.abTrack, info.abName));
    infos.push_back(std::move(info));
}

// Appends to `infos` and may return before the list is complete, since the A/B question goes to
// the server. The lambdas hold `infos` by reference, so it has to outlive the call; the caller
// passes the member _infos.
void LibrarySwitchController::GetLibrarySwitchInfos(InfoList& infos, Done onDone) {
    auto session = GameRequestController::Instance();
    auto player = Player::Instance();
    if (!session || !player) {
        onDone();
        return;
    }
    auto mode = player->GetCurrentLibraryMode();
    auto libver = player->GetCurrentLibver();
    const auto& data = player->GetData();
    const Save::ABTestData* record = data && data->adTestData ? data->adTestData.Get() : nullptr;
    const auto& mainUrl = session->InitResponseMainLibrary().url;
    const auto& currentUrl = session->InitResponseCurrentLibrary().url;
    std::string newVersion, newUrl;
    // Leaving a hack or an A/B test goes back to the main library.
    if ((mode == Mode::Hack && TestNeedExitFromCurrentHack()) ||
        (mode == Mode::Ab && TestNeedExitFromCurrentAb(record))) {
        AddInfo(infos, {Mode::Main, SwitchMainLibver(), mainUrl});
    } else if (mode != Mode::Ab) {
        // Main and hack players keep their libver, now at the address the init answer gave for the
        // current library.
        AddInfo(infos, {mode, libver, currentUrl});
    } else if (TestNeedUpdateCurrentAb(*record, newVersion, newUrl)) {
        // Here the mode is Ab and TestNeedExitFromCurrentAb returned false, which it does just for
        // a non-null record, so `record` may be dereferenced in this branch and the next. Main
        // goes in first as the fallback if the test's new version fails.
        AddInfo(infos, {Mode::Main, SwitchMainLibver(), mainUrl});
        AddInfo(infos, {Mode::Ab, newVersion, newUrl, record->id, record->track, record->name});
    } else {
        AddInfo(infos, {Mode::Ab, libver, currentUrl, record->id, record->track, record->name});
    }
    Core::Ref<GameRequestController> watched(session);
    auto addHack = [this, &infos, watched, onDone] {
        // A hack goes on top of the list and so is tried first, unless the list already ends with
        // the current one. back() is valid because each branch above added an entry.
        if (infos.back().mode != Mode::Hack && GameRequestController::enableLibraryHackModeOnUpdate) {
            auto live = watched.Lock();
            AddInfo(infos, {Mode::Hack, GameRequestController::targetLibraryHackLibver,
                            live ? live->InitResponseNextLibrary().url : std::string()});
        }
        onDone();
    };
    // Entering a test is considered just when the list ends with Main, so a player who stays in a
    // test or a hack is not asked into another test.
    if (infos.back().mode != Mode::Main) {
        addHack();
        return;
    }
    TestNeedEnterToAb(EnterDone(
        this, [this, &infos, addHack](bool needEnter, std::int32_t abId, const std::string& version,
                                      const std::string& url, const std::string& track, const std::string& name) {
            if (needEnter) AddInfo(infos, {Mode::Ab, version, url, abId, track, name});
            addHack();
        }));
}

// A new hack target counts as leaving the current one. With the enable flag on and a target other
// than the current libver, the list becomes Main, perhaps Ab, then the new Hack, which is tried
// first.
bool LibrarySwitchController::TestNeedExitFromCurrentHack() const {
    if (GameRequestController::disableLibraryHackModeOnUpdate) return true;
    if (!GameRequestController::enableLibraryHackModeOnUpdate) return false;
    auto player = Player::Instance();
    return !player || GameRequestController::targetLibraryHackLibver != player->GetCurrentLibver();
}

// The pointer leads into the session's own list, so use it at once and do not keep it across a
// callback.
const AbTestingItemData* LibrarySwitchController::FindAb(std::int32_t id) const {
    auto session = GameRequestController::Instance();
    if (!session) return nullptr;
    for (const auto& item : session->InitResponseAb())
        if (item.id == id) return &item;
    return nullptr;
}

bool LibrarySwitchController::TestNeedExitFromCurrentAb(const Save::ABTestData* record) const {
    // A record without an id or a name points to no test variant, so there is nothing to stay in.
    if (!record || record->id == 0 || record->name.empty()) return true;
    const auto* item = FindAb(record->id);
    if (!item) return true;
    auto player = Player::Instance();
    // An empty exit targeting passes, so a test without one cannot be kept.
    if (!player || player->CheckTargeting(item->exitTargeting)) return true;
    // The player stays if the variant is still offered with both a version and an address; a
    // variant no longer in the list falls through to leaving.
    for (const auto& variant : item->library)
        if (variant.name == record->name) return variant.version.empty() || variant.url.empty();
    return true;
}

// Writes the two outputs just when it returns true. GetLibrarySwitchInfos calls it after the exit
// test has passed, so the matching variant then has a version and an address.
bool LibrarySwitchController::TestNeedUpdateCurrentAb(const Save::ABTestData& record, std::string& newVersion,
                                                      std::string& newUrl) const {
    const auto* item = FindAb(record.id);
    if (!item) return false;
    for (const auto& variant : item->library) {
        if (variant.name != record.name) continue;
        if (variant.version == record.libver) return false;
        newVersion = variant.version;
        newUrl = variant.url;
        return true;
    }
    return false;
}

void LibrarySwitchController::TestNeedEnterToAb(EnterDone onDone) {
    auto session = GameRequestController::Instance();
    auto player = Player::Instance();
    std::vector<int> ids;
    // The exit targeting is tested here as well, so that a player is not put into a test that
    // TestNeedExitFromCurrentAb would end at the next start.
    if (session && player)
        for (const auto& item : session->InitResponseAb())
            if (item.available && player->CheckTargeting(item.targeting) && !player->CheckTargeting(item.exitTargeting))
                ids.push_back(item.id);
    // With no test to enter, the answer is given at once and no request is sent.
    if (ids.empty()) {
        onDone(false, 0, {}, {}, {}, {});
        return;
    }
    AbStartRequest::Send(ids, SwitchMainLibver())
        ->Handle(Core::Callback<void(RequestResult<AbStartResponse>)>(
            this, [onDone](const RequestResult<AbStartResponse>& result) {
                if (result.error && !result.error->Code.empty())
                    Core::Debug::LogError("AbStart request error: " + result.error->Message);
                // A successful answer may still carry abId 0, which means no test was started; it
                // is treated like a failed request.
                if (result.isSuccess && result.data.abId != 0) {
                    const auto& answer = result.data;
                    onDone(true, answer.abId, answer.library.version, answer.library.url, answer.abTrack,
                           answer.library.name);
                    return;
                }
                onDone(false, 0, {}, {}, {}, {});
            }));
}

// --- one candidate ---

void LibrarySwitchController::TryUpdateGameLibraryFromInfo(const LibrarySwitchInfo& info, InfoDone onDone) {
    // Trying again cannot help without an address, so this failure is reported as not retryable.
    if (info.url.empty()) {
        onDone(false, false, false);
        return;
    }
    auto library = GameLibraryController::Instance();
    // The same address as the loaded library means no download and no validation. The bundle
    // result is dropped here, because Begin runs CheckCurrentGameLibrary for a library already in
    // use and that check waits for success.
    if (library && library->CurrentData() && info.url == library->CurrentUrl()) {
        auto current = library->CurrentData();
        CheckAndUpdateLocalBundlesForLibrariesData(current, Finished(this, [this, info, current, onDone](bool) {
                                                       OnBundlesChecked(info, current, true, true, onDone);
                                                   }));
        return;
    }
    // `info` is a reference into the candidate list, so the callback takes a copy to use when the
    // text arrives.
    StaticContentUtil::LoadTextAsync(
        info.url,
        Core::Callback<void(std::optional<std::string>)>(
            this,
            [this, info, onDone](std::optional<std::string> text) { OnTextLoaded(info, std::move(text), onDone); }),
        LIBRARY_DOWNLOAD_TIMEOUT);
}

void LibrarySwitchController::OnTextLoaded(const LibrarySwitchInfo& info, std::optional<std::string> text,
                                           InfoDone onDone) {
    // A failed load may be retried. Text that arrived but does not parse or validate may not, and
    // the next candidate takes its turn.
    if (!text) {
        onDone(false, true, false);
        return;
    }
    std::string error;
    auto data = LibrariesData::FromJson(*text, &error);
    if (!data) {
        Core::Debug::LogErrorFormat("failed to parse libraries data from text: {0}", error);
        onDone(false, false, false);
        return;
    }
    bool valid = false;
    // A validity test that throws leaves `valid` false, so a broken candidate is rejected like an
    // invalid one and does not stop the start.
    try {
        valid = LibraryList::Instance().IsDataValid(*data);
    } catch (const std::exception& failure) {
        Core::Debug::LogException(failure);
    }
    if (!valid) {
        Core::Debug::LogError("downloaded lib data is not valid! version: " + data->version +
                              ", checksum: " + data->checksum + ".");
        onDone(false, false, false);
        return;
    }
    CheckAndUpdateLocalBundlesForLibrariesData(data, Finished(this, [this, info, data, onDone](bool success) {
                                                   OnBundlesChecked(info, data, false, success, onDone);
                                               }));
}

void LibrarySwitchController::OnBundlesChecked(const LibrarySwitchInfo& info, const Core::Shared<LibrariesData>& data,
                                               bool sameLibrary, bool success, InfoDone onDone) {
    auto library = GameLibraryController::Instance();
    if (!library) {
        onDone(false, false, false);
        return;
    }
    // The library stays but the mode is still recorded, because a candidate can bring another
    // mode, libver or test id under the same address.
    if (sameLibrary) {
        library->ChangeStatus(library->CurrentSource(), true);
        RecordMode(info);
        onDone(true, false, true);
        return;
    }
    if (!success) {
        // The rejected candidate may already have brought some bundles, so they are cleaned up
        // before the failure is reported.
        LocalBundlesHelper::CleanupAfterReject(*data);
        onDone(false, true, false);
        return;
    }
    // Taken before the new data is applied, since CurrentData() gives the new set afterwards and
    // the cleanup below needs both.
    auto replaced = library->CurrentData();
    if (!ApplyNewLibrariesData(data, info.url)) {
        // Valid by every library's test and still refused when applied: an invalid candidate, and
        // the current set stays.
        Core::Debug::LogError("downloaded lib data is not valid! version: " + data->version +
                              ", checksum: " + data->checksum + ".");
        LocalBundlesHelper::CleanupAfterReject(*data);
        onDone(false, false, false);
        return;
    }
    // Recorded once the library has accepted the data, so a refused candidate leaves the player's
    // mode, libver and test as they were.
    RecordMode(info);
    if (replaced) LocalBundlesHelper::CleanupAfterAccept(*data, *replaced);
    onDone(true, false, false);
}

void LibrarySwitchController::RecordMode(const LibrarySwitchInfo& info) const {
    if (auto player = Player::Instance())
        player->SetLibraryMode(info.mode, info.libver, info.abId, info.abTrack, info.abName);
}

// Tries twice: with 3 preloaded chapters it asks for the start bundles plus those of the next 3,
// and if that fails, for the start bundles alone. onDone gets false just when the smaller set
// fails too.
void LibrarySwitchController::CheckAndUpdateLocalBundlesForLibrariesData(const Core::Shared<LibrariesData>& data,
                                                                         Finished onDone) {
    auto session = GameRequestController::Instance();
    int chapters =
        session && session->InitResponseControl() ? session->InitResponseControl()->chaptersCountForPreloading : 0;
    auto bundles = LibrariesDataUtil::GetBundlesForStartPlusNextChapters(*data, chapters);
    LocalBundlesHelper::CheckAndUpdateLocalBundles(
        bundles, LocalBundlesHelper::Finished(this, [data, onDone](bool success) {
            if (success) {
                onDone(true);
                return;
            }
            LocalBundlesHelper::CheckAndUpdateLocalBundles(LibrariesDataUtil::GetBundlesForStart(*data), onDone);
        }));
}

bool LibrarySwitchController::ApplyNewLibrariesData(const Core::Shared<LibrariesData>& data, const std::string& url) {
    auto library = GameLibraryController::Instance();
    if (!library) return false;
    // An exception from SetData becomes a plain refusal, so the caller can clean up and go on to
    // the next candidate.
    try {
        return library->SetData(data, true, url, LibrarySource::Server, true);
    } catch (const std::exception& failure) {
        Core::Debug::LogException(failure);
        return false;
    }
}

// --- the library in use ---

void LibrarySwitchController::CheckCurrentGameLibrary(Done onDone) { AttemptCurrentBundles(std::move(onDone)); }

// Unlike a candidate, the library in use cannot be skipped: onDone is called when its start
// bundles are in place or when there is no library to check, and a failure leads to another
// attempt.
void LibrarySwitchController::AttemptCurrentBundles(Done onDone) {
    auto library = GameLibraryController::Instance();
    if (!library || !library->CurrentData()) {
        onDone();
        return;
    }
    auto bundles = LibrariesDataUtil::GetBundlesForStart(*library->CurrentData());
    LocalBundlesHelper::CheckAndUpdateLocalBundles(
        bundles, Finished(this, [this, onDone](bool success) {
            if (success) {
                onDone();
                return;
            }
            Core::Debug::LogError("# current lib bundles check and update failed!");
            auto session = GameRequestController::Instance();
            auto windows = NetPorts::ServerWindows;
            auto retry = Done(this, [this, onDone] { AttemptCurrentBundles(onDone); });
            if (!windows || !session || !session->InitResponseControl()) {
                retry();
                return;
            }
            const auto& texts = session->InitResponseControl()->window.libraryError;
            // The support mail does not end the wait: the window comes back with the next attempt.
            auto support = Done(this, [retry] {
                if (LibrarySwitchPorts::SupportMail)
                    LibrarySwitchPorts::SupportMail->OpenSupportMail(SupportMailPrefix());
                retry();
            });
            windows->OpenLibraryUpdateWindow(texts.title, texts.description, texts.support, texts.retry, retry, support,
                                             true, false);
        }));
}

}  // namespace Quorlin::Game
