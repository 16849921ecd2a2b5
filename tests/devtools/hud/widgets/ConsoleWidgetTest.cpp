#include "devtools/hud/widgets/ConsoleWidget.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/LogMessages.h"
#include "device/DataFolder.h"
#include "device/KeyValueStore.h"
#include "device/TempFolder.h"
#include "devtools/hud/widgets/RemoteDebugWidget.h"
#include "devtools/hud/widgets/UdpReceiver.h"
#include "devtools/hud/widgets/WidgetFixture.h"
#include "devtools/hud/widgets/console/ConsoleItemView.h"
#include "devtools/kit/StoredSettings.h"
#include "framework/platform/deviceinfo/OperatingSystem.h"
#include "framework/util/TimeUtil.h"
#include "stage/canvas/controls/InputField.h"
#include "stage/canvas/controls/Toggle.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/Time.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug::Testing {
namespace {

using Core::LogType;

class ConsoleWidgetTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        console = Open<ConsoleWidget>("devtools/ConsoleWidget");
        ASSERT_TRUE(console);
        root = console->NodeRef();
        // The first press of a button kind makes its click's sound source and says so in the
        // log; that line is cleared away before the test begins.
        Button("minimized/body/open")->Press();
        Step();
        Button("full/body/buttons/clear")->Press();
        Button("full/body/buttons/minimize")->Press();
        Step(4);
        ASSERT_TRUE(console->Lines().empty());
    }

    Core::Ref<BaseButton> Button(const std::string& path) const {
        auto found = root->Find(path);
        return found ? found->GetComponent<BaseButton>() : Core::Ref<BaseButton>();
    }
    Core::Ref<Stage::Toggle> Filter(const std::string& name) const {
        return root->Find("full/body/filters/" + name)->GetComponent<Stage::Toggle>();
    }
    std::string Label(const std::string& path) const {
        return root->Find(path)->GetComponent<Stage::Text>()->GetText();
    }
    /// The kinds of the lines that show now, in list order.
    std::vector<EConsoleType> ShownKinds() const {
        std::vector<EConsoleType> kinds;
        for (const auto& line : console->Lines())
            if (line->GetNode().ActiveSelf()) kinds.push_back(line->Item().Type());
        return kinds;
    }
    void ToFullView() {
        Button("minimized/body/open")->Press();
        Step();
    }

    Core::Ref<ConsoleWidget> console;
    Core::Ref<Stage::Node> root;
};

// Logs, warnings and errors are counted by the engine's kinds (asserts and exceptions as
// errors), the lines appear a frame later in their kind's colour, and the counts line follows
// two frames after that.
TEST_F(ConsoleWidgetTest, CountsEachKindAndListsItInItsColour) {
    const std::pair<LogType, const char*> entries[] = {
        {LogType::Log, "first"},  {LogType::Warning, "careful"}, {LogType::Error, "broken"},
        {LogType::Log, "second"}, {LogType::Assert, "assumed"},  {LogType::Exception, "thrown"},
    };
    for (auto [type, message] : entries) Core::Log::Write(type, message, "at frame");
    EXPECT_TRUE(console->Lines().empty()) << "no line is made inside the log call";
    Step();
    ASSERT_EQ(console->Lines().size(), 6u);
    EXPECT_EQ(Label("minimized/body/strip/counts"),
              "<color=#FFFFFF>0</color>/<color=#FFEB04>0</color>/<color=#FF8A8A>0</color>")
        << "the counts follow two frames later";
    Step(3);
    EXPECT_EQ(Label("minimized/body/strip/counts"),
              "<color=#FFFFFF>2</color>/<color=#FFEB04>1</color>/<color=#FF8A8A>3</color>");

    // The shipped console lists errors in a light red, readable on its dark strips.
    const Core::Color white{1, 1, 1, 1}, yellow{1, 0.92156863f, 0.015686275f, 1}, red{1, 138 / 255.f, 138 / 255.f, 1};
    const std::pair<EConsoleType, Core::Color> expected[] = {
        {EConsoleType::Log, white}, {EConsoleType::Warning, yellow}, {EConsoleType::Error, red},
        {EConsoleType::Log, white}, {EConsoleType::Error, red},      {EConsoleType::Error, red},
    };
    for (std::size_t i = 0; i < 6; ++i) {
        const auto& line = console->Lines()[i];
        EXPECT_EQ(line->Item().Type(), expected[i].first) << i;
        auto label = line->GetNode().Find("label")->GetComponent<Stage::Text>();
        EXPECT_EQ(label->GetText(), entries[i].second);
        EXPECT_EQ(label->Color(), expected[i].second) << i;
    }
}

// One filter at a time: the error filter shows errors with the assert and the exception, the log
// filter turns it off, and turning a filter off shows every line again.
TEST_F(ConsoleWidgetTest, FiltersShowOneKindAtATime) {
    for (auto type : {LogType::Log, LogType::Exception, LogType::Warning, LogType::Assert, LogType::Log})
        Core::Log::Write(type, "entry");
    Step();
    ToFullView();
    const std::vector<EConsoleType> all = {EConsoleType::Log, EConsoleType::Error, EConsoleType::Warning,
                                           EConsoleType::Error, EConsoleType::Log};
    ASSERT_EQ(ShownKinds(), all);

    Filter("errors")->SetIsOn(true);
    EXPECT_EQ(ShownKinds(), (std::vector<EConsoleType>{EConsoleType::Error, EConsoleType::Error}));
    EXPECT_EQ(console->DisplayMode(), ConsoleWidget::EDisplayMode::Errors);
    Core::Log::Write(LogType::Warning, "while filtered");
    Step();
    EXPECT_EQ(ShownKinds().size(), 2u) << "a new line of another kind arrives hidden";

    Filter("logs")->SetIsOn(true);
    EXPECT_FALSE(Filter("errors")->IsOn());
    EXPECT_EQ(ShownKinds(), (std::vector<EConsoleType>{EConsoleType::Log, EConsoleType::Log}));
    EXPECT_EQ(console->DisplayMode(), ConsoleWidget::EDisplayMode::Logs);

    Filter("logs")->SetIsOn(false);
    EXPECT_EQ(ShownKinds().size(), 6u);
    EXPECT_EQ(console->DisplayMode(), ConsoleWidget::EDisplayMode::All);
}

// The list never holds more than a thousand lines: the one that would pass it trims the list to
// the newest hundred first. Counting goes on past the error limit while listing stops.
TEST_F(ConsoleWidgetTest, TrimsToTheNewestHundredAndStopsListingPastTheErrorLimit) {
    for (int i = 0; i < 1000; ++i) Core::Log::Write(LogType::Log, "line " + std::to_string(i));
    Step();
    ASSERT_EQ(console->Lines().size(), 1000u);
    Core::Log::Write(LogType::Log, "line 1000");
    Step();
    ASSERT_EQ(console->Lines().size(), 101u);
    EXPECT_EQ(console->Lines().front()->Item().Message(), "line 900");
    EXPECT_EQ(console->Lines().back()->Item().Message(), "line 1000");
    Step();  // the trimmed lines' objects go at the end of the frame
    EXPECT_EQ(root->Find("full/body/list/viewport/content")->Children().size(), 101u);

    ToFullView();
    Button("full/body/buttons/clear")->Press();
    EXPECT_TRUE(console->Lines().empty());
    for (int i = 0; i < 1000; ++i) Core::Log::Write(LogType::Error, "error");
    Core::Log::Write(LogType::Log, "after the limit");
    Step();
    EXPECT_EQ(console->ErrorCount(), 1000u);
    EXPECT_EQ(console->LogCount(), 1u);
    EXPECT_EQ(console->Lines().size(), 999u) << "the thousandth error passes the limit of 999";
}

// A long message shows its first 200 characters; held for a second, the line's copy button
// copies the whole message and its stack trace. A shorter press shows nothing.
TEST_F(ConsoleWidgetTest, LongPressCopiesTheWholeMessageAndShortPressDoesNot) {
    const std::string message(250, 'm');
    Core::Log::Write(LogType::Warning, message, "stack line");
    Core::Log::Write(LogType::Log, "short");
    Step();
    ASSERT_EQ(console->Lines().size(), 2u);
    ToFullView();  // a line takes presses while it is shown
    auto line = console->Lines()[0];
    EXPECT_EQ(line->GetNode().Find("label")->GetComponent<Stage::Text>()->GetText(), std::string(200, 'm'));
    auto copy = line->CopyButton();
    Stage::PointerEventData press;

    line->OnPointerDown(press);
    Step(50);  // 0.83 s
    line->OnPointerUp(press);
    Step(30);
    EXPECT_FALSE(copy->GetNode().ActiveSelf()) << "a press shorter than a second";

    line->OnPointerDown(press);
    Step(61);
    ASSERT_TRUE(copy->GetNode().ActiveSelf());
    line->OnPointerUp(press);
    copy->Press();
    EXPECT_EQ(console->clickedMessage.message, message + "\nstack line");
    EXPECT_FALSE(copy->GetNode().ActiveSelf());
}

// A tapped line shows its stack trace and is highlighted; the line highlighted before goes back.
TEST_F(ConsoleWidgetTest, TappedLineShowsItsStackAndTakesTheHighlight) {
    Core::Log::Write(LogType::Log, "one", "stack of one");
    Core::Log::Write(LogType::Log, "two", "stack of two");
    Step();
    ToFullView();
    auto background = [](const Core::Ref<ConsoleItemView>& line) {
        return line->GetNode().GetComponent<Stage::Image>()->Color();
    };
    const Core::Color normal{0, 0, 0, 0.35f}, highlighted{0.5f, 0.5f, 0.5f, 0.35f};
    console->Lines()[0]->Button()->Press();
    EXPECT_EQ(Label("full/body/stack/viewport/content/text"), "stack of one");
    EXPECT_EQ(background(console->Lines()[0]), highlighted);
    console->Lines()[1]->Button()->Press();
    EXPECT_EQ(Label("full/body/stack/viewport/content/text"), "stack of two");
    EXPECT_EQ(background(console->Lines()[0]), normal);
    EXPECT_EQ(background(console->Lines()[1]), highlighted);
}

// Minimizing from the full view starts the counts again; from the preview it keeps them.
TEST_F(ConsoleWidgetTest, MinimizingFromTheFullViewResetsTheCountsAndFromThePreviewNot) {
    Core::Log::Write(LogType::Error, "e");
    Core::Log::Write(LogType::Warning, "w");
    Step(4);
    ToFullView();
    EXPECT_EQ(Label("full/body/filters/errors/count"), "1");
    Button("full/body/buttons/preview")->Press();
    Button("preview/body/minimize")->Press();
    EXPECT_TRUE(root->Find("minimized")->ActiveSelf());
    EXPECT_EQ(Label("minimized/body/strip/counts"),
              "<color=#FFFFFF>0</color>/<color=#FFEB04>1</color>/<color=#FF8A8A>1</color>");

    ToFullView();
    Button("full/body/buttons/minimize")->Press();
    EXPECT_FALSE(root->Find("full")->ActiveSelf());
    EXPECT_EQ(Label("full/body/filters/errors/count"), "0") << "the full view's labels take the zeros too";
    EXPECT_EQ(Label("minimized/body/strip/counts"),
              "<color=#FFFFFF>0</color>/<color=#FFEB04>0</color>/<color=#FF8A8A>0</color>");
    EXPECT_EQ(console->Lines().size(), 2u) << "the lines stay";
}

// The preview's clear button empties the list and the stack trace and counts from zero again.
TEST_F(ConsoleWidgetTest, ClearFromThePreviewEmptiesListStackAndCounts) {
    Core::Log::Write(LogType::Error, "e", "stack of e");
    Core::Log::Write(LogType::Warning, "w");
    Step(4);
    ToFullView();
    console->Lines()[0]->Button()->Press();
    ASSERT_EQ(Label("full/body/stack/viewport/content/text"), "stack of e");
    Step(4);  // the first tap of a line tells the log about its click sound
    Button("full/body/buttons/preview")->Press();
    Button("preview/body/clear")->Press();
    EXPECT_TRUE(console->Lines().empty());
    EXPECT_EQ(Label("full/body/stack/viewport/content/text"), "");
    Button("preview/body/minimize")->Press();
    EXPECT_EQ(Label("minimized/body/strip/counts"),
              "<color=#FFFFFF>0</color>/<color=#FFEB04>0</color>/<color=#FF8A8A>0</color>");
    Step();
    EXPECT_EQ(root->Find("full/body/list/viewport/content")->Children().size(), 0u);
}

// Lines are collected only while the console's object is active.
TEST_F(ConsoleWidgetTest, CollectsNothingWhileInactive) {
    root->SetActive(false);
    Core::Log::Write(LogType::Error, "unseen");
    root->SetActive(true);
    Core::Log::Write(LogType::Log, "seen");
    Step();
    ASSERT_EQ(console->Lines().size(), 1u);
    EXPECT_EQ(console->ErrorCount(), 0u);
}

TEST(ConsoleExportTest, FileNameCarriesTheLocalTimeToTheMillisecond) {
    // 2001-02-03 04:05:06.789 counted as if UTC.
    EXPECT_EQ(ConsoleWidget::ExportFileName(981173106789), "log_2001-02-03_04-05-06-789.txt");
    EXPECT_EQ(ConsoleWidget::ExportFileName(0), "log_1970-01-01_00-00-00-000.txt");
}

// On Android the export writes every listed line, hidden ones too, in list order, into the data
// folder under the local time's name.
TEST_F(ConsoleWidgetTest, ExportOnAndroidWritesEveryLineInOrder) {
    Quorlin::Testing::TempFolder data;
    Device::DataFolder::Set(data.Path());
    Stage::Time::SetWallClock([] { return std::int64_t{981173106789}; });
    Core::OperatingSystem::SetPlatform(Core::OperatingSystem::RuntimePlatform::Android);
    Core::Log::Write(LogType::Log, "first", "stack 1");
    Core::Log::Write(LogType::Error, "second", "stack 2");
    Step();
    ToFullView();
    Filter("errors")->SetIsOn(true);
    Button("full/body/buttons/export")->Press();
    Stage::Time::SetWallClock({});
    Device::DataFolder::Set({});

    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path())) files.push_back(entry.path());
    ASSERT_EQ(files.size(), 1u);
    const auto local = Core::Utils::TimeUtil::ToLocal({981173106789, Core::Utils::DateTimeKind::Utc});
    EXPECT_EQ(files[0].filename(), ConsoleWidget::ExportFileName(local.milliseconds));
    std::ifstream file(files[0]);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), "first\nstack 1\nsecond\nstack 2\n");
}

// The console and the remote log hear the log together. A line whose listener before the console
// closes it: the console is not told and its line still due is never made, nothing fails in the
// frames after, and the remote log after it still sends the line.
TEST_F(ConsoleWidgetTest, ConsoleClosedWhileALineIsToldLeavesTheRemoteLogSending) {
    Quorlin::Testing::TempFolder folder;
    Device::KeyValueStore settings{folder.File("settings.json")};
    settings.SetInt(RemoteDebugWidget::SessionKey, 1);
    SetStoredSettings(&settings);
    UdpReceiver receiver;
    auto remote = Open<RemoteDebugWidget>("devtools/RemoteDebugWidget");
    ASSERT_TRUE(remote);
    Step();
    remote->GetNode().Find("full/body/host/field")->GetComponent<Stage::InputField>()->SetText("127.0.0.1");
    remote->GetNode()
        .Find("full/body/port/field")
        ->GetComponent<Stage::InputField>()
        ->SetText(std::to_string(receiver.Port()));
    remote->GetNode().Find("full/body/buttons/connect")->GetComponent<BaseButton>()->Press();
    ASSERT_TRUE(remote->IsConnected());

    auto closer = Core::MakeShared<Core::Object>();
    Core::Log::MessageReceived().Add(closer.Get(), [this](std::string_view message, std::string_view, LogType) {
        if (message == "close the console") root->Destroy();
    });
    // Heard again from now on, after the closer.
    root->SetActive(false);
    root->SetActive(true);

    logged.clear();
    Core::Log::Write(LogType::Log, "still due");
    Core::Log::Write(LogType::Error, "close the console");
    Step(4);
    EXPECT_FALSE(console);
    EXPECT_EQ(logged, std::vector<std::string>{"close the console"}) << "nothing failed on the closed console";
    EXPECT_EQ(receiver.Receive(), R"(<font color="green">still due</font><br>)");
    EXPECT_EQ(receiver.Receive(), R"(<font color="red">close the console</font><br>)");
    Core::Log::MessageReceived().RemoveAll(closer.Get());
    remote->GetNode().Destroy();
    SetStoredSettings(nullptr);
}

}  // namespace
}  // namespace Quorlin::Game::HUDDebug::Testing
