#pragma once

#include <string>

namespace Quorlin::Game {

/// Where web bundles are fetched from: the static content host of the server session.
class WebBundleAddress {
public:
    /// The full address of a file path on the static content host.
    static std::string FullStaticUrl(const std::string& path);
};

}  // namespace Quorlin::Game
