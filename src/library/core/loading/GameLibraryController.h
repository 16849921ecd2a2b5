#pragma once

#include <optional>
#include <string>
#include <utility>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "library/core/loading/LibrarySource.h"

namespace Quorlin::Game {

class LibrariesData;
class LocalLibraryProvider;

/// The one holder of the current content data set. Applying a set refills every library in place;
/// a set that fails to load is refused and the current one stays.
class GameLibraryController : public Core::Object {
public:
    GameLibraryController();
    ~GameLibraryController() override;

    static Core::Ref<GameLibraryController> Instance();
    /// Raised by every ChangeStatus.
    static Core::Event<> StatusChangedEvent;

    const Core::Shared<LibrariesData>& CurrentData() const { return _currentData; }
    const std::string& CurrentUrl() const { return _currentUrl; }
    LibrarySource CurrentSource() const { return _currentSource; }
    bool CurrentIsActual() const { return _currentIsActual; }

    /// Loads the saved copy or the shipped one; throws "local library initialization failed! ..."
    /// when neither gives a data set (the callback then never runs).
    void LoadDataFromLocal(Core::Callback<void()> onDone);
    /// Makes `librariesData` current. When any library refuses it, every library gets the
    /// current set back, nothing is stored, and the result is false.
    bool SetData(Core::Shared<LibrariesData> librariesData, bool withLocalBackup, const std::string& dataUrl,
                 LibrarySource source, bool isActual);
    void ChangeStatus(LibrarySource source, bool isActual);

    /// (version text or nothing, isOverride) of the current data set.
    static std::pair<std::optional<std::string>, bool> GetCurrentVersionInfo();
    static std::string GetCurrentVersionForShow();
    static std::optional<std::string> GetCurrentVersionForLog();

private:
    void LoadLocal(bool forceRestore, Core::Callback<void()> onDone);
    void ApplyLocal(const Core::Shared<LibrariesData>& data, const std::string& url, LibrarySource source,
                    bool restoredAlready, Core::Callback<void()> onDone);
    /// SetData; a refusal is logged as an error, or as a warning where it is a recovery.
    bool Apply(Core::Shared<LibrariesData> librariesData, bool withLocalBackup, const std::string& dataUrl,
               LibrarySource source, bool isActual, bool refusalIsRecovery);
    /// Gives the libraries back the current set after a refused one.
    void RestoreCurrent();

    Core::Shared<LocalLibraryProvider> _provider;
    Core::Shared<LibrariesData> _currentData;
    std::string _currentUrl;
    LibrarySource _currentSource = LibrarySource::Undefined;
    bool _currentIsActual = false;
};

}  // namespace Quorlin::Game
