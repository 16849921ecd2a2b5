#pragma once

#include <string>
#include <string_view>

namespace Quorlin::Device {

/// The system clipboard as this machine gives it to the game: plain text only. While the game has
/// a window the desktop's clipboard holds it, so it can be pasted elsewhere; without one (off
/// screen, tests) the text stays in the process.
class SystemClipboard {
public:
    static void SetText(std::string_view text);
    static std::string Text();
    /// How many times text was put on it (a copy of the same text counts too).
    static int Writes();
};

}  // namespace Quorlin::Device
