#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "base/fields/Json.h"
#include "base/files/Files.h"
#include "base/files/Gzip.h"
#include "device/KeyValueStore.h"
#include "device/TempFolder.h"
#include "device/desktop/DesktopDevice.h"
#include "library/core/DefaultLibraryPorts.h"
#include "library/core/LibrariesData.h"
#include "library/core/loading/GameLibraryController.h"
#include "library/core/loading/LocalLibraryProvider.h"
#include "pack/LibraryPacker.h"
#include "pack/game/LibraryValidation.h"

namespace Quorlin::Testing {

/// Ports over a temporary folder: its own settings store, data folder and shipped folder.
class FolderLibraryPorts : public Game::DefaultLibraryPorts {
public:
    explicit FolderLibraryPorts(const std::string& root)
        : _root(root), _store(std::make_unique<Device::KeyValueStore>(root + "/settings.json")) {}
    std::string PersistentDataFolder() const override { return _root + "/data"; }
    Device::KeyValueStore& Store() const override { return *_store; }
    std::string ShippedFolder() const override { return _root + "/shipped"; }

private:
    std::string _root;
    std::unique_ptr<Device::KeyValueStore> _store;
};

/// The sample library packed once per test program, as the packer ships it.
inline const Game::Pack::PackedLibrary& SampleLibrary() {
    static const auto packed = Game::Pack::PackLibrary("content", {});
    return packed;
}

/// The data set of one language of the sample library.
inline std::string SampleJson(const std::string& locale) {
    const auto& bin = SampleLibrary().shipped.at("Library_" + locale + ".bin");
    return Core::AsText(*Core::Gzip::Decompress(Core::AsBytes(bin), 64u << 20));
}

/// A device with the sample library shipped, no saved copy and version code 1; the controller of
/// the library is made fresh for each test.
class LibraryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Device::DesktopDevice::Reset();
        Device::DesktopDevice::Get().versionCode = 1;
        _ports = Core::MakeShared<FolderLibraryPorts>(_folder.Path());
        Game::LibraryPorts::Set(_ports);
        Ship(SampleLibrary().shipped);
        _controller = Core::MakeShared<Game::GameLibraryController>();
    }
    void TearDown() override {
        _controller.Reset();
        Game::LibraryPorts::Reset();
        Device::DesktopDevice::Reset();
    }

    void Ship(const std::map<std::string, std::string>& files) {
        std::filesystem::create_directories(_folder.Path() + "/shipped");
        for (const auto& [name, bytes] : files) Core::Files::Write(_folder.Path() + "/shipped/" + name, bytes);
    }
    void ShipData(const std::string& locale, const std::string& json) {
        Ship({{"Library_" + locale + ".bin", Core::AsText(Core::Gzip::Compress(Core::AsBytes(json)))}});
    }
    void Unship(const std::string& name) { std::filesystem::remove(_folder.Path() + "/shipped/" + name); }

    /// One start of the game: the local load; the text of its failure, empty when it loaded.
    std::string Start() {
        try {
            bool done = false;
            _controller->LoadDataFromLocal(Core::Callback<void()>::Unowned([&] { done = true; }));
            EXPECT_TRUE(done);
            return {};
        } catch (const std::exception& error) {
            return error.what();
        }
    }
    /// The next start of the app: a new controller over the same device.
    std::string Restart() {
        _controller.Reset();
        _controller = Core::MakeShared<Game::GameLibraryController>();
        return Start();
    }

    std::string StoredUrl() const {
        return _ports->Store().GetString(Game::LocalLibraryProvider::LOCAL_LIBRARY_URL_KEY);
    }
    std::string SavedCopy() const { return _folder.File("data/Library/Library.txt"); }
    static std::string ListedFile(const std::string& locale) {
        Game::LibraryGetFileListResponseData list;
        Core::Json::FromJson(SampleLibrary().shipped.at("LibraryList.txt"), list);
        for (const auto& file : list.response.files)
            if (file.locale == locale) return file.fileName;
        return {};
    }

    TempFolder _folder;
    Core::Shared<FolderLibraryPorts> _ports;
    Core::Shared<Game::GameLibraryController> _controller;
};

}  // namespace Quorlin::Testing
