#pragma once

#include <string_view>

namespace Quorlin::Core {

/// Opens an address outside the game.
class IWebView {
public:
    virtual ~IWebView() = default;
    virtual void OpenUrl(std::string_view address) = 0;
};

}  // namespace Quorlin::Core
