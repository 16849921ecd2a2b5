#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "library/LibraryPorts.h"

namespace Quorlin::Game {

/// The library's ports before the app wires the player: settings kept in memory, no player, and
/// only empty targeting sets pass. Tests derive from it to set a progress or a folder.
// The app derives the game's ports from it: the player's language, progress and targeting.
class DefaultLibraryPorts : public ILibraryPorts {
public:
    std::string PersistentDataFolder() const override;
    Device::KeyValueStore& Store() const override;
    std::string ShippedFolder() const override { return _shippedFolder; }
    std::int64_t LibVersionCode() const override { return _libVersionCode; }
    void SetLibVersionCode(std::int64_t code) override { _libVersionCode = code; }
    std::string Locale() const override { return _locale; }
    void SetLocale(const std::string& locale) override { _locale = locale; }
    std::optional<LibraryPlayerProgress> PlayerProgress() const override { return _progress; }
    bool CheckTargeting(const std::vector<Core::Shared<ResponseTargeting>>& targeting) const override {
        return targeting.empty();
    }

    void SetShippedFolder(std::string folder) { _shippedFolder = std::move(folder); }
    void SetPlayerProgress(std::optional<LibraryPlayerProgress> progress) { _progress = std::move(progress); }

private:
    std::string _shippedFolder;
    std::int64_t _libVersionCode = 0;
    std::string _locale = "en";
    std::optional<LibraryPlayerProgress> _progress;
};

}  // namespace Quorlin::Game
