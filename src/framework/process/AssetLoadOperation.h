#pragma once

#include <string>

#include "framework/process/AsyncOperation.h"
#include "stage/assets/Assets.h"

namespace Quorlin::Core {

/// Loads one asset (texture, atlas, font or audio clip) from the open bundles in the
/// background; done once the result has reached the main thread.
template <class T>
class AssetLoadOperation : public AsyncOperation {
public:
    static Shared<AssetLoadOperation> Start(std::string name) {
        auto operation = MakeShared<AssetLoadOperation>();
        Stage::Assets::LoadAsync<T>(operation.Get(), std::move(name),
                                    [op = operation.Get()](Shared<T> asset, const std::string& error) {
                                        op->_asset = std::move(asset);
                                        op->_error = error;
                                        op->Finish();
                                    });
        return operation;
    }

    const Shared<T>& Asset() const { return _asset; }
    /// Why the load failed; empty on success.
    const std::string& Error() const { return _error; }

private:
    Shared<T> _asset;
    std::string _error;
};

}  // namespace Quorlin::Core
