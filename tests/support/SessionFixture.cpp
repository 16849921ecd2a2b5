/*
 * Gives each test a game session over a temporary settings file, real library data and known save
 * keys. Setup installs the keys, opens the store and loads the library; a test then starts the
 * player, may finalize it, and may quit and start again on the same file. The stored document is
 * read and written with a cipher built from the same keys, so tests can inspect or plant a save.
 */
#include "support/SessionFixture.h"

#include "base/fields/Json.h"
#include "base/files/Gzip.h"
#include "device/network/Http.h"
#include "framework/config/GameConfig.h"
#include "framework/online/InternetChecker.h"
#include "framework/online/OnlineMonitor.h"
#include "framework/storage/Aes.h"
#include "framework/storage/CipherSettings.h"
#include "library/core/LibrariesData.h"
#include "library/core/LibraryList.h"
#include "library/core/loading/LibrarySource.h"
#include "pack/LibraryPacker.h"
#include "player/GameStorage.h"
#include "player/GameStorageController.h"
#include "player/PlayerPorts.h"
#include "player/SyncManager.h"
#include "player/save/PlayerData.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game::Testing {

const std::string& SampleLibraryJson() {
    // The static is filled on the first call, so later tests reuse the text without packing and
    // decompressing again.
    static const std::string json = [] {
        const auto packed = Pack::PackLibrary("content", {});
        const auto& bin = packed.shipped.at("Library_en.bin");
        return Core::AsText(*Core::Gzip::Decompress(Core::AsBytes(bin), 64u << 20));
    }();
    return json;
}

namespace {

// Built from the constants rather than the installed settings, so it still matches the fixture's
// saves if a test installs another configuration.
Core::Aes TestCipher() {
    Core::GameConfig config({{"savePassword", std::string(kSavePassword)}, {"saveSalt", std::string(kSaveSalt)}});
    return Core::Aes(*Core::CipherSettings::Read(config));
}

}  // namespace

void SessionTest::SetUp() {
    HubTest::SetUp();
    Core::GameConfig::Install(
        Core::GameConfig({{"savePassword", std::string(kSavePassword)}, {"saveSalt", std::string(kSaveSalt)}}));
    ReopenStore();
    library = MakeShared<GameLibraryController>();
    auto data = MakeShared<LibrariesData>();
    std::string error;
    ASSERT_TRUE(Core::Json::FromJson(SampleLibraryJson(), *data, &error)) << error;
    ASSERT_TRUE(library->SetData(data, false, "sample", LibrarySource::Embed, false));
}

void SessionTest::GoOnline() {
    // Answers every request with status 200, not just the check's, for as long as it is installed.
    Device::Http::SetResponder([](const Device::HttpRequest&) {
        Device::HttpResponse answer;
        answer.status = 200;
        return std::optional<Device::HttpResponse>(answer);
    });
    onlineNode = Stage::Node::Create("OnlineMonitor");
    auto monitor = onlineNode->AddComponent<Core::OnlineMonitor>();
    monitor->checkUrl = "https://online.test/check";
    monitor->CheckNow();
    Device::Http::WaitIdle();
    ASSERT_TRUE(Core::InternetChecker::IsConnectionAvailable());
}

void SessionTest::TearDown() {
    // The node exists only after GoOnline, so a responder that a test set by itself is not removed
    // here.
    if (onlineNode) {
        onlineNode->Destroy();
        Device::Http::SetResponder({});
    }
    // Quit already disposes and clears the player; the check keeps a test that ended with it from
    // disposing twice.
    if (player) player->Dispose();
    player.Reset();
    SyncManager::DestroyInstance();
    GameStorageController::Dispose();
    PlayerPorts::Reset();
    // The libraries keep the data set's lists: they let go before the set does.
    LibraryList::Instance().ClearData();
    library.Reset();
    Core::GameConfig::Install({});
    HubTest::TearDown();
}

void SessionTest::ReopenStore() {
    // There is no store yet on the call from SetUp. Later calls save first, because the new store
    // reads the same file and would miss unsaved changes.
    if (store) store->Save();
    store = MakeShared<Device::KeyValueStore>(folder.File("settings.json"));
    std::string error;
    ASSERT_TRUE(GameStorageController::Initialize(&error, store)) << error;
}

void SessionTest::Run(const Shared<Core::Process>& process) {
    process->Execute();
    // The process gets a single Execute, so one still waiting afterwards fails the test here.
    ASSERT_EQ(process->CurrentState(), Core::Process::State::Complete);
}

Ref<Player> SessionTest::Start() {
    // Kept in the member before the init process runs, so TearDown can dispose the player even
    // when that process fails.
    player = Player::Create();
    Run(player->CreateInitProcess());
    return player;
}

void SessionTest::Finalize() { Run(player->CreateFinalizationProcess()); }

Ref<Player> SessionTest::StartAndFinalize() {
    Start();
    Finalize();
    return player;
}

void SessionTest::Quit() {
    // Disposal comes before the store is reopened, so that anything it writes to the store is
    // saved too. A player must have been started.
    player->Dispose();
    player.Reset();
    ReopenStore();
}

Shared<Save::PlayerData> SessionTest::StoredData() const {
    const std::string text = StoredText(Player::PLAYER_DATA_FIELD);
    if (text.empty()) return {};
    return Save::PlayerData::FromJson(TestCipher().Decrypt(text));
}

std::string SessionTest::StoredText(std::string_view key) const { return store->GetString(key); }

// Changes only the store and its file; a player that is already running is not told.
void SessionTest::StoreData(const Save::PlayerData& data) {
    store->SetString(Player::PLAYER_DATA_FIELD, TestCipher().Encrypt(data.ToJson()));
    store->Save();
}

}  // namespace Quorlin::Game::Testing
