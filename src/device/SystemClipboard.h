#pragma once

#include <string>
#include <string_view>

namespace Quorlin::Device {

/// The system clipboard as this machine gives it to the game: plain text only. The desktop keeps
/// it in the process, so copies made in the game can be pasted in the game.
class SystemClipboard {
public:
    static void SetText(std::string_view text);
    static std::string Text();
    /// How many times text was put on it (a copy of the same text counts too).
    static int Writes();
};

}  // namespace Quorlin::Device
