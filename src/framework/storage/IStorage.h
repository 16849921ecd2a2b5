#pragma once

#include <string_view>

#include "base/Callback.h"

namespace Quorlin::Core {

class ISerializableData;
class ReadResult;

/// A persistent store of texts under keys, each entry optionally kept per user. Writes never
/// report failure (they log it); reads answer through a callback, before the call returns.
class IStorage {
public:
    using OnRead = Callback<void(const ReadResult&)>;

    virtual ~IStorage() = default;
    virtual void Save(std::string_view key, std::string_view data, std::string_view userId = {}) = 0;
    virtual void Save(std::string_view key, const ISerializableData& data, std::string_view userId = {}) = 0;
    virtual void SaveSecure(std::string_view key, std::string_view data, std::string_view userId = {}) = 0;
    virtual void SaveSecure(std::string_view key, const ISerializableData& data, std::string_view userId = {}) = 0;
    virtual void Remove(std::string_view key, std::string_view userId = {}) = 0;
    virtual void Load(std::string_view key, OnRead onDone, std::string_view userId = {}) = 0;
    virtual void LoadSecure(std::string_view key, OnRead onDone, std::string_view userId = {}) = 0;
};

}  // namespace Quorlin::Core
