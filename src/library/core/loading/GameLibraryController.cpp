/*
 * Switches all libraries to a new data set or gives them back the current one. Local loading asks
 * a provider for the saved or shipped copy, and the answer goes through the same Apply that
 * SetData uses. Apply refills the libraries first and changes the current set, URL and status only
 * once that has succeeded, so a refusal leaves those fields as they were. Listeners hear of a
 * switch through StatusChangedEvent.
 */
#include "library/core/loading/GameLibraryController.h"

#include <exception>

#include "framework/Debug.h"
#include "library/core/LibrariesData.h"
#include "library/core/LibraryList.h"
#include "library/core/frame/LibraryError.h"
#include "library/core/loading/LocalLibraryProvider.h"

namespace Quorlin::Game {

namespace {

GameLibraryController* instance = nullptr;

constexpr const char* LOCAL_INIT_FAILED =
    "local library initialization failed! Please, check libraries in StreamingAssets.";

}  // namespace

Core::Event<> GameLibraryController::StatusChangedEvent;

GameLibraryController::GameLibraryController() {
    if (instance) throw LibraryError("singleton error!");
    instance = this;
}

GameLibraryController::~GameLibraryController() {
    if (instance == this) instance = nullptr;
}

Core::Ref<GameLibraryController> GameLibraryController::Instance() {
    return instance ? Core::Ref<GameLibraryController>(instance) : Core::Ref<GameLibraryController>();
}

void GameLibraryController::LoadDataFromLocal(Core::Callback<void()> onDone) { LoadLocal(false, std::move(onDone)); }

void GameLibraryController::LoadLocal(bool forceRestore, Core::Callback<void()> onDone) {
    auto provider = Core::MakeShared<LocalLibraryProvider>();
    // Held in a member because the answer may come after this function returns; set before the
    // call because it may also come inside it, and the answer resets the member.
    _provider = provider;
    provider->TryGetLibrariesData(
        LocalLibraryProvider::Answer(this,
                                     [this, forceRestore, onDone](Core::Shared<LibrariesData> data,
                                                                  const std::string& url, LibrarySource source) {
                                         _provider.Reset();
                                         ApplyLocal(data, url, source, forceRestore, onDone);
                                     }),
        forceRestore);
}

void GameLibraryController::ApplyLocal(const Core::Shared<LibrariesData>& data, const std::string& url,
                                       LibrarySource source, bool restoredAlready, Core::Callback<void()> onDone) {
    // A set that loads runs onDone. A refused Cache set on the first pass starts a second pass
    // with restoredAlready true. Everything else, a refused Embed set or an empty URL included,
    // ends in the throw.
    if (data && !url.empty()) {
        // A saved copy that does not load is replaced without a fuss; the shipped one must load.
        const bool recoverable = source == LibrarySource::Cache && !restoredAlready;
        if (Apply(data, false, url, source, false, recoverable)) {
            onDone();
            return;
        }
        // A saved copy that reads but does not load is as broken as one that does not read: the
        // shipped copy replaces it, once.
        if (recoverable) {
            LoadLocal(true, std::move(onDone));
            return;
        }
    }
    throw LibraryError(LOCAL_INIT_FAILED);
}

bool GameLibraryController::SetData(Core::Shared<LibrariesData> librariesData, bool withLocalBackup,
                                    const std::string& dataUrl, LibrarySource source, bool isActual) {
    return Apply(std::move(librariesData), withLocalBackup, dataUrl, source, isActual, false);
}

bool GameLibraryController::Apply(Core::Shared<LibrariesData> librariesData, bool withLocalBackup,
                                  const std::string& dataUrl, LibrarySource source, bool isActual,
                                  bool refusalIsRecovery) {
    if (!librariesData) {
        Core::Debug::LogError("library data is refused: no data");
        return false;
    }
    auto& list = LibraryList::Instance();
    // Empties all libraries before the first is refilled, so while one loads, those after it are
    // empty rather than still holding the previous set.
    list.ClearData();
    try {
        // A set applied again (the current one given back by a caller) keeps its derived values:
        // its records get their PostLoad once.
        if (librariesData->WasLoaded())
            list.ReloadData(*librariesData);
        else
            list.LoadData(*librariesData);
    } catch (const std::exception& error) {
        const auto line = std::string("library data is refused: ") + error.what();
        if (refusalIsRecovery)
            QZ_LOG_WARNING(line);
        else
            Core::Debug::LogError(line);
        // Libraries ahead of the failing one already hold the refused set, so all of them are
        // refilled, not just the one that threw.
        RestoreCurrent();
        return false;
    }
    // Marked after every library has taken the set; applying it again then goes through
    // ReloadData.
    librariesData->MarkLoaded();
    _currentData = std::move(librariesData);
    QZ_LOG_WARNING("GameLibraryController.CurrentUrl = " + dataUrl);
    _currentUrl = dataUrl;
    if (withLocalBackup) LocalLibraryProvider::SaveLibrariesData(*_currentData, dataUrl);
    ChangeStatus(source, isActual);
    return true;
}

void GameLibraryController::RestoreCurrent() {
    auto& list = LibraryList::Instance();
    list.ClearData();
    // With no current set, as on the first load, the libraries stay empty.
    if (!_currentData) return;
    try {
        list.ReloadData(*_currentData);
    } catch (const std::exception& error) {
        // The current set loaded before, so this cannot fail short of a broken library.
        Core::Debug::LogError(std::string("current library data could not be given back: ") + error.what());
    }
}

void GameLibraryController::ChangeStatus(LibrarySource source, bool isActual) {
    _currentSource = source;
    _currentIsActual = isActual;
    // Raised last so that listeners read the new source and flag; when Apply is the caller they
    // also find the new set and URL in place.
    StatusChangedEvent.Raise();
}

std::pair<std::optional<std::string>, bool> GameLibraryController::GetCurrentVersionInfo() {
    if (!instance || !instance->_currentData) return {std::nullopt, false};
    const auto& data = *instance->_currentData;
    // An override name wins over the version: version "7" with override "test" gives ("test",
    // true), while an empty version without an override gives ("production", false).
    if (data.overrideLibrary.empty()) return {data.version.empty() ? "production" : data.version, false};
    return {data.overrideLibrary, true};
}

std::string GameLibraryController::GetCurrentVersionForShow() {
    auto [text, isOverride] = GetCurrentVersionInfo();
    const auto shown = text.value_or("");
    // Override "test" is shown as "prod(test)"; without a data set the text is empty.
    return isOverride ? "prod(" + shown + ")" : shown;
}

std::optional<std::string> GameLibraryController::GetCurrentVersionForLog() { return GetCurrentVersionInfo().first; }

}  // namespace Quorlin::Game
