#pragma once

#include <string>

#include "engine/levels/LevelLookupPorts.h"

namespace Quorlin::Game {

/// The level lookup's ports as the server link answers them: online as the online check says,
/// and files on the static content host addressed by the request controller.
class NetLevelLookupPorts : public Engines::DefaultLevelLookupPorts {
public:
    using DefaultLevelLookupPorts::DefaultLevelLookupPorts;

    bool IsConnectionAvailable() const override;
    /// The static host's address of the path; the path itself while there is no request controller.
    std::string GetFullStaticUrl(const std::string& partialPath) const override;
};

}  // namespace Quorlin::Game
