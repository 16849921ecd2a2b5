/*
 * Ends an unfinished request once, setting the flag before anything can call back in.
 */
#include "net/assets/loading/BundleWebRequest.h"

namespace Quorlin::Game {

void BundleWebRequest::Abort() {
    if (_done || _aborted) return;
    _aborted = true;
    if (_handle) Device::Http::Abort(_handle);
    // Moved out first, so the member is already empty while the handler runs.
    auto handler = std::move(_onAbort);
    _onAbort = nullptr;
    if (handler) handler();
}

}  // namespace Quorlin::Game
