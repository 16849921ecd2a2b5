#pragma once

#include <string>

#include "device/KeyValueStore.h"
#include "device/TempFolder.h"
#include "framework/config/GameConfig.h"
#include "framework/process/Process.h"
#include "library/records/RecordPorts.h"
#include "player/GameStorageController.h"
#include "player/Player.h"
#include "player/controllers/EconomyFixture.h"

namespace Quorlin::Game::Testing {

/// The whole player over a store of its own: started as the loading run starts it, and stopped
/// either as the game quits or as a killed process ends, without a word.
class PlayerTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Core::GameConfig::Install(Core::GameConfig({{"savePassword", std::string("0123456789abcdef0123456789abcdef")},
                                                    {"saveSalt", std::string("0123456789abcdef")}}));
        std::string error;
        store = MakeShared<Device::KeyValueStore>(folder.File("settings.json"));
        ASSERT_TRUE(GameStorageController::Initialize(&error, store)) << error;
    }
    void TearDown() override {
        if (player) player->Dispose();
        player.Reset();
        RecordPorts::SetPlayer({});
        GameStorageController::Dispose();
        Core::GameConfig::Install({});
        EconomyTest::TearDown();
    }

    void StartPlayer() {
        player = Player::Create();
        Run(player->CreateInitProcess());
        Run(player->CreateFinalizationProcess());
        ASSERT_TRUE(Player::IsInitialized());
    }
    /// The process ends as a kill ends it: what the last flush stored is all that remains. The
    /// flush leaves nothing pending, so disposing (which writes a pending change) stores nothing more.
    void KillGame() {
        Flush();
        ASSERT_FALSE(player->NeedFlushSave());
        StopPlayer();
    }
    /// Quits: the pending change is written, the controllers leave the frame hub.
    void StopPlayer() {
        player->Dispose();
        player.Reset();
        RestartHub();
    }
    /// Frames enough for the save to be flushed.
    void Flush() { Frames(Player::SAVE_SKIP_FRAMES); }

    static void Run(const Shared<Core::Process>& process) {
        bool done = false;
        process->Execute(Core::Callback<void()>::Unowned([&done] { done = true; }));
        ASSERT_TRUE(done);
    }

    Quorlin::Testing::TempFolder folder;
    Shared<Device::KeyValueStore> store;
    Shared<Player> player;
};

}  // namespace Quorlin::Game::Testing
