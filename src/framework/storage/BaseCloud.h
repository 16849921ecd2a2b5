#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Object.h"

namespace Quorlin::Core {

class ReadResult;

/// The frame of a remote key-value store whose answers arrive later: each key has at most one
/// pending result callback, answered once by NotifySuccess or NotifyFail.
class BaseCloud : public Object {
public:
    using OnRead = Callback<void(const ReadResult&)>;

    virtual void Save(std::string_view uniqueName, std::string_view savedData) = 0;
    virtual void Load(std::string_view uniqueName, OnRead onDone) = 0;
    virtual void Remove(std::string_view uniqueName) = 0;

    /// Refuses a second pending callback for a key: the new one fails at once.
    void AddHandler(std::string_view key, OnRead handler);
    void RemoveHandler(std::string_view key);
    /// Hands the answer to the key's pending callback, which is then forgotten.
    void NotifySuccess(std::string_view key, std::string_view value);
    void NotifyFail(std::string_view key, std::string_view error);

    bool HasHandler(std::string_view key) const { return _handlers.find(key) != _handlers.end(); }

private:
    OnRead TakeHandler(std::string_view key, std::string_view missingMessage);

    std::map<std::string, OnRead, std::less<>> _handlers;
};

}  // namespace Quorlin::Core
