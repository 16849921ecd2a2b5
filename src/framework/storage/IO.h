#pragma once

#include <string_view>

#include "base/crypto/Bytes.h"
#include "base/fields/Json.h"

namespace Quorlin::Core {

/// Turns a record (anything Fields can carry) into bytes and back.
class IO {
public:
    template <class T>
    static Bytes ToByteArray(const T& value) {
        return ToBytes(Json::ToJson(value));
    }
    /// Throws JsonError when the bytes do not hold a T.
    template <class T>
    static T FromByteArray(ByteView bytes) {
        return Json::FromJson<T>(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
};

}  // namespace Quorlin::Core
