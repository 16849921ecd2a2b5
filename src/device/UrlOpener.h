#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorlin::Device {

/// Opens a web or mail address in the desktop's handler. Only http, https and mailto addresses
/// are accepted; the address is passed as one argument to the handler program, never to a shell.
class UrlOpener {
public:
    /// Starts a program with its arguments (argv[0] first); returns whether it started.
    using Launcher = std::function<bool(const std::vector<std::string>& arguments)>;

    /// True when the address was accepted and the handler started.
    static bool Open(std::string_view url);
    /// Whether an address is one that Open accepts; `reason` tells why not.
    static bool IsAllowed(std::string_view url, std::string* reason = nullptr);
    /// Replaces the program starter (tests); an empty one restores posix_spawn of xdg-open.
    static void SetLauncher(Launcher launcher);
};

}  // namespace Quorlin::Device
