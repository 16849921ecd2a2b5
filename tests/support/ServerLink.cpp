/*
 * Brings the game online for a test by running one connection check to its end, either against a
 * given address or against a local server whose settings are installed first.
 */
#include "support/ServerLink.h"

#include "device/network/Http.h"
#include "framework/config/GameConfig.h"
#include "framework/online/OnlineMonitor.h"
#include "net/server/transport/RequestController.h"
#include "stage/scene/Node.h"
#include "support/LocalServer.h"
#include "support/SessionFixture.h"

namespace Quorlin::Testing {

Core::Ref<Stage::Node> WatchOnline(const std::string& url) {
    auto node = Stage::Node::Create("OnlineMonitor");
    auto monitor = node->AddComponent<Core::OnlineMonitor>();
    monitor->checkUrl = url;
    monitor->CheckNow();
    // Waits for the check's request, so callers don't race with it.
    Device::Http::WaitIdle();
    return node;
}

Core::Ref<Stage::Node> ConnectToLocalServer(const LocalGameServer& server) {
    using Game::Testing::kSavePassword;
    using Game::Testing::kSaveSalt;
    Core::GameConfig config({{"savePassword", std::string(kSavePassword)}, {"saveSalt", std::string(kSaveSalt)}});
    config.Overlay(server.ConfigJson(), "test server");
    Core::GameConfig::Install(config);
    // The check below goes over https to this server, so its certificate has to be registered
    // before that request starts.
    Device::Http::SetExtraCaFile(server.CaFile());
    Game::RequestController::ResetProcessState();
    return WatchOnline("https://" + server.Host() + "/");
}

}  // namespace Quorlin::Testing
