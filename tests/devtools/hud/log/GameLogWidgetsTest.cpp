// The game log widgets over their real templates and a started player: the skip widget, the ads
// switch, the mystery case's lucky switch, the replay tool's code handling and the warning panel.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "device/SystemClipboard.h"
#include "devtools/hud/log/AdsWidget.h"
#include "devtools/hud/log/MysteryCaseLuckyWidget.h"
#include "devtools/hud/log/ReplayWidget.h"
#include "devtools/hud/log/SkipperWidget.h"
#include "devtools/hud/log/WarningWidget.h"
#include "devtools/kit/ChoiceButtons.h"
#include "engine/core/BaseM3.h"
#include "engine/core/replay/BaseReplayEncoder.h"
#include "engine/rules/M3.h"
#include "engine/rules/replay/Replay.h"
#include "events/timed/MysteryCaseEventController.h"
#include "framework/LogCapture.h"
#include "framework/log/SkipperWidget.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "shell/CanvasPlayerFixture.h"
#include "stage/canvas/controls/InputField.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::Testing {
namespace {

using HUDDebug::ChoiceButtons;
using State = AdsSwitcherStateType;
using Tag = Core::SkipperWidget::SkipHandlerTagType;

/// A step that can be skipped: it counts its skips, or fails.
class Step : public Core::Object {
public:
    int skipped = 0;
    void Skip() { ++skipped; }
    void Fail() { throw std::logic_error("the step's own fault"); }
};

// Holds one opened widget at a time. The tests tap its buttons by their path below the widget's
// root and read the result back from colours, texts and the player's controllers.
class GameLogWidgetsTest : public CanvasPlayerTest {
protected:
    std::string LibraryJson() override {
        std::string json = EconomyLibraryJson();
        // Position 1 is just after the opening brace of the economy JSON, and the inserted text
        // ends with a comma, so the members already there follow it as valid JSON.
        json.insert(1, R"("event": [{"id": 6000, "event": {"type": "mysteryCase", "duration": 100000, "iteration": 10,
    "lifeRecoveryTime": 60, "levelRewards": [{"firstLevel": 1, "finalLevel": 3, "guaranteedRewardLevel": 3,
    "chanceWinning": 0.5, "reward": [
      {"id": 8, "data": {"currencyCategory": [{"weight": 1, "currencyID": 1, "count": 10}]}},
      {"id": 8, "data": {"currencyCategory": [{"weight": 1, "currencyID": 1, "count": 20}]}}]}],
    "finalReward": [{"id": 1, "data": {"currency": [{"currencyID": 2, "count": 300}]}}]}}],
)");
        return json;
    }
    void SetUp() override {
        CanvasPlayerTest::SetUp();
        // The skip registry is static and outlives a test, so it is emptied before and after each
        // one; a leftover handler would become the one a tap runs.
        Core::SkipperWidget::Reset();
    }
    void TearDown() override {
        if (widget) widget->Destroy();
        // A destroyed node goes only when a frame runs, so this frame lets the widget leave before
        // the base fixture takes the player down.
        Frames(1, Frame);
        Core::SkipperWidget::Reset();
        CanvasPlayerTest::TearDown();
    }

    /// The widget of that template, opened as its node opens it (here without a node).
    template <class W>
    Core::Ref<W> Open(const std::string& name) {
        widget = Stage::Templates::Instantiate("devtools/" + name, Layer("Widgets"));
        // A template that can't be made or lacks the component gives an empty reference, which the
        // tests assert on. The node stays in the member either way, so TearDown can destroy it.
        auto component = widget ? widget->GetComponent<W>() : Core::Ref<W>();
        if (component) component->Open({});
        return component;
    }
    void Tap(const char* path) {
        auto button = widget->Find(path)->GetComponent<BaseButton>();
        // A fatal assertion returns from this helper only; the test that called it goes on.
        ASSERT_TRUE(button) << path;
        button->Press();
    }
    Core::Color ColorOf(const char* path) const { return widget->Find(path)->GetComponent<Stage::Image>()->Color(); }
    bool Green(const char* path) const { return ColorOf(path) == ChoiceButtons::kChosenColor; }
    Core::Ref<Stage::InputField> Field(const char* path) const {
        return widget->Find(path)->GetComponent<Stage::InputField>();
    }
    std::string Message() const { return widget->Find("body/message")->GetComponent<Stage::Text>()->GetText(); }

    Core::Ref<Stage::Node> widget;
};

TEST_F(GameLogWidgetsTest, SkipRunsTheLatestHandlerAndAFailingOneEndsTheTapWithTheSkipError) {
    auto skipper = Open<HUDDebug::SkipperWidget>("SkipperWidget");
    ASSERT_TRUE(skipper);
    EXPECT_EQ(HUDDebug::SkipperWidget::CurrentInstance().Get(), skipper.Get());
    Tap("body/skip");  // nothing registered: nothing happens

    auto first = Core::MakeShared<Step>();
    auto second = Core::MakeShared<Step>();
    Core::SkipperWidget::AddSkipHandler(first.Get(), &Step::Skip, Tag::SkipBtn);
    // The two tags differ to show that the order of registration decides, not the tag: the handler
    // added last runs, and it alone.
    Core::SkipperWidget::AddSkipHandler(second.Get(), &Step::Skip, Tag::NotDefined);
    Tap("body/skip");
    EXPECT_EQ(second->skipped, 1);
    EXPECT_EQ(first->skipped, 0);
    // Removal names the same object, method and tag as the registration. With the second handler
    // out, the first is the latest again.
    Core::SkipperWidget::RemoveSkipHandler(second.Get(), &Step::Skip, Tag::NotDefined);
    Tap("body/skip");
    EXPECT_EQ(first->skipped, 1);

    Core::SkipperWidget::AddSkipHandler(second.Get(), &Step::Fail, Tag::TryWin);
    EXPECT_THROW(
        {
            try {
                // EXPECT_THROW looks at the type alone, so the inner catch checks the text and
                // then throws the error on for the outer check.
                skipper->Skip();
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "skipper fail!");
                throw;
            }
        },
        std::runtime_error);
    // The same failure through the button must not leave Press: it ends up in the log as the skip
    // error, without the step's own message. The capture starts here so that it holds this tap's
    // entries only.
    Quorlin::Testing::LogCapture log;
    Tap("body/skip");
    EXPECT_TRUE(log.Has(Core::LogType::Exception, "skipper fail!"));
    EXPECT_FALSE(log.Has(Core::LogType::Exception, "the step's own fault"));
    // The two are the first step's Skip, which has already run once, and the second step's Fail,
    // which has thrown twice: neither running nor throwing takes a handler out.
    EXPECT_EQ(Core::SkipperWidget::SkipHandlerCount(), 2u) << "the registry keeps what it held";
    EXPECT_EQ(Core::SkipperWidget::SkipHandlersTags(), (std::vector<std::string>{"B", "T"}));

    widget->Destroy();
    Frames(1, Frame);
    widget = {};
    EXPECT_FALSE(HUDDebug::SkipperWidget::CurrentInstance());
}

TEST_F(GameLogWidgetsTest, TheAdsSwitchChoosesOneStateAtATimeAndItsOwnCloseResetsIt) {
    auto ads = player->Ads();
    ASSERT_TRUE(ads);
    // Set before the widget opens, so that the reset on opening has something to clear.
    ads->SwitcherState = State::NoAds;
    ASSERT_TRUE(Open<HUDDebug::AdsWidget>("AdsWidget"));
    EXPECT_EQ(ads->SwitcherState, State::None) << "opening resets an earlier switch";

    struct Case {
        const char* button;
        State state;
    };
    // The buttons are tapped one after another with no clearing between, so each choice has to
    // replace the one before; the loop ends with noads chosen.
    for (const Case& c : {Case{"body/success", State::AlwaysSuccess}, Case{"body/skip", State::SkipAds},
                          Case{"body/noads", State::NoAds}}) {
        Tap(c.button);
        EXPECT_EQ(ads->SwitcherState, c.state) << c.button;
        EXPECT_TRUE(Green(c.button)) << c.button;
    }
    EXPECT_FALSE(Green("body/success"));
    EXPECT_FALSE(Green("body/skip")) << "one green at a time";

    // The first tap moves the choice from noads to skip, the second clears it.
    Tap("body/skip");
    Tap("body/skip");
    EXPECT_EQ(ads->SwitcherState, State::None) << "the second tap on the chosen button clears it";
    EXPECT_FALSE(Green("body/skip"));
    EXPECT_FALSE(Green("body/noads"));

    Tap("body/noads");
    Tap("body/close");
    EXPECT_EQ(ads->SwitcherState, State::None);
    EXPECT_FALSE(Green("body/noads"));

    // Closed through its node (here destroyed) the widget leaves the choice in force.
    Tap("body/success");
    widget->Destroy();
    Frames(1, Frame);
    widget = {};
    EXPECT_EQ(ads->SwitcherState, State::AlwaysSuccess);
}

TEST_F(GameLogWidgetsTest, TheLuckySwitchShowsTheForcedOutcomeAndClearingDrawsAgain) {
    auto event = player->MysteryCaseEvent();
    ASSERT_TRUE(event);
    event->ResetEventData(false);
    // Forced before the widget opens, so the loser button can be green only if opening reads the
    // event's present state.
    event->DebugLevelLose = true;
    int draws = 0;
    // Added after the reset above, so the count covers only what the widget causes. The handler
    // refers to a local variable and is therefore removed before the test returns.
    event->DebugRewardsUpdated.Add(player.Get(), [&draws] { ++draws; });
    ASSERT_TRUE(Open<HUDDebug::MysteryCaseLuckyWidget>("MysteryCaseLuckyWidget"));
    EXPECT_TRUE(Green("body/loser"));
    EXPECT_FALSE(Green("body/winner"));
    EXPECT_EQ(draws, 0) << "opening changes nothing";

    // The loser is already chosen, so this tap clears it: both flags are false and the update
    // event is raised once.
    Tap("body/loser");
    EXPECT_FALSE(event->DebugLevelLose);
    EXPECT_FALSE(event->DebugLevelWin);
    EXPECT_FALSE(Green("body/loser"));
    EXPECT_EQ(draws, 1) << "the outcome is drawn again";

    Tap("body/winner");
    EXPECT_TRUE(event->DebugLevelWin);
    // The library sets the chance of winning to 0.5; the forced flag is what makes the answer
    // certain here and after the loser tap below.
    EXPECT_TRUE(event->PlayerWonLevelReward());
    Tap("body/loser");
    EXPECT_FALSE(event->DebugLevelWin) << "choosing the other clears the first";
    EXPECT_TRUE(event->DebugLevelLose);
    EXPECT_FALSE(event->PlayerWonLevelReward());
    EXPECT_TRUE(Green("body/loser"));
    EXPECT_FALSE(Green("body/winner"));
    Tap("body/close");
    EXPECT_TRUE(event->DebugLevelLose) << "the choice stays when the widget closes";
    event->DebugRewardsUpdated.RemoveAll(player.Get());
}

TEST_F(GameLogWidgetsTest, PastingChecksTheClipboardAndAReplayCodeFillsTheLevelFieldsInTheAutoColour) {
    // The engine is a shared instance that may already exist, so it is created only when absent.
    // The test needs its replay encoder further down.
    if (!Engines::BaseM3::Instance()) Engines::BaseM3::Create<Engines::M3>();
    auto replayWidget = Open<HUDDebug::ReplayWidget>("ReplayWidget");
    ASSERT_TRUE(replayWidget);
    EXPECT_EQ(Field("body/level")->GetText(), "0");
    EXPECT_FALSE(replayWidget->AutoDetectLevelMode()) << "setting the fields to 0 counts as an edit";

    struct Case {
        const char* clipboard;
        const char* message;
    };
    // Three stages of refusal: an empty clipboard, text that doesn't look like a code, and text
    // that passes that check but can't be decoded. The order matters, as the check after the loop
    // relies on the last text staying in the field.
    for (const Case& c : {Case{"", "Буфер обмена пуст!"}, Case{"hello R", "В буфере обмена что-то не то!"},
                          Case{"R", "Не удалось распознать код реплея!\n"}}) {
        Device::SystemClipboard::SetText(c.clipboard);
        Tap("body/paste");
        // rfind with position 0 returns 0 only when the message begins with the expected text, so
        // more may follow it.
        EXPECT_EQ(Message().rfind(c.message, 0), 0u) << c.clipboard << ": " << Message();
    }
    Tap("body/check");
    EXPECT_EQ(Message().rfind("Не удалось распознать код реплея!\n", 0), 0u) << "the pasted R stays in the field";

    Engines::Replay replay;
    replay.levelId = 42;
    // Page indexes count from 0 while the widget shows pages from 1, so index 1 appears as page 2
    // in the message and in the field.
    replay.pageIndex = 1;
    replay.randomSeed = 77;
    replay.goldMode = true;
    // The engine's own encoder makes the code, so the test holds no fixed code string and follows
    // a change of the format.
    Device::SystemClipboard::SetText(Engines::BaseM3::Instance()->ReplayEncoder().EncodeReplay(replay));
    Tap("body/paste");
    EXPECT_EQ(Message(), "lvl:42, pg:2, seed:77, acts:0, t:0, gold:Y");
    EXPECT_EQ(Field("body/level")->GetText(), "42");
    EXPECT_EQ(Field("body/page")->GetText(), "2");
    EXPECT_TRUE(replayWidget->AutoDetectLevelMode());
    EXPECT_EQ(Field("body/page")->TextComponent()->Color(), HUDDebug::ReplayWidget::kAutoDetectColor);

    Field("body/page")->SetText("1");  // the user edits a field
    EXPECT_FALSE(replayWidget->AutoDetectLevelMode());
    // The page was edited, yet the level field is checked: one edit returns the other field to the
    // manual colour too.
    EXPECT_EQ(Field("body/level")->TextComponent()->Color(), HUDDebug::ReplayWidget::kManualColor);
    // Half a second more than the ten, so that frame rounding can't leave the message standing.
    Seconds(10.5f);
    EXPECT_EQ(Message(), "") << "the info goes after ten seconds";
}

TEST_F(GameLogWidgetsTest, TheWarningPanelShowsItsTextAndItsCloseDestroysIt) {
    auto warning = Open<HUDDebug::WarningWidget>("WarningWidget");
    ASSERT_TRUE(warning);
    warning->SetText("Disk almost full");
    EXPECT_EQ(widget->Find("body/text")->GetComponent<Stage::Text>()->GetText(), "Disk almost full");
    auto close = widget->Find("body/close")->GetComponent<BaseButton>();
    Tap("body/close");
    Frames(1, Frame);
    // Both references were taken while the panel lived; they test false once the frame has removed
    // its objects.
    EXPECT_FALSE(warning) << "the panel is gone";
    EXPECT_FALSE(close);
    widget = {};
}

}  // namespace
}  // namespace Quorlin::Game::Testing
