#include "devtools/hud/widgets/RemoteDebugWidget.h"

#include <gtest/gtest.h>

#include "device/KeyValueStore.h"
#include "device/TempFolder.h"
#include "device/network/UdpSender.h"
#include "devtools/hud/widgets/UdpReceiver.h"
#include "devtools/hud/widgets/WidgetFixture.h"
#include "devtools/kit/StoredSettings.h"
#include "stage/canvas/controls/Dropdown.h"
#include "stage/canvas/controls/InputField.h"
#include "stage/canvas/graphics/Text.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug::Testing {
namespace {

using Core::LogType;

class RemoteDebugWidgetTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        SetStoredSettings(&settings);
        // The overlay starts every run at session 0.
        settings.SetInt(RemoteDebugWidget::SessionKey, 0);
    }
    void TearDown() override {
        SetStoredSettings(nullptr);
        Device::UdpSender::SetFactory({});
        WidgetTest::TearDown();
    }

    /// A remote log opened after an earlier one of this run, so it stays (session above 1).
    Core::Ref<RemoteDebugWidget> OpenSecond() {
        settings.SetInt(RemoteDebugWidget::SessionKey, 1);
        auto widget = Open<RemoteDebugWidget>("devtools/RemoteDebugWidget");
        Step();
        return widget;
    }
    static Core::Ref<Stage::InputField> Field(const Core::Ref<RemoteDebugWidget>& widget, const char* row) {
        return widget->GetNode().Find(std::string("full/body/") + row + "/field")->GetComponent<Stage::InputField>();
    }
    static void Connect(const Core::Ref<RemoteDebugWidget>& widget, const std::string& host, const std::string& port) {
        Field(widget, "host")->SetText(host);
        Field(widget, "port")->SetText(port);
        widget->GetNode().Find("full/body/buttons/connect")->GetComponent<BaseButton>()->Press();
    }

    Quorlin::Testing::TempFolder folder;
    Device::KeyValueStore settings{folder.File("settings.json")};
};

TEST(RemoteDebugFormatTest, EachTypeHasItsColourAndTheLineEndsWithABreak) {
    const std::pair<LogType, const char*> cases[] = {
        {LogType::Error, R"(<font color="red">m</font><br>)"},
        {LogType::Assert, R"(<font color="magenta">m</font><br>)"},
        {LogType::Warning, R"(<font color="#FFA500">m</font><br>)"},
        {LogType::Log, R"(<font color="green">m</font><br>)"},
        {LogType::Exception, R"(<font color="red">m</font><br>)"},
    };
    for (auto [type, line] : cases) EXPECT_EQ(RemoteDebugWidget::DetectLogColor("m", type), line);
    EXPECT_EQ(RemoteDebugWidget::DetectLogColor("x", LogType::Warning).size(), 34u);
}

// Without autostart the first remote log of a run closes itself at once after telling its
// session; the next one counts 2 and stays. Autostart keeps even the first.
TEST_F(RemoteDebugWidgetTest, FirstWidgetOfARunClosesUnlessAutostartIsOn) {
    auto first = Open<RemoteDebugWidget>("devtools/RemoteDebugWidget");
    ASSERT_TRUE(first);
    Step();
    EXPECT_EQ(node->dismissals, 1);
    EXPECT_FALSE(first);
    EXPECT_EQ(infos, (std::vector<std::string>{"RemoteDebug Autostart : False", "RemoteDebug Session : 1"}));

    auto second = Open<RemoteDebugWidget>("devtools/RemoteDebugWidget");
    Step();
    EXPECT_TRUE(second);
    EXPECT_EQ(second->Session(), 2);
    EXPECT_EQ(node->dismissals, 1);
    EXPECT_EQ(settings.GetInt(RemoteDebugWidget::SessionKey), 2);

    second->GetNode().Destroy();
    settings.SetInt(RemoteDebugWidget::SessionKey, 0);
    settings.SetInt(RemoteDebugWidget::AutostartKey, 1);
    auto started = Open<RemoteDebugWidget>("devtools/RemoteDebugWidget");
    Step();
    ASSERT_TRUE(started);
    EXPECT_EQ(started->Session(), 1);
    EXPECT_EQ(started->GetNode().Find("full/body/autostart/choice")->GetComponent<Stage::Dropdown>()->Value(), 1);
    EXPECT_EQ(node->dismissals, 1);
}

// The fields show the stored host and port, or the template's port when none is stored; the
// drop-down stores its choice at once.
TEST_F(RemoteDebugWidgetTest, FieldsShowTheStoredReceiver) {
    auto fresh = OpenSecond();
    EXPECT_EQ(Field(fresh, "host")->GetText(), "");
    EXPECT_EQ(Field(fresh, "port")->GetText(), "889");
    fresh->GetNode().Find("full/body/autostart/choice")->GetComponent<Stage::Dropdown>()->SetValue(1);
    EXPECT_EQ(settings.GetInt(RemoteDebugWidget::AutostartKey), 1);
    fresh->GetNode().Destroy();

    settings.SetString(RemoteDebugWidget::HostKey, "10.0.0.7");
    settings.SetInt(RemoteDebugWidget::PortKey, 4711);
    auto stored = OpenSecond();
    EXPECT_EQ(Field(stored, "host")->GetText(), "10.0.0.7");
    EXPECT_EQ(Field(stored, "port")->GetText(), "4711");
    EXPECT_EQ(stored->GetNode().Find("full/body/client")->GetComponent<Stage::Text>()->GetText(),
              "Client ip : " + Device::UdpSender::LocalIPv4());
}

// After Connect every line goes out as one datagram; the receiver is kept for the next opening.
TEST_F(RemoteDebugWidgetTest, ConnectedWidgetSendsEachLineAsOneDatagram) {
    UdpReceiver receiver;
    auto widget = OpenSecond();
    Core::Log::Error("before connect");
    Connect(widget, "127.0.0.1", std::to_string(receiver.Port()));
    ASSERT_TRUE(widget->IsConnected()) << (logged.empty() ? "" : logged.back());
    Core::Log::Error("msg");
    Core::Log::Write(LogType::Assert, "sure");
    Core::Log::Write(LogType::Log, "plain", "a stack that is not sent");
    Core::Log::Write(LogType::Exception, "thrown");
    EXPECT_EQ(receiver.Receive(), R"(<font color="red">msg</font><br>)");
    EXPECT_EQ(receiver.Receive(), R"(<font color="magenta">sure</font><br>)");
    EXPECT_EQ(receiver.Receive(), R"(<font color="green">plain</font><br>)");
    EXPECT_EQ(receiver.Receive(), R"(<font color="red">thrown</font><br>)");
    // A line too long for one datagram is dropped without a word, and the next one goes out.
    logged.clear();
    Core::Log::Warning("{}", std::string(70000, 'x'));
    Core::Log::Error("after the long one");
    EXPECT_EQ(receiver.Receive(), R"(<font color="red">after the long one</font><br>)");
    EXPECT_EQ(logged.size(), 2u) << "only the two lines themselves";
    EXPECT_EQ(settings.GetString(RemoteDebugWidget::HostKey), "127.0.0.1");
    EXPECT_EQ(settings.GetInt(RemoteDebugWidget::PortKey), receiver.Port());

    widget->GetNode().Destroy();
    Core::Log::Error("after close");
    EXPECT_EQ(receiver.Receive(100), std::nullopt) << "nothing before Connect or after closing";
}

// A port that is not a whole number, or a host that does not resolve, leaves the widget without
// a connection and says why.
TEST_F(RemoteDebugWidgetTest, FailedConnectLogsWhyAndSendsNothing) {
    UdpReceiver receiver;
    auto widget = OpenSecond();
    Connect(widget, "127.0.0.1", std::to_string(receiver.Port()));
    ASSERT_TRUE(widget->IsConnected());
    const std::pair<const char*, std::string> cases[] = {
        {"127.0.0.1", ""},
        {"127.0.0.1", "70000"},
        {"no-such-host.invalid", "889"},
        {"", "889"},
    };
    for (const auto& [host, port] : cases) {
        logged.clear();
        Connect(widget, host, port);
        EXPECT_FALSE(widget->IsConnected()) << host << ":" << port;
        EXPECT_EQ(Logged(std::string(RemoteDebugWidget::ConnectFailure)), 1) << host << ":" << port;
    }
    Core::Log::Error("not sent");
    EXPECT_EQ(receiver.Receive(100), std::nullopt);
}

/// A sender whose every datagram fails, as a line too long for one datagram or a cut network does.
class RefusingSender : public Device::IUdpSender {
public:
    bool Connect(const std::string&, std::uint16_t, std::string&) override { return true; }
    bool Send(std::string_view, std::string& error) override {
        ++attempts;
        error = "Message too long";
        return false;
    }
    void Close() override {}
    static inline int attempts = 0;
};

// A line that cannot be sent is dropped quietly: the widget writes nothing to the log from its
// log handler and stays connected for the next line.
TEST_F(RemoteDebugWidgetTest, FailedSendDropsTheLineWithoutLogging) {
    RefusingSender::attempts = 0;
    Device::UdpSender::SetFactory([] { return std::make_unique<RefusingSender>(); });
    auto widget = OpenSecond();
    Connect(widget, "127.0.0.1", "889");
    ASSERT_TRUE(widget->IsConnected());
    logged.clear();
    Core::Log::Warning("{}", std::string(70000, 'x'));
    Core::Log::Warning("next");
    EXPECT_EQ(RefusingSender::attempts, 2);
    EXPECT_EQ(logged.size(), 2u) << "only the two warnings themselves";
    EXPECT_TRUE(widget->IsConnected());
}

}  // namespace
}  // namespace Quorlin::Game::HUDDebug::Testing
