/*
 * Holds the state common to all bundle loaders and tells it to the handlers. Subclasses do the
 * loading and report through SetStart, SetComplete and SetError. Handlers stay in their lists
 * after being told, so a loader that runs again after a failure tells them again.
 */
#include "net/assets/loading/AssetBundleLoader.h"

#include "net/assets/loading/BundleWebRequest.h"
#include "stage/assets/Bundle.h"
#include "stage/scene/Time.h"

namespace Quorlin::Game {

void AssetBundleLoader::HandleOnStart(StartHandler callback) {
    if (_isStart) {
        callback(_webRequest);
        return;
    }
    _startHandlers.push_back(std::move(callback));
}

void AssetBundleLoader::HandleOnComplete(CompleteHandler callback) {
    if (_isComplete) {
        callback(_bundle);
        return;
    }
    _completeHandlers.push_back(std::move(callback));
}

void AssetBundleLoader::HandleOnError(ErrorHandler callback) {
    if (_isError) {
        callback(_error);
        return;
    }
    _errorHandlers.push_back(std::move(callback));
}

void AssetBundleLoader::Abort() {
    // The request's own state counts: a retry runs a new request after an earlier attempt failed.
    if (_webRequest && !_webRequest->IsDone()) _webRequest->Abort();
    // Set after the request is aborted, because that abort can come straight back through
    // SetError, which clears this flag.
    _isComplete = true;
    // The virtual call lets a subclass drop its own state too, which is how it recognises late
    // answers.
    Dispose();
}

void AssetBundleLoader::Dispose() {
    _bundle.Reset();
    _webRequest.Reset();
    _completeHandlers.clear();
    _errorHandlers.clear();
    _error.clear();
}

void AssetBundleLoader::SetStart(Core::Shared<BundleWebRequest> request) {
    _isStart = true;
    _loadingStartTimestamp = Stage::Time::UtcMilliseconds();
    _webRequest = std::move(request);
    // A handler may dispose of this loader: keep it and walk a copy.
    Core::Ref<AssetBundleLoader> self(this);
    auto alive = self.Lock();
    auto handlers = _startHandlers;
    for (const auto& handler : handlers) handler(_webRequest);
}

void AssetBundleLoader::SetComplete(Core::Shared<Stage::Bundle> bundle) {
    _bundle = std::move(bundle);
    _isComplete = true;
    _isError = false;
    Core::Ref<AssetBundleLoader> self(this);
    auto alive = self.Lock();
    auto handlers = _completeHandlers;
    // A handler that disposes of the loader empties _bundle; this copy still reaches the handlers
    // after it.
    auto opened = _bundle;
    for (const auto& handler : handlers) handler(opened);
}

void AssetBundleLoader::SetError(const std::string& error) {
    // A completion handler added from now on waits for a retry instead of running at once.
    _isComplete = false;
    _isError = true;
    _bundle.Reset();
    _error = error;
    Core::Ref<AssetBundleLoader> self(this);
    auto alive = self.Lock();
    auto handlers = _errorHandlers;
    // Passes the parameter, since a handler that disposes of the loader clears _error.
    for (const auto& handler : handlers) handler(error);
}

}  // namespace Quorlin::Game
