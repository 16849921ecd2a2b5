#pragma once

#include <string>
#include <vector>

namespace Quorlin::Game {

/// How the game's requests write their argument values.
struct RequestArguments {
    /// The save document's session id; "0" while there is no player document.
    static std::string SessionId();
    static std::string Bool(bool value) { return value ? "true" : "false"; }
    /// "true" in a development build.
    static std::string Test();
    /// "[3,7]"
    static std::string IntList(const std::vector<int>& values);
    /// "[\"a\",\"b\"]"
    static std::string TextList(const std::vector<std::string>& values);
};

}  // namespace Quorlin::Game
