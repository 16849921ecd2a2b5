/*
 * Checks the Java bridge on its desktop runtime: typed values, the errors for missing classes and
 * members, and the way messages reach scene objects. Messages and posted work are queued until
 * JavaBridge::Pump, so the delivery tests send first, then pump, then read what PingReceiver
 * heard. A failed delivery is not reported to the sender; the tests find it in the log lines that
 * the fixture captures.
 */
#include <gtest/gtest.h>

#include "device/JavaBridge.h"
#include "device/JavaFixture.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Device {
namespace {

using Testing::JavaTest;

/// Takes the messages "Ping" and "Fail"; anything else is not its method.
class PingReceiver : public Stage::Component, public IJavaMessageReceiver {
    STAGE_COMPONENT(PingReceiver)
public:
    // Returning false means that the method is not handled here, which the bridge logs as having
    // no receiver. An exception is logged as well and does not stop the messages behind it.
    bool OnJavaMessage(std::string_view method, const std::string& argument) override {
        if (method == "Fail") throw std::runtime_error("receiver failed");
        if (method != "Ping") return false;
        heard.push_back(argument);
        return true;
    }
    std::vector<std::string> heard;
};

TEST_F(JavaTest, ValuesRefuseAnotherType) {
    JavaValue text("abc");
    EXPECT_EQ(text.AsString(), "abc");
    EXPECT_THROW(text.AsInt(), JavaException);
    EXPECT_THROW(JavaValue(true).AsString(), JavaException);
    // Java widens on its own, never narrows.
    EXPECT_EQ(JavaValue(std::int32_t{7}).AsLong(), 7);
    EXPECT_THROW(JavaValue(std::int64_t{7}).AsInt(), JavaException);
    // Null is a valid object value, so it gives an empty reference where a wrong type would throw.
    EXPECT_FALSE(JavaValue().AsObject());
    EXPECT_EQ(JavaValue().TypeName(), "null");
    try {
        JavaValue(1.5f).AsBool();
        FAIL();
    } catch (const JavaException& error) {
        EXPECT_STREQ(error.what(), "java.lang.ClassCastException: float cannot be cast to boolean");
    }
}

TEST_F(JavaTest, MissingClassesMethodsAndFieldsThrowTheJavaErrors) {
    struct Case {
        std::function<void()> call;
        const char* error;
    } cases[] = {
        {[] { JavaClass("no.such.Class"); }, "java.lang.ClassNotFoundException: no.such.Class"},
        {[] { JavaClass("qzplugins.com.popup.PopupDelegate").CallStatic("Nope"); }, "java.lang.NoSuchMethodError"},
        {[] { JavaBridge::EnginePlayer().GetStatic("nope"); }, "java.lang.NoSuchFieldError"},
        {[] { JavaBridge::EngineActivity()->Call("nope"); }, "java.lang.NoSuchMethodError: android.app.Activity.nope"},
        {[] { JavaClass("qzplugins.com.popup.PopupDelegate").CallStatic("ShowMessagePopup", "only title"); },
         "java.lang.NoSuchMethodError"},
    };
    // The last case names a method that exists but passes too few arguments: lookup goes by name
    // and arguments together, as in Java, so it fails like a missing method.
    for (const auto& c : cases) {
        try {
            c.call();
            // ADD_FAILURE does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "no exception, expected " << c.error;
        } catch (const JavaException& error) {
            // Matching a part of the message lets a case give just the error class and leave the
            // details open.
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
    }
}

TEST_F(JavaTest, MessagesReachTheNamedObjectOnlyInThePump) {
    auto node = Stage::Node::Create("Listener");
    auto receiver = node->AddComponent<PingReceiver>();
    JavaBridge::SendMessage("Listener", "Ping", "one");
    JavaBridge::SendMessage("Listener", "Ping", "two");
    // Sending only queues, even from the main thread; both messages then arrive in one pump, in
    // the order sent.
    EXPECT_TRUE(receiver->heard.empty());
    EXPECT_EQ(JavaBridge::Pending(), 2u);
    JavaBridge::Pump();
    EXPECT_EQ(receiver->heard, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(JavaBridge::Pending(), 0u);
}

TEST_F(JavaTest, UndeliverableMessagesAreLoggedAndDropped) {
    auto parent = Stage::Node::Create("Root");
    auto hidden = Stage::Node::Create("Hidden", parent);
    auto receiver = hidden->AddComponent<PingReceiver>();
    // An inactive object is treated like one that does not exist: the message is logged and
    // dropped, not kept until the object is active again.
    hidden->SetActive(false);
    JavaBridge::SendMessage("Hidden", "Ping", "x");
    JavaBridge::SendMessage("Nobody", "Ping", "x");
    JavaBridge::Pump();
    EXPECT_TRUE(receiver->heard.empty());
    EXPECT_TRUE(Logged("no active scene object 'Hidden'"));
    EXPECT_TRUE(Logged("no active scene object 'Nobody'"));

    hidden->SetActive(true);
    JavaBridge::SendMessage("Hidden", "Unknown", "x");
    JavaBridge::SendMessage("Hidden", "Fail", "x");
    // This message stands behind an unhandled and a throwing one, so its arrival shows that
    // neither ends the pump.
    JavaBridge::SendMessage("Hidden", "Ping", "after");
    JavaBridge::Pump();
    EXPECT_TRUE(Logged("SendMessage Unknown has no receiver on 'Hidden'"));
    EXPECT_TRUE(Logged("receiver failed"));
    EXPECT_EQ(receiver->heard, std::vector<std::string>{"after"});
}

TEST_F(JavaTest, WorkPostedToTheMainThreadRunsInThePumpBeforeMessages) {
    auto node = Stage::Node::Create("Listener");
    auto receiver = node->AddComponent<PingReceiver>();
    std::vector<std::string> order;
    JavaBridge::PostToMainThread([&] {
        // The message is sent while the pump is already running. It still arrives in that same
        // pump, because posted work runs before the messages are delivered.
        order.push_back("work");
        JavaBridge::SendMessage("Listener", "Ping", "from work");
    });
    // Work that throws is logged, and the message queued by the work before it is still delivered.
    JavaBridge::PostToMainThread([] { throw std::runtime_error("work failed"); });
    JavaBridge::Pump();
    EXPECT_EQ(order, std::vector<std::string>{"work"});
    EXPECT_EQ(receiver->heard, std::vector<std::string>{"from work"});
    EXPECT_TRUE(Logged("work failed"));
}

TEST_F(JavaTest, AnOverrideReplacesTheRuntimeForItsLifetime) {
    // A runtime that knows no class at all; HasClass returning false is enough to make even the
    // engine's own class fail to resolve.
    struct Empty : JavaRuntime {
        bool HasClass(std::string_view) override { return false; }
        JavaValue CallStatic(std::string_view, std::string_view, JavaArgs) override { return {}; }
        JavaValue GetStatic(std::string_view, std::string_view) override { return {}; }
    };
    {
        JavaRuntime::Override use(Core::MakeShared<Empty>());
        EXPECT_THROW(JavaBridge::EnginePlayer(), JavaException);
    }
    // The override ended with the block, so the desktop runtime answers again.
    EXPECT_TRUE(JavaBridge::EngineActivity());
}

}  // namespace
}  // namespace Quorlin::Device
