#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "device/KeyValueStore.h"
#include "device/TempFolder.h"
#include "framework/HubFixture.h"
#include "framework/config/GameConfig.h"
#include "framework/process/Process.h"
#include "library/core/loading/GameLibraryController.h"
#include "net/server/FakePorts.h"
#include "net/server/GameRequestController.h"
#include "player/Player.h"
#include "support/LocalServer.h"

namespace Quorlin::Game::Testing {

/// The real client against lumora-server over HTTPS: the sample content library, a settings store
/// of its own, and the loading steps of the server link in the shell's order (player, request
/// controller, sync manager, "initV3", the server clock, the continuation).
class LiveServerTest : public Core::Testing::HubTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Client settings for this server; `overrides` is laid over them.
    void Configure(const Core::GameConfig::Values& overrides = {});
    /// One start of the game up to the end of the continuation (or where it stopped).
    void Start();
    /// Quits: disposes the session, the clock and the player and reopens the store.
    void Quit();
    /// Runs a process, pumping answers and frames, until it completes or `frames` pass.
    bool Run(const Shared<Core::Process>& process, int frames = 2000);
    void Settle();
    /// The requests the server saw, as JSON lines.
    std::vector<std::string> Requests() const { return server->Requests(); }

    std::unique_ptr<Quorlin::Testing::LocalGameServer> server;
    Quorlin::Testing::TempFolder folder;
    Shared<Device::KeyValueStore> store;
    Shared<GameLibraryController> library;
    Shared<Player> player;
    Shared<GameRequestController> controller;
    Shared<Core::Process> continuation;
    Shared<FakeServerWindows> windows;
    Shared<FakeApplication> application;
    Ref<Stage::Node> onlineNode;
    bool initDone = false;
    bool continued = false;
};

}  // namespace Quorlin::Game::Testing
