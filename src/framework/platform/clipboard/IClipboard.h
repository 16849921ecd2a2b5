#pragma once

#include <string_view>

namespace Quorlin::Core {

/// Puts plain text on the system clipboard.
class IClipboard {
public:
    virtual ~IClipboard() = default;
    virtual void Push(std::string_view text) = 0;
};

}  // namespace Quorlin::Core
