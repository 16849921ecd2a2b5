#pragma once

#include <string>

#include "base/Ref.h"

namespace Quorlin::Engines {

/// What the level lookup needs from the folders above the engine: where the shipped and the
/// downloaded level files lie, whether the device is online, and the static content host.
class ILevelLookupPorts {
public:
    virtual ~ILevelLookupPorts() = default;

    /// The folder of the shipped level files and "LevelsCacheInfo.txt".
    virtual std::string ContentFolder() const = 0;
    /// The persistent data folder; downloaded files go to its "Levels" subfolder.
    virtual std::string PersistentDataFolder() const = 0;
    virtual bool IsConnectionAvailable() const = 0;
    /// The full address of a file on the static content host.
    virtual std::string GetFullStaticUrl(const std::string& partialPath) const = 0;
};

/// The ports as far as the engine can answer them on its own: the shipped folder as set, the
/// device's data folder, and no static content host until the server link provides one.
// The app sets Game::NetLevelLookupPorts (net/server/staticcontent) over the shipped folder's
// "levels" (where the packer puts the level files and their index); it answers the online check
// and the static content host.
class DefaultLevelLookupPorts : public ILevelLookupPorts {
public:
    explicit DefaultLevelLookupPorts(std::string contentFolder = {}) : _contentFolder(std::move(contentFolder)) {}

    std::string ContentFolder() const override { return _contentFolder; }
    std::string PersistentDataFolder() const override;
    bool IsConnectionAvailable() const override { return false; }
    std::string GetFullStaticUrl(const std::string& partialPath) const override { return partialPath; }

private:
    std::string _contentFolder;
};

}  // namespace Quorlin::Engines
