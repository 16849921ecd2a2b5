/*
 * Parses an answer before the subclass hook runs, so the hook can read its code and content from
 * Handler().
 */
#include "net/social/webbridge/Request.h"

#include "net/social/webbridge/ResponseHandler.h"

namespace Quorlin::Game::WebBridge {

void Request::CheckListener(const std::string& result) {
    if (_disposed) return;
    if (_handler) _handler->Parse(result);
    PerformCheckListener();
}

void Request::Dispose() {
    PerformDispose();
    _disposed = true;
}

}  // namespace Quorlin::Game::WebBridge
