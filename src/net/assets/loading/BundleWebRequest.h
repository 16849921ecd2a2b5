#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/Object.h"
#include "device/network/Http.h"

namespace Quorlin::Game {

/// One running web load of a bundle: its address, and the call that aborts it. Handed to the
/// start handlers of loaders and factories (progress windows read the address).
class BundleWebRequest : public Core::Object {
public:
    explicit BundleWebRequest(std::string url) : _url(std::move(url)) {}

    const std::string& Url() const { return _url; }
    bool IsDone() const { return _done; }
    bool IsAborted() const { return _aborted; }
    /// Bytes of the bundle received so far (0 when nothing is in flight).
    std::uint64_t ReceivedBytes() const { return Device::Http::Received(_handle); }

    /// Stops the download: its answer reaches nobody, and the abort handler runs once instead.
    void Abort();
    void SetHandle(Device::HttpHandle handle) { _handle = handle; }
    void SetAbortHandler(std::function<void()> handler) { _onAbort = std::move(handler); }
    void MarkDone() { _done = true; }

private:
    std::string _url;
    Device::HttpHandle _handle;
    std::function<void()> _onAbort;
    bool _done = false;
    bool _aborted = false;
};

}  // namespace Quorlin::Game
