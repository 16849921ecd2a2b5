/*
 * Sends small echo calls through a bare request controller and checks what a caller gets back from
 * queueing, redirects, errors, timeouts, aborts and disposal. A typical test scripts the server's
 * answers, calls Send, lets Settle run the exchange, then reads `results` and the list of requests
 * the server saw. Answers scripted for one method are used in order and the last one keeps
 * serving, so a single Answer can cover several sends. Requests reach the controller through a
 * global instance, so it must be alive before anything is sent.
 */
#include <gtest/gtest.h>

#include "base/Log.h"
#include "net/server/NetFixture.h"
#include "net/server/methods/LogRequest.h"
#include "net/server/methods/PingRequest.h"
#include "net/server/transport/AuthData.h"
#include "net/server/transport/RequestController.h"

namespace Quorlin::Game::Testing {
namespace {

struct Echo {
    std::string said;
    int count = 0;
    void Bind(Core::Fields& fields) { FIELDS(fields, said, count); }
};

class EchoRequest : public Request<Echo> {
public:
    explicit EchoRequest(std::string method = "echo.say") : Request<Echo>(std::move(method), true) {}
};

/// The transport alone: no session gate in front of the queue.
class PlainController : public RequestController {
public:
    // The redirect test finds the first and fourth values again in the URL, as "lumora-and", so
    // changing them here breaks its expected prefix.
    PlainController() : RequestController("lumora", kTestKey, "viewer-1", "and", kTestHost) {}
};

class TransportTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // PerformSend is given no controller and returns null when none is alive, so the tests
        // need this one in place first.
        plain = Core::MakeShared<PlainController>();
        plain->Init();
    }
    // Some tests dispose the controller themselves, so Dispose runs a second time here and has to
    // bear it. It comes before the base teardown because the process callbacks point back into
    // this fixture.
    void TearDown() override {
        plain->Dispose();
        NetTest::TearDown();
    }

    /// Sends and records every result the caller receives.
    Core::Shared<RequestSendProcess<Echo>> Send(Core::Shared<EchoRequest> request = Core::MakeShared<EchoRequest>(),
                                                Core::Callback<void()> onServerError = {}) {
        auto process = request->PerformSend(std::move(onServerError), true, false);
        // The process is null when no controller exists. The recorder is added before the test can
        // add its own handler, so `results` already holds the answer when a later handler of the
        // same process runs.
        if (process)
            process->Handle(Core::Callback<void(RequestResult<Echo>)>::Unowned(
                [this](RequestResult<Echo> result) { results.push_back(std::move(result)); }));
        return process;
    }

    Core::Shared<PlainController> plain;
    std::vector<RequestResult<Echo>> results;
};

// A send while another call is in flight only joins the queue. Both handlers of the first process
// run before the second request leaves, which the in-flight count taken inside the later handler
// proves.
TEST_F(TransportTest, OneCallInFlightAndTheNextStartsAfterEveryCallbackOfTheFirst) {
    server.Answer("echo.say", R"({"response":{"said":"hi","count":2},"system":{"time":5,"host":"h","pid":3}})");
    std::vector<std::string> order;
    auto first = Send();
    first->Handle(Core::Callback<void(RequestResult<Echo>)>::Unowned([&](const RequestResult<Echo>&) {
        order.push_back("first callback, in flight: " + std::to_string(server.Seen().size()));
    }));
    auto second = Send();
    // Counts waiting requests only: two were sent, one is in flight, one is left.
    EXPECT_EQ(plain->QueuedCount(), 1u);
    Settle();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[0].isSuccess);
    EXPECT_EQ(results[0].data.said, "hi");
    EXPECT_EQ(results[0].data.count, 2);
    EXPECT_EQ(results[0].system.time, 5u);
    // A 2 here would mean that the next request started between two callbacks of the same answer.
    EXPECT_EQ(order, (std::vector<std::string>{"first callback, in flight: 1"}));
    EXPECT_EQ(server.Seen().size(), 2u);
    EXPECT_EQ(RequestController::LastSendRequestInfo().method, "echo.say");
    // This is the pid of the answer's "system" record, 3.
    EXPECT_EQ(RequestController::LastSendRequestInfo().pid, 3u);
}

TEST_F(TransportTest, FormFieldsMakeAPostAndNoFormAGet) {
    Send();
    auto withForm = Core::MakeShared<EchoRequest>();
    // A single WWW argument is enough to turn the call into a POST; the plain request before it
    // stays a GET.
    withForm->AddWWWArgument("doc", "text");
    Send(withForm);
    Settle();
    ASSERT_EQ(server.Seen().size(), 2u);
    EXPECT_EQ(server.Seen()[0].verb, Device::HttpRequest::Method::Get);
    EXPECT_EQ(server.Seen()[1].verb, Device::HttpRequest::Method::Post);
    EXPECT_EQ(server.Seen()[1].form.at(0).contents, "text");
}

// Only AddArgument refuses a repeated name. AddWWWArgument accepts one, as the next test shows
// with "doc".
TEST_F(TransportTest, ARepeatedArgumentIsRefused) {
    auto request = Core::MakeShared<EchoRequest>();
    request->AddArgument("a", "1");
    EXPECT_THROW(request->AddArgument("a", "2"), std::invalid_argument);
}

TEST_F(TransportTest, ACredentialFieldIsLoggedEmpty) {
    auto request = Core::MakeShared<EchoRequest>();
    // The third argument marks a credential. WwwArgs, the copy meant for logging, keeps the name
    // with an empty value, while the form data that is sent keeps the real one.
    request->AddWWWArgument("purchaseToken", "secret-token", true);
    request->AddWWWArgument("doc", "visible");
    // A repeated name keeps its first value in the logged copy, so "doc" stays "visible" there.
    request->AddWWWArgument("doc", "second");
    ASSERT_TRUE(request->WwwArgs());
    EXPECT_EQ(*request->WwwArgs()->Find("purchaseToken"), "");
    EXPECT_EQ(*request->WwwArgs()->Find("doc"), "visible");
    EXPECT_EQ(request->WwwFormData().at(0).contents, "secret-token");
}

// A redirect is invisible to the caller: the same process asks again at the new host and pid.
TEST_F(TransportTest, ARedirectRepeatsTheRequestAtTheNewProcess) {
    // The two answers are used in turn: the first send is redirected, the repeated one gets the
    // response.
    server.Answer("echo.say", R"({"redirect":{"host":"other.test:8443","pid":"7"}})");
    server.Answer("echo.say", R"({"response":{"said":"there"}})");
    int hostChanges = 0;
    plain->GetAuthData().OnHostChanged.Add(plain.Get(), [&] { ++hostChanges; });
    Send();
    Settle();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].isSuccess);
    EXPECT_EQ(results[0].data.said, "there");
    ASSERT_EQ(server.Seen().size(), 2u);
    // Position 0 from rfind means the URL starts with this text: the new host, then the new pid 7
    // in the path before the method.
    EXPECT_EQ(server.Seen()[1].url.rfind("https://other.test:8443/lumora-and/7/echo.say?", 0), 0u)
        << server.Seen()[1].url;
    EXPECT_EQ(hostChanges, 1);
}

TEST_F(TransportTest, ARedirectToTheSameProcessStillAsksAgainWithoutAHostChange) {
    // With the pid already 7, the redirect names the address in use. The request still has to go
    // out again, but nobody may be told of a host change.
    plain->GetAuthData().pid = "7";
    server.Answer("echo.say", R"({"redirect":{"host":"game.test:443","pid":"7"}})");
    server.Answer("echo.say", R"({"response":{}})");
    int hostChanges = 0;
    plain->GetAuthData().OnHostChanged.Add(plain.Get(), [&] { ++hostChanges; });
    Send();
    Settle();
    EXPECT_EQ(server.Seen().size(), 2u);
    EXPECT_EQ(hostChanges, 0);
}

TEST_F(TransportTest, EndlessRedirectsFailAfterTheBound) {
    // The same answer serves every attempt, so the redirects never end by themselves. It also
    // carries error 4, which would be fatal if it were read.
    server.Answer("echo.say", R"({"redirect":{"host":"loop.test","pid":"1"},"error":{"code":4}})");
    Send();
    Settle();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].isSuccess);
    EXPECT_EQ(results[0].error->Code, RequestErrorCode::TooManyRedirects);
    // The first send plus MAX_REDIRECTS repeats reach the server; the redirect that answers the
    // last of them becomes the error.
    EXPECT_EQ(server.Seen().size(), static_cast<std::size_t>(RequestSettings::MAX_REDIRECTS + 1));
    EXPECT_FALSE(RequestController::IsExistsFatalError()) << "a redirect wins over an error in the same answer";
}

TEST_F(TransportTest, ClientFailuresBecomeTheirErrors) {
    struct Case {
        FakeServer::Reply answer;
        const char* code;
        bool internal;
    };
    // Valid JSON that is not an object fails like broken text. The body "{}" can be parsed, so in
    // the third case the status 503 alone makes the error. Only the parse errors count as
    // internal.
    const Case cases[] = {
        {{"not json"}, RequestErrorCode::ParseError, true},
        {{"[1,2]"}, RequestErrorCode::ParseError, true},
        {{"{}", 503}, RequestErrorCode::HttpError, false},
        {{"", 200, true}, RequestErrorCode::NetworkError, false},
    };
    for (const auto& c : cases) {
        server.AnswerWith("echo.say", c.answer);
        // The list grows over the whole test, so each case starts with an empty one.
        results.clear();
        Send();
        Settle();
        ASSERT_EQ(results.size(), 1u) << c.code;
        EXPECT_FALSE(results[0].isSuccess);
        EXPECT_EQ(results[0].error->Code, c.code);
        EXPECT_EQ(results[0].error->Type, "client");
        EXPECT_EQ(results[0].error->IsInternal, c.internal);
        EXPECT_EQ(results[0].system.time, 0u);
    }
    EXPECT_FALSE(errors.empty()) << "every failed request writes an error line";
}

TEST_F(TransportTest, OnSystemGetHearsFailuresTooWithAnEmptyRecord) {
    std::vector<std::uint64_t> times;
    plain->OnSystemGet.Add(plain.Get(), [&](const SystemData& system) { times.push_back(system.time); });
    server.Answer("echo.say", R"({"system":{"time":42}})");
    Send();
    Settle();
    server.Answer("echo.say", "garbage");
    Send();
    Settle();
    // The 42 comes from the good answer, the 0 from the one that could not be parsed: listeners
    // must expect an empty record.
    EXPECT_EQ(times, (std::vector<std::uint64_t>{42, 0}));
}

TEST_F(TransportTest, ServerErrorCarriesCodeMessageAndStackLines) {
    server.Answer("echo.say", R"({"error":{"code":17,"message":"bad thing","stack":["a","b"]}})");
    Send();
    Settle();
    ASSERT_EQ(results.size(), 1u);
    const auto& error = *results[0].error;
    // The numeric code reaches the caller as text, and each stack entry ends with a line break,
    // the last one included.
    EXPECT_EQ(error.Code, "17");
    EXPECT_EQ(error.Type, "server");
    EXPECT_EQ(error.Title, "Server error");
    EXPECT_EQ(error.Message, "bad thing");
    EXPECT_EQ(error.Stack, "a\nb\n");
    EXPECT_NE(error.ToString().find("IsInternal=False\nCode=17\n"), std::string::npos);
}

TEST_F(TransportTest, AnAnswerWithoutErrorOrRedirectIsASuccessEvenWithoutResponse) {
    // Empty "error" and "redirect" objects count as absent, so the server may send them with a
    // good answer.
    server.Answer("echo.say", R"({"error":{},"redirect":{}})");
    Send();
    Settle();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].isSuccess);
}

// After error 4 the transport stays shut: a later send still returns a process, but one that is
// already aborted and never calls back. The ping stays silent too, and only the log request
// reaches the server.
TEST_F(TransportTest, ErrorFourIsFatalAndOnlyLogStillGoesOut) {
    std::vector<int> fatal;
    RequestController::OnGetFatalError().Add(plain.Get(), [&](int code) { fatal.push_back(code); });
    server.Answer("echo.say", R"({"error":{"code":4,"message":"required"}})");
    Send();
    Settle();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].error->Code, "4");
    EXPECT_TRUE(RequestController::IsExistsFatalError());
    EXPECT_EQ(fatal, (std::vector<int>{4}));

    results.clear();
    auto later = Send();
    ASSERT_TRUE(later);
    EXPECT_TRUE(later->IsAborted());
    bool pinged = false;
    auto ping = PingRequest::Send({});
    ping->Handle(
        Core::Callback<void(RequestResult<Response>)>::Unowned([&](const RequestResult<Response>&) { pinged = true; }));
    bool logged = false;
    LogRequest::Send("errors", "log", "{}", {})
        ->Handle(Core::Callback<void(RequestResult<StatResponse>)>::Unowned(
            [&](const RequestResult<StatResponse>& result) { logged = result.isSuccess; }));
    Settle();
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(pinged);
    EXPECT_TRUE(logged);
    EXPECT_EQ(server.Methods(), (std::vector<std::string>{"echo.say", "log"}));
    // The event is static and outlives this test, while the handler writes to a local vector, so
    // it has to be removed here.
    RequestController::OnGetFatalError().RemoveAll(plain.Get());
}

// The handler given to PerformSend runs for code 6 before the result is delivered, so it can act
// first. Unlike code 4, this code does not shut the transport.
TEST_F(TransportTest, ErrorSixRunsTheRequestsServerErrorHandlerBeforeItsResult) {
    std::vector<std::string> order;
    server.Answer("echo.say", R"({"error":{"code":6,"message":"session"}})");
    auto process =
        Send(Core::MakeShared<EchoRequest>(), Core::Callback<void()>::Unowned([&] { order.push_back("handler"); }));
    process->Handle(Core::Callback<void(RequestResult<Echo>)>::Unowned(
        [&](const RequestResult<Echo>&) { order.push_back("result"); }));
    Settle();
    EXPECT_EQ(order, (std::vector<std::string>{"handler", "result"}));
    EXPECT_FALSE(RequestController::IsExistsFatalError());
}

// The web request's own 10 s limit ends a hanging call as a network failure; the 11 s backstop
// ends one that still has not answered, and its message names 10 seconds.
TEST_F(TransportTest, TheBackstopEndsAHangingCallOnceWithTheTenSecondText) {
    server.AnswerWith("echo.say", {"", 200, false, true});
    Send();
    // 105 frames of 0.1 s make 10.5 s, still short of the 11 s backstop; the next 10 frames reach
    // 11.5 s and pass it.
    Frames(105, 0.1f);
    EXPECT_TRUE(results.empty());
    Frames(10, 0.1f);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].error->Code, "RequestTimeout");
    EXPECT_NE(results[0].error->Message.find("takes more than 10 seconds."), std::string::npos);
    // Another 20 s must bring no second result, and the ended call must have freed the controller
    // for the next one.
    Frames(200, 0.1f);
    Settle();
    EXPECT_EQ(results.size(), 1u);
    EXPECT_FALSE(plain->HasRequestInProcess());
}

TEST_F(TransportTest, AnAbortedRequestNeverCallsBackAndLeavesTheQueue) {
    Send();
    auto waiting = Send();
    EXPECT_EQ(plain->QueuedCount(), 1u);
    // The abort takes the request out of the queue at once, before any frame runs, so the server
    // sees only the first one.
    waiting->Abort();
    EXPECT_EQ(plain->QueuedCount(), 0u);
    Settle();
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(server.Seen().size(), 1u);
}

// After a login the old controller's queue must not answer under the new identity.
TEST_F(TransportTest, DisposeAbortsTheCallInFlightAndTheQueueAndDropsTheirCallbacks) {
    // Holding the answers keeps the first call in flight, so Dispose meets one running call and
    // two queued ones.
    Device::Http::SetHoldAnswers(true);
    Send();
    Send();
    Send();
    plain->Dispose();
    EXPECT_FALSE(RequestController::Instance());
    // Any answer that survived the disposal could arrive from here on, which gives the empty
    // `results` its meaning.
    Device::Http::SetHoldAnswers(false);
    Settle();
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(Device::Http::Pending(), 0u);
    EXPECT_FALSE(Core::MakeShared<EchoRequest>()->PerformSend({}, true, false)) << "no controller: nothing is sent";
}

// Objects that die inside their own callbacks: a caller that aborts its finished request, and one
// that disposes the controller from a result callback.
TEST_F(TransportTest, CallbacksMayAbortTheirRequestOrDisposeTheController) {
    // The handler holds the process by value, so the process stays alive while it aborts itself
    // from inside its own callback.
    auto first = Send();
    first->Handle(
        Core::Callback<void(RequestResult<Echo>)>::Unowned([first](const RequestResult<Echo>&) { first->Abort(); }));
    Send();
    Settle();
    EXPECT_EQ(results.size(), 2u) << "the queue goes on after a handler aborted its own request";

    results.clear();
    auto third = Send();
    third->Handle(
        Core::Callback<void(RequestResult<Echo>)>::Unowned([this](const RequestResult<Echo>&) { plain->Dispose(); }));
    Send();
    Settle();
    // The third call was recorded before its second handler disposed the controller; the queued
    // call behind it never answers.
    EXPECT_EQ(results.size(), 1u);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
