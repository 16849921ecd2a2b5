/*
 * Matches late answers of a remote store to the callbacks waiting for them by key. A callback is
 * added before the request is answered, and the first success or failure removes and calls it.
 */
#include "framework/storage/BaseCloud.h"

#include "framework/Debug.h"
#include "framework/storage/ReadResult.h"

namespace Quorlin::Core {

void BaseCloud::AddHandler(std::string_view key, OnRead handler) {
    if (HasHandler(key)) {
        // The refused callback runs inside this call, and the one already waiting stays
        // registered.
        handler(ReadResult::Fail("BaseCloud -> AddHandler: key " + std::string(key) + " already exists!"));
        return;
    }
    _handlers.emplace(std::string(key), std::move(handler));
}

// Drops the callback without calling it; an answer that still arrives is logged as an error and
// otherwise ignored.
void BaseCloud::RemoveHandler(std::string_view key) {
    if (auto it = _handlers.find(key); it != _handlers.end()) _handlers.erase(it);
}

BaseCloud::OnRead BaseCloud::TakeHandler(std::string_view key, std::string_view missingMessage) {
    auto it = _handlers.find(key);
    if (it == _handlers.end()) {
        Debug::LogError(std::string(missingMessage) + std::string(key));
        return {};
    }
    // Moved out before the erase, which destroys the map's entry.
    OnRead handler = std::move(it->second);
    _handlers.erase(it);
    return handler;
}

void BaseCloud::NotifySuccess(std::string_view key, std::string_view value) {
    // Taken out first: the callback may register the next request for the same key.
    if (auto handler = TakeHandler(key, "BaseCloud -> NotifySuccess: handler not found for key: "))
        handler(ReadResult::Success(std::string(value)));
}

void BaseCloud::NotifyFail(std::string_view key, std::string_view error) {
    if (auto handler = TakeHandler(key, "BaseCloud -> NotifyFail: handler not found for key: "))
        handler(ReadResult::Fail(std::string(error)));
}

}  // namespace Quorlin::Core
