#pragma once

#include <gtest/gtest.h>

#include <string>

#include "device/KeyValueStore.h"
#include "device/TempFolder.h"
#include "framework/HubFixture.h"
#include "framework/process/Process.h"
#include "library/core/loading/GameLibraryController.h"
#include "player/Player.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game::Testing {

constexpr const char* kSavePassword = "4eabbf3ec0fd015503459ef80675970d";
constexpr const char* kSaveSalt = "be2b74575ea2b01c";

/// The sample content library's English data set, packed from content/ once per test program.
const std::string& SampleLibraryJson();

/// A device with its own settings store and the sample content library loaded; the Player is
/// started and stopped as the shell would.
class SessionTest : public Core::Testing::HubTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A start of the game up to the document (the init process).
    Ref<Player> Start();
    /// The finalization that builds the controllers.
    void Finalize();
    /// Start and finalization.
    Ref<Player> StartAndFinalize();
    /// Quit: the player is disposed, as the quit handler does.
    void Quit();
    /// Runs a process to its end (it must not wait for frames).
    static void Run(const Shared<Core::Process>& process);
    /// Writes the settings store to disk and reads it again, as the next start of the app.
    void ReopenStore();
    /// The online check answers: the game reads the device as online until the test ends.
    void GoOnline();

    /// The stored document, deciphered and read; empty when none is stored.
    Shared<Save::PlayerData> StoredData() const;
    std::string StoredText(std::string_view key) const;
    /// Stores a document as an earlier session did.
    void StoreData(const Save::PlayerData& data);

    Quorlin::Testing::TempFolder folder;
    Shared<Device::KeyValueStore> store;
    Shared<GameLibraryController> library;
    Shared<Player> player;
    Ref<Stage::Node> onlineNode;
};

}  // namespace Quorlin::Game::Testing
