#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace Quorlin::Testing {
class LocalGameServer;
}

namespace Quorlin::Game {
class GameStorage;
}

namespace Quorlin::Game::Drive {

/// The world around the game in a run of scenarios: one data folder, emptied before each
/// scenario, the local game server with the settings that point the game at it, and the seams
/// the driver turns (the line, the disk). Saves are JSON files of the save document kept in the
/// saves folder (tests/scenarios/saves/NAME.json).
class Environment {
public:
    struct Settings {
        AppOptions options;  ///< as the command line gave them; an empty data folder is a fresh one of ours
        std::string saves = "tests/scenarios/saves";
        /// Folders the server's static host serves (the packer's host files); empty: next to the content.
        std::string hostFiles;
        bool server = true;  ///< start the local game server for each scenario
    };

    explicit Environment(Settings settings);
    ~Environment();
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    /// Before each scenario: an empty data folder (when it is ours), a new server, seams back to normal.
    void Begin();
    /// After each scenario: the seams go back to normal, the server stops.
    void End();
    /// What a new process knows of the device: the settings store and the notification centre
    /// read again from the data folder, so nothing unsaved survives a kill.
    void ReadFromDisk();

    /// The options a start of the game takes: the data folder, and a settings file with the
    /// server's host, CA and key laid over the command line's.
    AppOptions GameOptions();
    const std::string& DataFolder() const { return _data; }
    /// A setting laid over the others at the next start of this scenario (`json` is its JSON value).
    void SetConfigValue(const std::string& key, const std::string& json);

    /// The local game server of this scenario, started on first use. Throws when the run has none.
    Testing::LocalGameServer& Server();
    bool HasServer() const { return _settings.server; }
    /// Stops the server (its port stays ours) or starts it again with the same accounts and knobs.
    void SetServerDown(bool down);
    bool ServerDown() const { return _serverDown; }

    /// The text of a save fixture; throws when there is none of that name.
    std::string SaveText(const std::string& name) const;
    /// Writes a save fixture into the data folder as the game stores its save, enciphered.
    void WriteSave(const std::string& name) { WriteSaveText(SaveText(name)); }
    /// Writes a save document into the data folder as the game stores its save, enciphered.
    void WriteSaveText(const std::string& text);
    /// The folders that hold the packed level files: the shipped levels, then the static host's.
    std::vector<std::string> LevelFolders() const;
    /// The save document the game has stored, deciphered; empty when there is none.
    std::string ReadSave() const;

    /// Cuts the device's connection (every call fails at once) or gives it back, and has the
    /// online check look again.
    void SetOffline(bool offline);
    bool Offline() const { return _offline; }
    /// Every file write fails for lack of space while set.
    void SetDiskFull(bool full);
    bool DiskFull() const;

    /// The phone the game runs on ("a" at first). Each phone has a data folder, a line and a disk
    /// of its own; all of them talk to the one server. The phone in use keeps its data folder at
    /// the run's place, so the game's paths are the same on every phone; the others wait beside it.
    const std::string& Phone() const { return _phone; }
    /// The next process of the game runs on this phone (the switch itself happens between
    /// processes, in the process that made the server).
    void AskForPhone(std::string name) { _phoneAsked = std::move(name); }

    /// What one process of the game leaves to the next: the seams, the server's state and the
    /// settings for the next start.
    struct Carried {
        bool offline = false;
        bool diskFull = false;
        bool serverDown = false;
        bool serverTouched = false;  ///< stopped or started by that process
        std::string phone;           ///< the phone the next process runs on
        std::map<std::string, std::string> config;
    };
    Carried State() const;
    /// Takes over what the last process left (in the process that made the server).
    void TakeOver(const Carried& carried);
    /// Puts this environment's seams in place in a new process of the game.
    void ApplySeams();
    /// Stops the server a process of the game started itself, so that it ends with that process
    /// (the process that made the server starts its own again on taking over).
    void LeaveProcess();

private:
    void RestoreSeams();
    /// Sets the phone in use aside with its line and disk and puts `name`'s in its place.
    void SwitchPhone(const std::string& name);
    std::string PhoneFolder(const std::string& name) const { return _data + ".phone-" + name; }
    /// The player's store over the data folder's settings, with the cipher of the run's settings.
    std::unique_ptr<GameStorage> PlayerStore() const;
    std::string WriteConfig();

    Settings _settings;
    std::string _data;
    bool _ownData = false;
    std::unique_ptr<Testing::LocalGameServer> _server;
    std::map<std::string, std::string> _extraConfig;
    bool _serverDown = false;
    bool _serverTouched = false;
    bool _offline = false;
    std::string _phone = "a";
    std::string _phoneAsked;
    struct PhoneSeams {
        bool offline = false;
        bool diskFull = false;
    };
    std::map<std::string, PhoneSeams> _phonesAside;
    struct Disk;
    std::unique_ptr<Disk> _disk;
};

}  // namespace Quorlin::Game::Drive
