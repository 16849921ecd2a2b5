#pragma once

#include <string>
#include <string_view>

namespace Quorlin::Core {

/// A string cipher. Decrypt throws on input it cannot decode.
class ICrypter {
public:
    virtual ~ICrypter() = default;
    virtual std::string Encrypt(std::string_view input) const = 0;
    virtual std::string Decrypt(std::string_view input) const = 0;
};

}  // namespace Quorlin::Core
