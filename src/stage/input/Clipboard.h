#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quorlin::Stage {

/// The desktop's own clipboard, while the game has a window: plain text only.
class Clipboard {
public:
    /// False when there is no window system to hold it (off screen, tests).
    static bool SetText(std::string_view text);
    /// None when there is no window system or it holds no text.
    static std::optional<std::string> Text();
};

}  // namespace Quorlin::Stage
