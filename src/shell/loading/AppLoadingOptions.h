#pragma once

namespace Quorlin::Game {

/// What one loading run is asked to do: a first start, or a soft restart that disposes what the
/// previous run built (and, with the library reload, the session objects too).
struct AppLoadingOptions {
    bool restartMode = false;
    bool needReloadLibraryOnRestart = false;
};

}  // namespace Quorlin::Game
