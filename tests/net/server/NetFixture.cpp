/*
 * Lets the server tests run without a network. FakeServer installs itself as the process-wide HTTP
 * responder; Respond records a call, runs the test's hook and then picks the reply queued for the
 * call's method. NetTest puts settings, library files and the online state in place around each
 * test. Much of this state is process-wide, so TearDown has to undo it before the next test
 * starts.
 */
#include "net/server/NetFixture.h"

#include "base/files/Files.h"
#include "library/core/ConfigurationData.h"
#include "library/core/DefaultLibraryPorts.h"
#include "library/core/LibraryList.h"
#include "net/server/PingController.h"

namespace Quorlin::Game::Testing {

// Compares the whole key up to the first '=', so "id" does not match "ids=1". The value keeps any
// later '=': "?a=1&b=x=y" gives "x=y" for "b". The first of two equal keys wins, "a=" gives an
// empty text, and a key without '=' counts as absent.
std::optional<std::string> SeenRequest::Arg(const std::string& key) const {
    const auto query = url.find('?');
    if (query == std::string::npos) return std::nullopt;
    std::size_t at = query + 1;
    while (at <= url.size()) {
        auto end = url.find('&', at);
        // The last pair has no '&' after it; ending it at the size moves the start to size + 1,
        // which ends the loop.
        if (end == std::string::npos) end = url.size();
        const auto pair = url.substr(at, end - at);
        const auto equals = pair.find('=');
        if (equals != std::string::npos && pair.substr(0, equals) == key) return pair.substr(equals + 1);
        at = end + 1;
    }
    return std::nullopt;
}

FakeServer::FakeServer() {
    Device::Http::SetResponder([this](const Device::HttpRequest& request) { return Respond(request); });
}

FakeServer::~FakeServer() { Device::Http::SetResponder({}); }

std::string FakeServer::MethodOf(const std::string& url) {
    const auto query = url.find('?');
    auto path = url.substr(0, query);
    if (!path.empty() && path.back() == '/') path.pop_back();
    return path.substr(path.rfind('/') + 1);
}

void FakeServer::AnswerWith(const std::string& method, Reply answer) {
    auto& queue = _answers[method];
    // Only a lone reply that was already given is dropped. Two replies queued in a row before any
    // request both stay and are given in turn.
    if (queue.size() == 1 && queue.front().used) queue.clear();
    queue.push_back(std::move(answer));
}

std::vector<std::string> FakeServer::Methods() const {
    std::vector<std::string> methods;
    for (const auto& seen : _seen)
        if (seen.url.find("/static") == std::string::npos) methods.push_back(seen.method);
    return methods;
}

std::optional<Device::HttpResponse> FakeServer::Respond(const Device::HttpRequest& request) {
    // Returns before the recording and the hook, so online checks do not disturb the call order
    // that tests compare.
    if (request.Url() == OnlineCheckUrl) {
        Device::HttpResponse online;
        online.status = 200;
        return online;
    }
    SeenRequest seen{request.Url(), MethodOf(request.Url()), request.GetMethod(), request.Form()};
    _seen.push_back(seen);
    // Runs before the queue is looked at, so a hook can still queue the reply to the very request
    // it is given.
    if (onRequest) onRequest(seen);
    Device::HttpResponse response;
    auto& queue = _answers[seen.method];
    Reply answer;
    if (queue.empty()) {
        answer.body = R"({"system":{"time":)" + std::to_string(time) + "}}";
    } else {
        queue.front().used = true;
        answer = queue.front();
        // The last reply stays in the queue: with "a" and "b" queued, the calls get a, b, b and so
        // on. A held reply is used up in the same way.
        if (queue.size() > 1) queue.pop_front();
    }
    if (answer.hold) return std::nullopt;
    if (answer.networkFailure) {
        response.failure = Device::HttpFailure::Network;
        response.error = "connection refused";
        return response;
    }
    response.status = answer.status;
    response.text = answer.body;
    if (answer.status >= 400) {
        response.failure = Device::HttpFailure::Status;
        response.error = "HTTP " + std::to_string(answer.status);
    }
    return response;
}

void NetTest::SetUp() {
    HubTest::SetUp();
    Core::GameConfig::Install(Core::GameConfig({{"host", std::string(kTestHost)},
                                                {"signingKey", std::string(kTestKey)},
                                                {"defaultHost", std::string("lumora.default.test:443")},
                                                {"staticHost", std::string("https://static.test")}}));
    RequestController::ResetProcessState();
    RequestLogger::ResetCounter();
    auto ports = Core::MakeShared<DefaultLibraryPorts>();
    ports->SetShippedFolder(shipped.Path());
    // The source path is relative, so the tests must run from the folder that holds "content".
    Core::Files::Write(shipped.File(ConfigurationData::RESOURCE_NAME),
                       Core::Files::ReadText("content/library/GameConfiguration.json"));
    LibraryPorts::Set(ports);
    ConfigurationData::Reset();
    // Comes last because it sends a real check through the HTTP layer; the fake server, a member,
    // is already installed by then.
    Online(true);
}

void NetTest::TearDown() {
    if (controller) controller->Dispose();
    controller.Reset();
    PingController::Instance()->Dispose();
    Device::Http::AbortAll();
    Device::Http::SetHoldAnswers(false);
    Device::Http::SetResponder({});
    NetPorts::Reset();
    PlayerPorts::Reset();
    RequestController::ResetProcessState();
    Core::InternetChecker::DebugInternetIsOn = true;
    Core::GameConfig::Install({});
    ConfigurationData::Reset();
    // The libraries are process-wide: a data set a test applied must not tune the next test's rules.
    LibraryList::Instance().ClearData();
    LibraryPorts::Reset();
    HubTest::TearDown();
}

void NetTest::Online(bool online) {
    Core::InternetChecker::DebugInternetIsOn = online;
    // The monitor is made once per test; later calls only switch the flag. The ASSERT below leaves
    // just this function, so the caller carries on after a failure.
    if (!online || onlineNode) return;
    onlineNode = Stage::Node::Create("OnlineMonitor");
    auto monitor = onlineNode->AddComponent<Core::OnlineMonitor>();
    monitor->checkUrl = FakeServer::OnlineCheckUrl;
    monitor->CheckNow();
    Device::Http::WaitIdle();
    ASSERT_TRUE(Core::InternetChecker::IsConnectionAvailable());
}

// A frame may start new requests, so waiting and stepping alternate until nothing is pending after
// a frame. The limit of 20 rounds, 0.32 seconds of frame time, ends the loop even if each frame
// starts another call.
void NetTest::Settle() {
    for (int i = 0; i < 20; ++i) {
        Device::Http::WaitIdle();
        Frames(1, 0.016f);
        if (Device::Http::Pending() == 0) break;
    }
}

Core::Shared<GameRequestController> NetTest::MakeController(const std::string& playerId) {
    controller = Core::MakeShared<GameRequestController>("lumora", playerId, "en", kTestHost);
    controller->Init();
    return controller;
}

}  // namespace Quorlin::Game::Testing
