/*
 * Checks the bus that passes requests to a web page one at a time and hands the page's answers
 * back by key. A recording request writes each step into the test's log, so the order of sends,
 * answers and disposals can be compared as text. The bus is a singleton shared by the tests and
 * has to be emptied after each one.
 */
#include <gtest/gtest.h>

#include "net/social/webbridge/EventBus.h"
#include "net/social/webbridge/ResponseHandler.h"

namespace Quorlin::Game::WebBridge {
namespace {

class KeyHandler : public ResponseHandler {
public:
    using ResponseHandler::ResponseHandler;
    // These words are compared with the part of an answer before the first hash, so the tests'
    // answers must use them.
    std::string SuccessCode() const override { return "ok"; }
    std::string ErrorCode() const override { return "error"; }
    std::string NullCode() const override { return "null"; }
    std::string CancelCode() const override { return "cancel"; }
};

/// Records what the bus does with it.
class Call : public Request {
public:
    // The base is initialised first and copies the key; only then is it moved into the member. The
    // log is held by reference and has to outlive the request.
    Call(std::string key, std::vector<std::string>& log)
        : Request(std::make_shared<KeyHandler>(key)), _key(std::move(key)), _log(log) {}
    std::string Key() const override { return _key; }

protected:
    void PerformSend() override { _log.push_back("send " + _key); }
    // The logged code shows that the answer has already been parsed when this hook runs.
    void PerformCheckListener() override { _log.push_back("answer " + _key + " " + Handler()->Code()); }
    void PerformDispose() override { _log.push_back("dispose " + _key); }

private:
    std::string _key;
    std::vector<std::string>& _log;
};

class WebBridgeTest : public ::testing::Test {
protected:
    // Requests left in the bus still refer to `log`, so they must go before the fixture's members
    // do.
    void TearDown() override { EventBus::Instance().Dispose(); }
    std::vector<std::string> log;
};

TEST_F(WebBridgeTest, ThePageAnswersOneRequestAtATime) {
    auto& bus = EventBus::Instance();
    bus.Add(Core::MakeShared<Call>("a", log));
    bus.Add(Core::MakeShared<Call>("b", log));
    EXPECT_EQ(log, (std::vector<std::string>{"send a"}));
    // The answer to "a" finishes it and at once sends "b", which had been waiting.
    bus.CheckListener("a", "ok#1");
    EXPECT_EQ(log, (std::vector<std::string>{"send a", "answer a ok", "send b"}));
    // Now "b" is in flight, so a late answer for "a" does not match and throws.
    EXPECT_THROW(bus.CheckListener("a", "ok"), std::logic_error);
}

TEST_F(WebBridgeTest, DisposalEndsQueuedRequestsAndLaterAnswersFindNothing) {
    auto call = Core::MakeShared<Call>("a", log);
    EventBus::Instance().Add(call);
    EventBus::Instance().Dispose();
    EXPECT_EQ(log.back(), "dispose a");
    // With no request in flight an answer is ignored instead of throwing, both through the bus and
    // on the request itself.
    EventBus::Instance().CheckListener("a", "ok");
    call->CheckListener("ok");
    EXPECT_EQ(log.size(), 2u) << "a disposed request ignores its answer";
}

TEST_F(WebBridgeTest, AnswersSplitAtTheFirstHash) {
    struct Case {
        const char* result;
        bool empty;
        const char* code;
        const char* content;
    };
    // "ok#a#b" gives the code "ok" and the content "a#b", so content may contain hashes. Without a
    // hash the whole text is the code. An empty answer is still valid.
    const Case cases[] = {{"", true, "", ""}, {"ok#a#b", false, "ok", "a#b"}, {"cancel", false, "cancel", ""}};
    for (const auto& c : cases) {
        KeyHandler handler("k");
        handler.Parse(c.result);
        EXPECT_TRUE(handler.Valid());
        EXPECT_EQ(handler.IsEmpty(), c.empty);
        EXPECT_EQ(handler.Code(), c.code);
        EXPECT_EQ(handler.Content(), c.content);
    }
}

}  // namespace
}  // namespace Quorlin::Game::WebBridge
