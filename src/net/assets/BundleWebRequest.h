#pragma once

#include <string>

#include "base/Object.h"
#include "device/Http.h"

namespace Quorlin::Game {

/// One running web load of a bundle: its address, and the call that aborts it. Handed to the
/// start handlers of loaders and factories (progress windows read the address).
class BundleWebRequest : public Core::Object {
public:
    explicit BundleWebRequest(std::string url) : _url(std::move(url)) {}

    const std::string& Url() const { return _url; }
    bool IsDone() const { return _done; }
    bool IsAborted() const { return _aborted; }

    /// Stops the download; its answer then reaches nobody.
    void Abort();
    void SetHandle(Device::HttpHandle handle) { _handle = handle; }
    void MarkDone() { _done = true; }

private:
    std::string _url;
    Device::HttpHandle _handle;
    bool _done = false;
    bool _aborted = false;
};

}  // namespace Quorlin::Game
