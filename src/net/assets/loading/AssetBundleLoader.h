#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Stage {
class Bundle;
}

namespace Quorlin::Game {

class BundleWebRequest;

/// Opens one bundle from one source and tells its start, completion and failure. A handler
/// given after the state is reached runs at once with the stored value and is not kept.
class AssetBundleLoader : public Core::Object {
public:
    using StartHandler = Core::Callback<void(Core::Shared<BundleWebRequest> request)>;
    using CompleteHandler = Core::Callback<void(Core::Shared<Stage::Bundle> bundle)>;
    using ErrorHandler = Core::Callback<void(const std::string& error)>;

    ~AssetBundleLoader() override = default;

    void HandleOnStart(StartHandler callback);
    void HandleOnComplete(CompleteHandler callback);
    void HandleOnError(ErrorHandler callback);
    /// Stops a running download and ends the loader: complete and disposed.
    void Abort();

    /// The bundle name that becomes the factory's `Name`.
    virtual std::string GetBundleName() const = 0;
    /// Drops the bundle, the web request and the completion and error handlers.
    virtual void Dispose();

    bool IsStart() const { return _isStart; }
    bool IsComplete() const { return _isComplete; }
    bool IsError() const { return _isError; }
    const std::string& Error() const { return _error; }
    const Core::Shared<Stage::Bundle>& LoadedBundle() const { return _bundle; }
    /// Milliseconds since the Unix epoch at the start of the download.
    std::int64_t LoadingStartTimestamp() const { return _loadingStartTimestamp; }

protected:
    AssetBundleLoader() = default;
    void SetStart(Core::Shared<BundleWebRequest> request);
    void SetComplete(Core::Shared<Stage::Bundle> bundle);
    void SetError(const std::string& error);

private:
    Core::Shared<Stage::Bundle> _bundle;
    Core::Shared<BundleWebRequest> _webRequest;
    bool _isStart = false;
    bool _isComplete = false;
    bool _isError = false;
    std::string _error;
    std::vector<CompleteHandler> _completeHandlers;
    std::vector<ErrorHandler> _errorHandlers;
    std::vector<StartHandler> _startHandlers;
    std::int64_t _loadingStartTimestamp = 0;
};

}  // namespace Quorlin::Game
