#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "device/TempFolder.h"
#include "device/network/Http.h"
#include "framework/HubFixture.h"
#include "framework/config/GameConfig.h"
#include "framework/online/InternetChecker.h"
#include "framework/online/OnlineMonitor.h"
#include "net/NetPorts.h"
#include "net/server/GameRequestController.h"
#include "net/server/transport/RequestController.h"
#include "net/server/transport/RequestLogger.h"
#include "player/PlayerPorts.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game::Testing {

constexpr const char* kTestKey = "0123456789abcdef01234567";
constexpr const char* kTestHost = "game.test:443";

/// One request as the fake server saw it.
struct SeenRequest {
    std::string url;
    std::string method;  ///< the server method, from the address
    Device::HttpRequest::Method verb = Device::HttpRequest::Method::Get;
    std::vector<Device::HttpRequest::FormPart> form;

    /// A query argument's raw (escaped) text, or nothing.
    std::optional<std::string> Arg(const std::string& key) const;
};

/// Answers the transport's calls without a network: by method, a queue of answers (the last
/// one repeats); a method without answers gets a plain success with a server time.
class FakeServer {
public:
    struct Reply {
        std::string body;
        long status = 200;
        bool networkFailure = false;
        bool hold = false;  ///< never answers (the call runs into its time-outs)
        bool used = false;
    };

    FakeServer();
    ~FakeServer();

    /// Queues an answer; one already given and left as the repeating last one is replaced.
    void Answer(const std::string& method, std::string body) { AnswerWith(method, {std::move(body)}); }
    void AnswerWith(const std::string& method, Reply answer);
    /// Called with each request before it is answered.
    std::function<void(const SeenRequest&)> onRequest;

    std::vector<std::string> Methods() const;
    const std::vector<SeenRequest>& Seen() const { return _seen; }
    std::uint64_t time = 1'700'000'000'000ULL;

    static std::string MethodOf(const std::string& url);
    /// The online check's address; its calls are answered and not recorded.
    static constexpr const char* OnlineCheckUrl = "https://online.test/check";

private:
    std::optional<Device::HttpResponse> Respond(const Device::HttpRequest& request);

    std::map<std::string, std::deque<Reply>> _answers;
    std::vector<SeenRequest> _seen;
};

/// A started frame hub, settings for a test host and key, an online check that reports online,
/// and a clean transport state. `Online(false)` takes the game offline.
class NetTest : public Core::Testing::HubTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void Online(bool online);
    /// Pumps answers and steps frames until nothing is pending.
    void Settle();
    /// Makes and initialises the game's controller for a player id ("" = a new player).
    Core::Shared<GameRequestController> MakeController(const std::string& playerId = "viewer-1");

    Quorlin::Testing::TempFolder shipped;  ///< holds the build configuration
    FakeServer server;
    Core::Shared<GameRequestController> controller;
    Core::Ref<Stage::Node> onlineNode;
};

}  // namespace Quorlin::Game::Testing
