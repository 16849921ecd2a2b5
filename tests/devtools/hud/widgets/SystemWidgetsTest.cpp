/*
 * Drives four debug widgets (frame rate reading, memory reading, target rate buttons and
 * advertising id) and checks what their text nodes and buttons then show. A test builds its widget
 * from markup held in this fixture, steps the world by hand so that timing comes from the step
 * length and not from a clock, and then reads node text, button state or the clipboard. Templates,
 * target frame rate and clipboard are reached through static calls, so tests share them: TearDown
 * restores the first two, and the clipboard test compares write counts.
 */
#include <gtest/gtest.h>

#include <string>

#include "device/JavaBridge.h"
#include "device/SystemClipboard.h"
#include "devtools/hud/widgets/FpsWidget.h"
#include "devtools/hud/widgets/FrameRateWidget.h"
#include "devtools/hud/widgets/IDFAWidget.h"
#include "devtools/hud/widgets/MemoryWidget.h"
#include "stage/canvas/controls/Button.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/canvas_Fixture.h"
#include "stage/scene/Time.h"
#include "stage/scene/World.h"
#include "stage/templates/Templates.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {
namespace {

constexpr float FrameSeconds = 1.0f / 60;

class SystemWidgetsTest : public Stage::Testing::CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        Stage::Time::Reset();
        // Serves small inline templates by name. An attribute such as "#text" names the child node
        // handed to that field, so a renamed child needs the same change in the attribute and in
        // the Find calls below. Other names give nullopt.
        Stage::Templates::SetSource([](std::string_view name) -> std::optional<std::string> {
            if (name == "Fps")
                return R"(<Node name="Fps"><FpsWidget fpsText="#text"/><Node name="text"><Text/></Node></Node>)";
            if (name == "Memory")
                return R"(<Node name="Memory"><MemoryWidget memoryText="#text"/><Node name="text"><Text/></Node></Node>)";
            if (name == "FrameRate")
                return R"(<Node name="FrameRate"><FrameRateWidget fr30Btn="#b30" fr45Btn="#b45" fr60Btn="#b60"/>
                            <Node name="b30"><Image/><Button/><DummyButton/></Node>
                            <Node name="b45"><Image/><Button/><DummyButton/></Node>
                            <Node name="b60"><Image/><Button/><DummyButton/></Node></Node>)";
            if (name == "IDFA")
                return R"(<Node name="IDFA"><IDFAWidget advertisingIdLabel="#id" statusLabel="#status" copyBtn="#copy" closeBtn="#close"/>
                            <Node name="id"><Text/></Node><Node name="status"><Text/></Node>
                            <Node name="copy"><Image/><Button/><DummyButton/></Node>
                            <Node name="close"><Image/><Button/><DummyButton/></Node></Node>)";
            return std::nullopt;
        });
    }
    void TearDown() override {
        // The frame rate test leaves the target at 30, so it is put back to 60 for whatever runs
        // next.
        Stage::Time::SetTargetFrameRate(60);
        Stage::Templates::SetSource({});
        // Clearing the source alone would leave templates already cached under these names for
        // later tests.
        Stage::Templates::ClearCache();
        CanvasFixture::TearDown();
    }
    // The name must be one that SetUp serves, with W on its root, because the result is used
    // unchecked. The widget opens with an empty argument, so no overlay node stands behind it.
    template <class W>
    Core::Ref<W> Open(const char* name) {
        auto widget = Stage::Templates::Instantiate<W>(name, root);
        widget->Open({});
        return widget;
    }
    static void Frames(int count, float seconds = FrameSeconds) {
        for (int i = 0; i < count; ++i) Stage::World::Instance().Step(seconds);
    }
    static std::string TextOf(const Core::Ref<Stage::Node>& node) {
        return node->GetComponent<Stage::Text>()->GetText();
    }
    static bool Takes(Core::Ref<Stage::Node> button) { return button->GetComponent<Stage::Button>()->Interactable(); }
};

TEST_F(SystemWidgetsTest, ReadingsAreGreenFromThirtyYellowAboveTenRedBelow) {
    const Core::Color green{0, 1, 0, 1}, yellow{1, 0.92156863f, 0.015686275f, 1}, red{1, 0, 0, 1};
    // Both limits are tested from each side: 30 still counts as green while 29.9 is yellow, and
    // exactly 10 is already red while 10.01 is yellow.
    const std::pair<float, Core::Color> cases[] = {
        {60.f, green}, {30.f, green}, {29.9f, yellow}, {10.01f, yellow}, {10.f, red}, {0.f, red},
    };
    for (const auto& [reading, colour] : cases) EXPECT_EQ(FpsWidget::ReadingColor(reading), colour) << reading;
}

TEST_F(SystemWidgetsTest, TheCounterShowsTheMeanRateOfTheLastHalfSecondWithOneDecimal) {
    auto widget = Open<FpsWidget>("Fps");
    auto text = widget->GetNode().Find("text");
    EXPECT_EQ(TextOf(text), "") << "no frame counted at opening";
    // 31 frames of 1/60 s make about 0.517 s, one frame past the half second, so rounding in the
    // summed steps cannot hold the first reading back.
    Frames(31);
    EXPECT_EQ(TextOf(text), "60.0");
    EXPECT_EQ(text->GetComponent<Stage::Text>()->Color(), FpsWidget::ReadingColor(60));
    // Eight frames a second for a second: the last reading is of that rate alone, in red.
    Frames(8, 1.0f / 8);
    // Half a second takes four of these frames, so eight leave room for a second reading that no
    // earlier 60-per-second frame can raise.
    EXPECT_EQ(TextOf(text), "8.0");
    EXPECT_EQ(text->GetComponent<Stage::Text>()->Color(), (Core::Color{1, 0, 0, 1}));
}

TEST_F(SystemWidgetsTest, TheMemoryReadOutRefreshesAtOnceAndThenEveryTenSeconds) {
    auto widget = Open<MemoryWidget>("Memory");
    auto text = widget->GetNode().Find("text");
    EXPECT_NE(TextOf(text).find(" Mb"), std::string::npos) << TextOf(text);
    // The marker text shows whether the widget has written again, which comparing two readings
    // could not, as memory use may stay equal.
    text->GetComponent<Stage::Text>()->SetText("stale");
    Frames(60 * 9);
    EXPECT_EQ(TextOf(text), "stale") << "not refreshed every frame";
    // 540 + 62 frames are 602, about 10.03 s since opening, just past the ten-second refresh.
    Frames(60 + 2);
    EXPECT_NE(TextOf(text), "stale");
}

TEST_F(SystemWidgetsTest, OnlyTheButtonOfTheTargetRateTakesNoTap) {
    Stage::Time::SetTargetFrameRate(45);
    auto widget = Open<FrameRateWidget>("FrameRate");
    auto& node = widget->GetNode();
    Frames(1);
    EXPECT_TRUE(Takes(node.Find("b30")));
    EXPECT_FALSE(Takes(node.Find("b45")));
    EXPECT_TRUE(Takes(node.Find("b60")));
    node.Find("b60")->GetComponent<BaseButton>()->Press();
    EXPECT_EQ(Stage::Time::TargetFrameRate(), 60);
    // The target rate changes during the press itself, but the buttons are looked at only after
    // another frame has run.
    Frames(1);
    EXPECT_TRUE(Takes(node.Find("b30")));
    EXPECT_TRUE(Takes(node.Find("b45")));
    EXPECT_FALSE(Takes(node.Find("b60")));
    node.Find("b30")->GetComponent<BaseButton>()->Press();
    EXPECT_EQ(Stage::Time::TargetFrameRate(), 30);
}

TEST_F(SystemWidgetsTest, WithoutAnAdvertisingIdTheStatusIsFalseAndCopyingDoesNothing) {
    auto widget = Open<IDFAWidget>("IDFA");
    auto& node = widget->GetNode();
    EXPECT_EQ(TextOf(node.Find("status")), "False");
    EXPECT_EQ(TextOf(node.Find("id")), "");
    Device::JavaBridge::Pump();  // what earlier tests copied lands first
    // The counter runs on across tests, so only its difference from this value means anything.
    const int writes = Device::SystemClipboard::Writes();
    node.Find("copy")->GetComponent<BaseButton>()->Press();
    Device::JavaBridge::Pump();
    EXPECT_EQ(Device::SystemClipboard::Writes(), writes);
    // The id is written straight into the label, so the copy that follows shows that the button
    // takes its text from there.
    node.Find("id")->GetComponent<Stage::Text>()->SetText("38400000-8cf0-11bd-b23e-10b96e40000d");
    node.Find("copy")->GetComponent<BaseButton>()->Press();
    Device::JavaBridge::Pump();
    EXPECT_EQ(Device::SystemClipboard::Writes(), writes + 1);
    EXPECT_EQ(Device::SystemClipboard::Text(), "38400000-8cf0-11bd-b23e-10b96e40000d");
}

}  // namespace
}  // namespace Quorlin::Game::HUDDebug
