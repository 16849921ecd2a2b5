// The quest popup panel over the location: its quest data, the chain of steps, the paying
// animation's timing, and the taps that decline or ask for the quest.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/process/Process.h"
#include "library/records/story/QuestLibItem.h"
#include "library/records/story/QuestLibrary.h"
#include "location/cutscenes/QuestPopupPanel.h"
#include "meta/windows/settings/MainSettingsWindow.h"
#include "player/Player.h"
#include "player/save/PlayerData.h"
#include "player/save/story/QuestData.h"
#include "shell/CanvasPlayerFixture.h"
#include "shell/ReadyBundle.h"
#include "shell/hud/panels/SoftCurrencyPanel.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/controls/Button.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/textures/Sprite.h"
#include "stage/render/textures/SpriteRegistry.h"
#include "stage/render/textures/Texture.h"
#include "stage/templates/Templates.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/PriceGroup.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {
namespace {

// Builds a drop list in the library's JSON with a single currency entry. SoftPrice(3) gives
// [{"id": 1, "data": {"currency": [{"currencyID": 1, "count": 3}]}}].
std::string SoftPrice(int count) {
    return R"([{"id": 1, "data": {"currency": [{"currencyID": 1, "count": )" + std::to_string(count) + "}]}}]";
}

class QuestPopupPanelTest : public Testing::CanvasPlayerTest {
protected:
    // The three quests form a chain through their requirements, 1 then 2 then 3, and cost 3, 2 and
    // 1. As the prices differ, the number on the panel tells which quest it is asking for.
    std::string LibraryJson() override {
        return std::string(R"({
  "control": {"client": {"lives": {"max": 5, "autoIncrementTime": 1800}, "lastChapter": 1,
                         "initialDrops": [{"id": 1, "data": {"currency": [{"currencyID": 1, "count": 100}]}}]}},
  "locale": {"windows": {"quest": {"completeBtn": "Complete"}}},
  "questChapter": [{"id": 10, "title": "chapter_a", "quest": [100], "priority": 1, "npc": 3}],
  "questRange": [{"id": 100, "type": "decorating",
                  "quests": [{"questId": 1}, {"questId": 2, "requirements": [1]}, {"questId": 3, "requirements": [2]}]}],
  "quest": [{"id": 1, "title": "Paint the walls", "price": )") +
               SoftPrice(3) + R"(},
            {"id": 2, "title": "Hang the curtains", "price": )" +
               SoftPrice(2) + R"(},
            {"id": 3, "title": "Lay the rug", "price": )" +
               SoftPrice(1) + R"(}],
  "level": [{"id": 101, "order": 1}]
})";
    }

    static Core::Shared<QuestLibItem> Quest(int id) { return QuestLibrary::Instance()->GetItem(id); }
    // Writes the quest straight into the player's saved list as completed, without paying. Call it
    // before the panel is given its chain, as the done steps are expected to be counted then.
    static void Complete(int id) {
        Player::Instance()->GetData()->quests->completedQuests.push_back(
            Core::MakeShared<Save::QuestItem>(id, Save::QuestState::After));
    }

    // The listeners and the quests are in place before Show, and a second is run so that the panel
    // is fully shown when a test gets it. The caller disposes the panel.
    Core::Ref<QuestPopupPanel> ShowPanel(std::vector<QuestPopupPanel::QuestEntry> quests) {
        auto panel = Stage::Templates::Instantiate<QuestPopupPanel>("hud/QuestPopupPanel", canvas);
        EXPECT_TRUE(panel);
        panel->OnDecline.Add(panel.Get(), [this] { ++declined; });
        panel->OnButtonClick.Add(panel.Get(), [this](Core::Shared<QuestLibItem> quest) { asked.push_back(quest->id); });
        panel->SetQuests(std::move(quests));
        panel->Show();
        Seconds(1);
        EXPECT_EQ(panel->State(), BasePanel::PanelState::Shown);
        return panel;
    }
    static std::string TextAt(const Core::Ref<QuestPopupPanel>& panel, const char* path) {
        auto node = panel->GetNode().Find(path);
        auto text = node ? node->GetComponentInChildren<Stage::Text>(true) : Core::Ref<Stage::Text>();
        return text ? text->GetText() : "<none>";
    }
    static std::vector<std::string> StepStates(const Core::Ref<QuestPopupPanel>& panel) {
        std::vector<std::string> states;
        for (const auto& box : panel->CheckBoxes()) states.emplace_back(box->CurrentState());
        return states;
    }
    // Flying coins: the active copies of the prototype under the panel.
    static int CoinsInFlight(const Core::Ref<QuestPopupPanel>& panel) {
        int count = 0;
        // The name alone is not enough: the inactive prototype is left out, and so are copies that
        // are gone but still listed as children.
        for (const auto& child : panel->GetNode().Children())
            if (child->Name() == "coin" && child->ActiveSelf() && !child->IsGone()) ++count;
        return count;
    }

    // Exactly that many frames of 1/60 s.
    static void Advance(float seconds) { Frames(static_cast<int>(std::lround(seconds / Frame)), Frame); }

    // Both records add up over all panels shown within a test, so a loop that shows several has to
    // reset what it checks.
    int declined = 0;
    std::vector<int> asked;
};

TEST_F(QuestPopupPanelTest, ShowsOneQuestWithItsTitlePriceAndButtonAndNoSteps) {
    auto panel = ShowPanel({{Quest(1), 1}});
    EXPECT_EQ(panel->QuestId(), 1);
    EXPECT_EQ(TextAt(panel, "card/ribbon/title"), "Paint the walls");
    EXPECT_EQ(TextAt(panel, "card/paper/price/count"), "3");
    EXPECT_EQ(TextAt(panel, "card/complete/label"), "Complete");
    // The row of steps is part of the template in any case; a lone quest has it switched off.
    EXPECT_FALSE(panel->GetNode().Find("card/paper/steps")->ActiveSelf());
    EXPECT_FALSE(panel->HasCheckBoxes());
    panel->Dispose();
}

TEST_F(QuestPopupPanelTest, AChainCountsItsDoneStepsAndPricesTheNextOne) {
    Complete(1);
    auto panel = ShowPanel({{Quest(1), 1}});
    panel->SetMerged({Quest(2), Quest(3)});
    EXPECT_TRUE(panel->GetNode().Find("card/paper/steps")->ActiveSelf());
    // The chain is the panel's own quest plus the merged ones: quest 1 is done, 2 and 3 are not,
    // hence 1 of 3.
    EXPECT_EQ(TextAt(panel, "card/paper/steps/counter"), "1/3");
    EXPECT_EQ(TextAt(panel, "card/paper/price/count"), "2") << "the first merged quest's price";
    // "Showed" is the state of a step that was done before the panel opened; the paying test meets
    // "Show" for a step ticked while it is on screen.
    EXPECT_EQ(StepStates(panel), (std::vector<std::string>{"Showed", "Hide", "Hide"}));
    EXPECT_EQ(panel->CompleteCheckboxes(), 1);
    // The complete button asks for the first step not yet done.
    panel->GetNode().Find("card/complete")->GetComponent<BaseButton>()->Press();
    // The panel was opened with quest 1, but that one is complete, so the button reports quest 2.
    EXPECT_EQ(asked, std::vector<int>{2});
    panel->Dispose();
}

TEST_F(QuestPopupPanelTest, ASecondChainReplacesTheFirstsSteps) {
    Complete(1);
    auto panel = ShowPanel({{Quest(1), 1}});
    panel->SetMerged({Quest(2), Quest(3)});
    // The second list replaces the first instead of adding to it: quest 1 and quest 2 make two
    // steps, not four.
    panel->SetMerged({Quest(2)});
    EXPECT_EQ(StepStates(panel), (std::vector<std::string>{"Showed", "Hide"}));
    EXPECT_EQ(panel->CompleteCheckboxes(), 1);
    // Counts the boxes actually left in the row, since CheckBoxes alone would not show old ones
    // that were forgotten there.
    int rowBoxes = 0;
    for (const auto& child : panel->GetNode().Find("card/paper/steps/boxes")->Children())
        if (!child->IsGone()) ++rowBoxes;
    EXPECT_EQ(rowBoxes, 2);
    EXPECT_EQ(TextAt(panel, "card/paper/steps/counter"), "1/2");
    panel->Dispose();
}

TEST_F(QuestPopupPanelTest, PayingFliesOneCoinPerPriceUnitThenTicksTheStep) {
    auto panel = ShowPanel({{Quest(1), 1}});
    panel->SetMerged({Quest(2)});
    auto price = panel->GetNode().Find("card/paper/price")->GetComponent<Stage::Animator>();
    int done = 0;
    // ShowComplete makes the process and Execute starts it; the times below are counted from here.
    panel->ShowComplete()->Execute(Core::Callback<void()>::Unowned([&done] { ++done; }));
    // A price of 3: coins leave at 0, 0.3 and 0.6 s and fly 0.9 s; the price bounces as the last
    // lands (1.5 s); the step begins at 1.2 s: its tick at 1.5 s, the counter at 1.6 s.
    struct Moment {
        // Seconds since the start, not since the previous moment, so the rows must be in ascending
        // order.
        float at;
        int coins;
        bool priceBounced;
        const char* tick;
        const char* counter;
        bool done;
    };
    // At 1.3 s the first coin has landed (0.9 s) and the second too (1.2 s), while the third is in
    // the air until 1.5 s, hence one coin. The 1.55 s row falls between the tick and the counter,
    // and the 1.65 s row after both.
    const Moment moments[] = {
        {0.1f, 1, false, "Hide", "0/2", false}, {0.4f, 2, false, "Hide", "0/2", false},
        {0.7f, 3, false, "Hide", "0/2", false}, {1.3f, 1, false, "Hide", "0/2", false},
        {1.55f, 0, true, "Show", "0/2", false}, {1.65f, 0, true, "Show", "1/2", true},
    };
    float now = 0;
    for (const auto& m : moments) {
        // Runs only the difference, which comes to whole frames: 0.1 s is 6 frames, the next 0.3 s
        // 18, and all the rows together 99 frames, or 1.65 s.
        Advance(m.at - now);
        now = m.at;
        SCOPED_TRACE(m.at);
        EXPECT_EQ(CoinsInFlight(panel), m.coins);
        EXPECT_EQ(price->CurrentState() == PriceGroup::CompletionState, m.priceBounced);
        // The first box belongs to quest 1, the one being paid for; nothing was completed
        // beforehand, so it starts at "Hide".
        EXPECT_EQ(StepStates(panel)[0], m.tick);
        EXPECT_EQ(TextAt(panel, "card/paper/steps/counter"), m.counter);
        EXPECT_EQ(done, m.done ? 1 : 0);
    }
    panel->Dispose();
}

// The paying may be queued behind other steps: a coin sets off from where the counter stands when
// its flight starts, not where it stood when the paying was made.
TEST_F(QuestPopupPanelTest, ACoinFliesFromWhereTheCounterIsWhenItsFlightStarts) {
    // Quest 3 costs 1, so a single coin flies and the search below cannot pick the wrong one.
    auto panel = ShowPanel({{Quest(3), 1}});
    auto receiver = panel->GetNode().Find("coins")->GetComponent<SoftCurrencyPanel>()->HUDReceiver();
    ASSERT_TRUE(receiver);
    auto paying = panel->ShowComplete();
    const glm::vec3 before = receiver->Position();
    const glm::vec3 moved = before + glm::vec3(300, -400, 0);
    // The counter is moved after the process was made and before it is started, which is the gap
    // in which a position remembered too early would show.
    receiver->SetPosition(moved);
    paying->Execute(Core::Callback<void()>::Unowned([] {}));
    Advance(Frame);
    Core::Ref<Stage::Node> coin;
    for (const auto& child : panel->GetNode().Children())
        if (child->Name() == "coin" && child->ActiveSelf() && !child->IsGone()) coin = child;
    ASSERT_TRUE(coin);
    // The move is 500 units long (300 across, 400 down). A coin within 80 of the new place is at
    // least 420 from the old one, so the two bounds fit together, and the 80 leaves room for one
    // frame of flight.
    EXPECT_LT(glm::length(coin->Position() - moved), 80.0f);
    EXPECT_GT(glm::length(coin->Position() - before), 300.0f);
    Advance(2.0f);  // the paying runs to its end, as it would on screen
    panel->Dispose();
}

TEST_F(QuestPopupPanelTest, TheLastStepHoldsOnBeforeThePayingEnds) {
    // The step starts at 0.6 s and holds for 1.2 s, so the paying ends at 1.8 s. The checks stand
    // on either side, at 1.75 s and 1.85 s.
    auto panel = ShowPanel({{Quest(3), 1}});  // a price of 1 and no chain: the step holds 1.2 s from 0.6 s
    int done = 0;
    panel->ShowComplete()->Execute(Core::Callback<void()>::Unowned([&done] { ++done; }));
    Advance(1.75f);
    EXPECT_EQ(done, 0);
    Advance(0.1f);
    EXPECT_EQ(done, 1);
    panel->Dispose();
}

TEST_F(QuestPopupPanelTest, ATapBesideTheCardDeclinesUntilThePanelHides) {
    auto panel = ShowPanel({{Quest(1), 1}});
    auto outside = panel->GetNode().Find("tapAnywhereElse")->GetComponent<Stage::Button>();
    outside->OnClick.Raise();
    EXPECT_EQ(declined, 1);
    EXPECT_TRUE(asked.empty());
    panel->Hide();
    // Raised right after Hide with no frame in between: the listeners have to come off when hiding
    // starts, not when its animation ends.
    outside->OnClick.Raise();
    EXPECT_EQ(declined, 1) << "hiding takes the listeners off";
    panel->Dispose();
}

// Each HUD counter over the popup takes the listeners off and declines once; those that close the
// popup dispose its counters, the settings tap hides it.
TEST_F(QuestPopupPanelTest, EachCounterTapDeclinesOnceAndDeafensThePopup) {
    // A counter on the popup, the path of its button below it, and whether the tap should dispose
    // the counter.
    struct Case {
        const char* counter;
        const char* button;
        bool countersDisposed;
    };
    for (const Case& c : {Case{"gems", "pill/plus", false}, Case{"lives", "pill", true},
                          Case{"settings", "button", false}, Case{"coins", "pill", true}}) {
        SCOPED_TRACE(c.counter);
        // The count belongs to the fixture and would otherwise carry over from the previous
        // counter.
        declined = 0;
        auto panel = ShowPanel({{Quest(1), 1}});
        auto counter = panel->GetNode().Find(c.counter);
        ASSERT_TRUE(counter);
        auto button = counter->Find(c.button)->GetComponent<Stage::Button>();
        ASSERT_TRUE(button);
        Seconds(1);  // the counters come in after the popup
        // Fetched before the press, because the tap may dispose the counter. An empty reference is
        // accepted as disposed in the check further down.
        auto hud = counter->GetComponent<BasePanel>();
        button->Press();
        Seconds(1);
        EXPECT_EQ(declined, 1);
        EXPECT_EQ(!hud || hud->IsDisposed(), c.countersDisposed);
        // A tap beside the card would normally decline, so an unchanged count shows that the popup
        // no longer listens.
        panel->GetNode().Find("tapAnywhereElse")->GetComponent<Stage::Button>()->OnClick.Raise();
        EXPECT_EQ(declined, 1) << "the listeners are off";
        panel->Dispose();
        // The node is destroyed as well and given a moment to go, so that the next round starts
        // without the old popup on the canvas.
        panel->GetNode().Destroy();
        Seconds(0.1);
    }
}

/// The windows bundle's templates as content/ writes them.
class ShippedWindows : public Testing::ReadyBundle {
public:
    ShippedWindows() : ReadyBundle("windows") {}
    // Turns a name within the bundle into a template path, so "X" is made from "windows/X". The
    // last argument is not used.
    Core::Ref<Stage::Node> InstantiateObject(const std::string& name, Core::Ref<Stage::Node> parent, bool) override {
        return Stage::Templates::Instantiate("windows/" + name, std::move(parent));
    }
};

// The settings open behind the popup's own close; the popup declines only once they have closed.
TEST_F(QuestPopupPanelTest, TheSettingsTapDeclinesOnceTheSettingsHaveClosed) {
    // The windows are started from the shipped templates before the popup is shown, so the tap has
    // a real settings window to open.
    StartWindows(Core::MakeShared<ShippedWindows>());
    auto panel = ShowPanel({{Quest(1), 1}});
    Seconds(1);  // the counters come in after the popup
    panel->GetNode().Find("settings/button")->GetComponent<Stage::Button>()->Press();
    Seconds(1);
    // The cast gives nothing if another window is on top, and the assertion then stops the test.
    auto settings = Core::RefCast<MainSettingsWindow>(windows->TopmostWindow());
    ASSERT_TRUE(settings);
    Shown(settings);
    // The popup has already closed itself, yet the decline is still owed: it comes when the
    // settings window is hidden.
    EXPECT_EQ(declined, 0);
    windows->Close(settings);
    Hidden(settings);
    EXPECT_EQ(declined, 1);
    // Opens and closes the settings a second time, independently of the popup. A listener left
    // over from the tap would raise the count to 2.
    GameWindowManager::OpenMainSettingsWindow(false);
    Seconds(1);
    windows->CloseAllWindows(false);
    Seconds(1);
    EXPECT_EQ(declined, 1) << "a later closing of the settings is not this tap's";
    panel->Dispose();
}

TEST_F(QuestPopupPanelTest, TheQuestPictureIsReleasedWithThePanel) {
    auto panel = ShowPanel({{Quest(1), 1}});
    // The sprite can be looked up in the registry under the name it is built with. The test keeps
    // no share of it, so whether it is still there after Dispose depends on the panel.
    panel->SetIcon(Core::MakeShared<Stage::Sprite>("QuestPopupPanel/ico_quest_1", Core::MakeShared<Stage::Texture>(),
                                                   Stage::Rect{0, 0, 4, 4}));
    EXPECT_TRUE(Stage::SpriteRegistry::Instance().Contains("QuestPopupPanel/ico_quest_1"));
    panel->Dispose();
    EXPECT_FALSE(Stage::SpriteRegistry::Instance().Contains("QuestPopupPanel/ico_quest_1"));
}

}  // namespace
}  // namespace Quorlin::Game
