/*
 * Builds the surroundings for running the client against a local game server, and starts and quits
 * that client as often as a test asks. SetUp creates the server, installs settings that point to
 * it and fills process-wide ports, which TearDown clears again. Start makes the player and the
 * request controller and drives their processes through Run; Quit disposes them and reopens the
 * settings file, so the next Start works from what was saved. Run and Settle both wait for HTTP to
 * go idle before each frame, so answers and frames advance in step.
 */
#include "net/server/LiveServerFixture.h"

#include "base/fields/Json.h"
#include "base/files/Files.h"
#include "base/files/Gzip.h"
#include "device/network/Http.h"
#include "framework/config/GameConfig.h"
#include "framework/online/InternetChecker.h"
#include "framework/online/OnlineMonitor.h"
#include "framework/process/SerialProcess.h"
#include "library/core/ConfigurationData.h"
#include "library/core/DefaultLibraryPorts.h"
#include "library/core/LibrariesData.h"
#include "library/core/loading/LibrarySource.h"
#include "net/NetPorts.h"
#include "net/server/PingController.h"
#include "net/server/transport/RequestController.h"
#include "net/social/SocialLoginHelper.h"
#include "pack/LibraryPacker.h"
#include "player/GameStorageController.h"
#include "player/PlayerPorts.h"
#include "player/SettingsController.h"
#include "player/SyncManager.h"
#include "stage/scene/Node.h"
#include "support/SessionFixture.h"

namespace Quorlin::Game::Testing {
namespace {}  // namespace

void LiveServerTest::SetUp() {
    HubTest::SetUp();
    server = std::make_unique<Quorlin::Testing::LocalGameServer>();
    // Needs the server to exist, since host, certificate file and signing key are read from it.
    Configure();
    auto ports = MakeShared<DefaultLibraryPorts>();
    ports->SetShippedFolder(folder.Path());
    Core::Files::Write(folder.File(ConfigurationData::RESOURCE_NAME),
                       Core::Files::ReadText("content/library/GameConfiguration.json"));
    LibraryPorts::Set(ports);
    // This state is process-wide and could still hold what an earlier test left, so it is dropped
    // before anything here reads it.
    ConfigurationData::Reset();
    RequestController::ResetProcessState();
    store = MakeShared<Device::KeyValueStore>(folder.File("settings.json"));
    std::string error;
    // A failed assertion in SetUp skips the test body but not TearDown, which therefore has to
    // cope with a half-filled fixture.
    ASSERT_TRUE(GameStorageController::Initialize(&error, store)) << error;
    library = MakeShared<GameLibraryController>();
    auto data = MakeShared<LibrariesData>();
    ASSERT_TRUE(Core::Json::FromJson(SampleLibraryJson(), *data, &error)) << error;
    ASSERT_TRUE(library->SetData(data, false, "sample", LibrarySource::Embed, false));
    windows = MakeShared<FakeServerWindows>();
    application = MakeShared<FakeApplication>();
    // One object serves both window ports, so its opened list shows server and social windows in
    // their common order.
    NetPorts::ServerWindows = windows;
    NetPorts::SocialWindows = windows;
    NetPorts::Application = application;
    PlayerPorts::Restart = application;
    onlineNode = Stage::Node::Create("OnlineMonitor");
    auto monitor = onlineNode->AddComponent<Core::OnlineMonitor>();
    // The online check asks the local server, so the result does not depend on the machine's own
    // connection.
    monitor->checkUrl = "https://" + server->Host() + "/online";
    monitor->CheckNow();
    Device::Http::WaitIdle();
    ASSERT_TRUE(Core::InternetChecker::IsConnectionAvailable());
}

void LiveServerTest::TearDown() {
    // Quit uses the store, the ports and the controller, so it comes before they are torn down. A
    // test that has already quit left controller empty and skips it.
    if (controller) Quit();
    SocialLoginHelper::Init(false);
    // Requests still under way are cut off before the ports and the server they work with go away.
    Device::Http::AbortAll();
    Device::Http::SetExtraCaFile({});
    NetPorts::Reset();
    PlayerPorts::Reset();
    GameStorageController::Dispose();
    library.Reset();
    ConfigurationData::Reset();
    LibraryPorts::Reset();
    RequestController::ResetProcessState();
    Core::GameConfig::Install({});
    server.reset();
    HubTest::TearDown();
}

// Starts from the defaults on each call, so an override from an earlier call does not linger.
void LiveServerTest::Configure(const Core::GameConfig::Values& overrides) {
    Core::GameConfig::Values values{{"host", server->Host()},
                                    {"defaultHost", server->Host()},
                                    {"caFile", server->CaFile()},
                                    {"staticHost", server->StaticUrl()},
                                    {"signingKey", server->SigningKey()},
                                    {"savePassword", std::string(kSavePassword)},
                                    {"saveSalt", std::string(kSaveSalt)}};
    // insert_or_assign lets an override replace a default, such as an empty caFile; a plain insert
    // would keep the default.
    for (const auto& [key, value] : overrides) values.insert_or_assign(key, value);
    Core::GameConfig config(values);
    Device::Http::SetExtraCaFile(config.CaFile());
    Core::GameConfig::Install(std::move(config));
}

// The limit counts frames of 0.05 s: the default 2000 make 100 s of game time. The callback refers
// to the local done, so the process must not go on running after the return.
bool LiveServerTest::Run(const Shared<Core::Process>& process, int frames) {
    bool done = false;
    process->Execute(Core::Callback<void()>::Unowned([&] { done = true; }));
    for (int i = 0; i < frames && !done; ++i) {
        Device::Http::WaitIdle();
        Frames(1, 0.05f);
    }
    // A start that stops at a window (a fatal error, the store) never completes: stop waiting for it.
    if (!done) process->KillIfIncomplete();
    return done;
}

void LiveServerTest::Settle() {
    for (int i = 0; i < 50; ++i) {
        Device::Http::WaitIdle();
        Frames(1, 0.05f);
        // Checked after the frame, because handling an answer may send another request. The loop
        // gives up after 50 frames, 2.5 s of game time.
        if (Device::Http::Pending() == 0) break;
    }
}

void LiveServerTest::Start() {
    player = Player::Create();
    // A failed assertion leaves only Start; the calling test goes on. The player's process runs
    // first because the controller is built from the player's id and locale.
    ASSERT_TRUE(Run(player->CreateInitProcess()));
    controller = MakeShared<GameRequestController>(ConfigurationData::Instance().ProjectName(), player->PlayerId(),
                                                   player->Settings()->Locale(),
                                                   ConfigurationData::Instance().Server().GetHostUrl());
    controller->Init();
    SyncManager::Create();
    initDone = Run(controller->InitProcess());
    PingController::Instance()->Initialize();
    continuation = controller->InitContinueProcess();
    // Kept in a member because it may stop at a window and has to be ended later. Its limit is 400
    // frames, 20 s of game time.
    continued = Run(continuation, 400);
    Settle();
}

void LiveServerTest::Quit() {
    // A continuation stopped at a window (the store window, a fatal error) runs, and so owns
    // itself, until it is ended.
    if (continuation) continuation->KillIfIncomplete();
    continuation.Reset();
    controller->Dispose();
    controller.Reset();
    PingController::Instance()->Dispose();
    if (auto sync = SyncManager::Instance()) sync->Dispose();
    SyncManager::DestroyInstance();
    if (player) player->Dispose();
    player.Reset();
    store->Save();
    // A new store on the same file makes the next start see only what really reached the disk, not
    // values left in memory.
    store = MakeShared<Device::KeyValueStore>(folder.File("settings.json"));
    GameStorageController::Dispose();
    std::string error;
    ASSERT_TRUE(GameStorageController::Initialize(&error, store)) << error;
}

}  // namespace Quorlin::Game::Testing
