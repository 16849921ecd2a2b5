/*
 * Builds and tears down the surroundings a scenario runs in: a data folder, a local game server
 * made on first use, a layered settings file, and switches for the line and the disk. Begin clears
 * what the last scenario left, and GameOptions then gives the game its folder and settings. State
 * and TakeOver carry the switches from one process of the game to the next, and ApplySeams cuts
 * the line in the new one. The phones share one server and take turns at the path in _data, so the
 * settings store and notification centre must be read again whenever that folder's contents
 * change.
 */
#include "drive/Environment.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

#include "base/fields/FieldTree.h"
#include "base/fields/Json.h"
#include "base/files/FileSystem.h"
#include "base/files/Files.h"
#include "device/DataFolder.h"
#include "device/KeyValueStore.h"
#include "device/desktop/DesktopDevice.h"
#include "device/desktop/DesktopNotificationCenter.h"
#include "device/desktop/StandInDialogs.h"
#include "device/network/Http.h"
#include "drive/Script.h"
#include "framework/config/GameConfig.h"
#include "framework/online/OnlineMonitor.h"
#include "framework/storage/CipherSettings.h"
#include "framework/storage/ReadResult.h"
#include "player/GamePrefsStorage.h"
#include "player/Player.h"
#include "support/LocalServer.h"

namespace Quorlin::Game::Drive {
namespace fs = std::filesystem;

namespace {

constexpr const char* kConfigFile = "drive-config.json";

// A disk with no room left: every write of bytes fails as a full disk does; reads, renames and
// removals still work, so the game can read what it has.
class FullDisk : public Core::FileSystem {
public:
    // A write of no bytes needs no room, so it succeeds even here.
    int Write(int, const void*, std::size_t size) override { return size == 0 ? 0 : ENOSPC; }
    // A folder that already exists costs no space and counts as made; only a new one is refused.
    int MakeFolders(const std::string& path) override { return fs::is_directory(path) ? 0 : ENOSPC; }
};

// One flat JSON object laid over another: `over`'s keys win.
std::string LayOver(const std::string& under, const std::string& over) {
    // Empty text stands for an empty object, so a run without a settings file still gets the upper
    // layer.
    auto base =
        under.empty() ? std::optional<Core::FieldTree>(Core::FieldTree::MakeMap()) : Core::Json::ParseTree(under);
    auto top = Core::Json::ParseTree(over);
    if (!base || base->GetKind() != Core::FieldTree::Kind::Map)
        throw ScriptError("the settings file is no JSON object");
    if (!top || top->GetKind() != Core::FieldTree::Kind::Map)
        throw ScriptError("the server's settings are no JSON object");
    // Values are replaced whole, not merged: {"a":{"x":1},"b":2} under {"a":{"y":3}} gives
    // {"a":{"y":3},"b":2}.
    for (const auto& [key, value] : top->Members()) {
        if (auto* existing = base->Members().Find(key))
            *existing = value;
        else
            base->Members().Insert(key, value);
    }
    return Core::Json::WriteTree(*base, true);
}

void Empty(const std::string& folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) fs::remove_all(entry.path(), error);
}

}  // namespace

// The override lasts as long as this object: making a Disk fills the disk, destroying it gives the
// room back.
struct Environment::Disk {
    Core::FileSystem::Override full{Core::MakeShared<FullDisk>()};
};

Environment::Environment(Settings settings) : _settings(std::move(settings)) {
    _data = _settings.options.data;
    if (_data.empty()) {
        // The process id keeps runs going on at the same time out of each other's folders.
        _data = (fs::temp_directory_path() / ("lumora-drive-" + std::to_string(::getpid()))).string();
        _ownData = true;
    }
    fs::create_directories(_data);
    // Set before anything reads the settings store, which stays on this folder for the run.
    Device::DataFolder::Set(_data);
    // Only an unset host folder is derived, and only if it exists: content "build/content" gives
    // "build/host".
    if (_settings.hostFiles.empty() && !_settings.options.content.empty()) {
        auto besideContent = fs::path(_settings.options.content).parent_path() / "host";
        if (fs::is_directory(besideContent)) _settings.hostFiles = besideContent.string();
    }
}

// End comes first because it puts the first phone's folder back at _data, the path removed here.
Environment::~Environment() {
    End();
    if (_ownData) {
        std::error_code error;
        fs::remove_all(_data, error);
    }
}

void Environment::RestoreSeams() {
    _disk.reset();
    if (_offline) Device::Http::SetLineCut(false);
    _offline = false;
}

// End must come before the emptying, since it may move another phone's folder away from _data. The
// reading comes last, so that the store forgets the values of the files just removed. A folder
// named on the command line keeps its files.
void Environment::Begin() {
    End();
    if (_ownData) Empty(_data);
    Device::DesktopDevice::Reset();
    Device::StandInDialogs::Reset();
    ReadFromDisk();
}

void Environment::ReadFromDisk() {
    Device::KeyValueStore::Default().Reload();
    Device::DesktopNotificationCenter::UseFile(Device::DataFolder::File("notifications.json"));
}

void Environment::End() {
    RestoreSeams();
    // The run's folder is the first phone's again; the other phones' folders go.
    if (_phone != "a") SwitchPhone("a");
    std::error_code error;
    for (const auto& [name, seams] : _phonesAside) fs::remove_all(PhoneFolder(name), error);
    _phonesAside.clear();
    _phoneAsked.clear();
    // Needed a second time: switching back to "a" brings back the line and disk state it was set
    // aside with.
    RestoreSeams();
    _extraConfig.clear();
    _server.reset();
    _serverDown = false;
    _serverTouched = false;
}

// A phone asked for but not yet switched to wins over the one in use, as the next process is to
// run on it.
Environment::Carried Environment::State() const {
    return {_offline,    DiskFull(), _serverDown, _serverTouched, _phoneAsked.empty() ? _phone : _phoneAsked,
            _extraConfig};
}

// Only records the line state, without cutting this process's line. The phone switch stays last:
// SwitchPhone files the current line and disk under the phone in use, so the carried values must
// already be in place.
void Environment::TakeOver(const Carried& carried) {
    _offline = carried.offline;
    _extraConfig = carried.config;
    if (carried.diskFull != DiskFull()) SetDiskFull(carried.diskFull);
    _serverDown = carried.serverDown;
    if (carried.serverTouched && _server) {
        // The other process stopped this server or started one of its own, gone with it.
        _server->Stop();
        if (!_serverDown) _server->Restart();
    }
    if (!carried.phone.empty() && carried.phone != _phone) SwitchPhone(carried.phone);
}

// With _data "/tmp/d", going from "a" to "b" renames "/tmp/d" to "/tmp/d.phone-a", then moves
// "/tmp/d.phone-b" to "/tmp/d", or makes an empty folder if "b" is new.
void Environment::SwitchPhone(const std::string& name) {
    _phonesAside[_phone] = {_offline, DiskFull()};
    // The old phone's state is already noted above; the disk is cleared here because the code
    // below only ever sets it full.
    SetDiskFull(false);
    std::error_code error;
    fs::rename(_data, PhoneFolder(_phone), error);
    if (error) throw ScriptError("cannot set phone " + _phone + "'s data folder aside: " + error.message());
    if (fs::is_directory(PhoneFolder(name)))
        fs::rename(PhoneFolder(name), _data, error);
    else
        fs::create_directories(_data, error);
    if (error) throw ScriptError("cannot give phone " + name + " its data folder: " + error.message());
    // A phone not seen before gets a default entry: line up, disk with room. Erasing it keeps the
    // map to the phones set aside, whose folders End deletes.
    const auto seams = _phonesAside[name];
    _phonesAside.erase(name);
    _phone = name;
    _phoneAsked.clear();
    _offline = seams.offline;
    if (seams.diskFull) SetDiskFull(true);
    ReadFromDisk();
}

void Environment::LeaveProcess() {
    // Untouched, the server is still the one of the process that made it.
    if (_serverTouched && _server) _server->Stop();
}

void Environment::ApplySeams() {
    if (_offline) Device::Http::SetLineCut(true);
}

Testing::LocalGameServer& Environment::Server() {
    if (!_settings.server) throw ScriptError("this run has no local game server");
    if (!_server) {
        Testing::LocalGameServer::Options options;
        options.shippedFolder = _settings.options.content;
        if (!_settings.hostFiles.empty()) options.staticFolders.push_back(_settings.hostFiles);
        _server = std::make_unique<Testing::LocalGameServer>(std::move(options));
        // The server may have been set down before it existed; it is still made, so that its
        // settings can be written for the game.
        if (_serverDown) _server->Stop();
    }
    return *_server;
}

void Environment::SetServerDown(bool down) {
    if (!_settings.server) throw ScriptError("this run has no local game server");
    // Asking for the state already held does not mark the server as touched, so TakeOver leaves it
    // alone.
    if (down == _serverDown) return;
    _serverDown = down;
    if (!_server) return;
    _serverTouched = true;
    if (down)
        _server->Stop();
    else
        _server->Restart();
}

// Lays three layers, later ones winning: the command line's file, the server's settings, then the
// values from SetConfigValue. Asking for the server's settings starts it if need be.
std::string Environment::WriteConfig() {
    std::string user;
    if (!_settings.options.config.empty() && !Core::Files::Read(_settings.options.config, user))
        throw ScriptError("cannot read the settings file " + _settings.options.config);
    auto path = (fs::path(_data) / kConfigFile).string();
    auto text = _settings.server ? LayOver(user, Server().ConfigJson()) : user;
    if (!_extraConfig.empty()) {
        std::string extra = "{";
        for (const auto& [key, json] : _extraConfig)
            extra += (extra.size() > 1 ? "," : "") + Core::Json::ToJson(key) + ":" + json;
        text = LayOver(text, extra + "}");
    }
    // The driver's own file, written past the file seam: a full disk is the game's, not ours.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing before the check brings out errors the stream's buffer would still hide.
    if (!out.flush()) throw ScriptError("cannot write " + path);
    return path;
}

AppOptions Environment::GameOptions() {
    AppOptions options = _settings.options;
    options.data = _data;
    if (_settings.server || !_extraConfig.empty()) options.config = WriteConfig();
    return options;
}

void Environment::SetConfigValue(const std::string& key, const std::string& json) {
    // Checked here because WriteConfig pastes the text unquoted into a larger object.
    if (!Core::Json::ParseTree(json)) throw ScriptError("not a JSON value: " + json);
    _extraConfig[key] = json;
}

std::string Environment::SaveText(const std::string& name) const {
    // Refusing separators and a leading dot keeps the path inside the saves folder: "../x" throws.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name.starts_with("."))
        throw ScriptError("a save is named plainly: " + name);
    auto path = (fs::path(_settings.saves) / (name + ".json")).string();
    std::string text;
    if (!Core::Files::Read(path, text)) throw ScriptError("no save " + path);
    return text;
}

// Takes the cipher from the command line's settings, not from the file WriteConfig lays together.
std::unique_ptr<GameStorage> Environment::PlayerStore() const {
    auto config = Core::GameConfig::Read(_settings.options.content, _settings.options.config);
    std::string error;
    auto cipher = Core::CipherSettings::Read(config, &error);
    if (!cipher) throw ScriptError("no save cipher in the settings: " + error);
    // The process's store, which the game uses too; this handle only watches it.
    Shared<Device::KeyValueStore> store(
        std::shared_ptr<Device::KeyValueStore>(&Device::KeyValueStore::Default(), [](Device::KeyValueStore*) {}));
    return std::make_unique<GamePrefsStorage>(std::move(*cipher), std::move(store));
}

void Environment::WriteSaveText(const std::string& text) { PlayerStore()->SaveSecure(Player::PLAYER_DATA_FIELD, text); }

std::vector<std::string> Environment::LevelFolders() const {
    std::vector<std::string> folders{(fs::path(_settings.options.content) / "levels").string()};
    if (!_settings.hostFiles.empty()) folders.push_back(_settings.hostFiles);
    return folders;
}

// The callback writes to a local, so the read has to finish within LoadSecure. A failed read also
// comes back as empty text.
std::string Environment::ReadSave() const {
    std::string text;
    PlayerStore()->LoadSecure(Player::PLAYER_DATA_FIELD,
                              Core::IStorage::OnRead::Unowned([&text](const Core::ReadResult& result) {
                                  if (result.IsSuccess() && result.Data()) text = *result.Data();
                              }));
    return text;
}

void Environment::SetOffline(bool offline) {
    _offline = offline;
    // The line changes before the monitor checks, so that the check meets the new state.
    Device::Http::SetLineCut(offline);
    if (auto monitor = Core::OnlineMonitor::Instance()) monitor->CheckNow();
}

// Repeating a call changes nothing: a second "full" keeps the override already in place.
void Environment::SetDiskFull(bool full) {
    if (full && !_disk)
        _disk = std::make_unique<Disk>();
    else if (!full)
        _disk.reset();
}

bool Environment::DiskFull() const { return static_cast<bool>(_disk); }

}  // namespace Quorlin::Game::Drive
