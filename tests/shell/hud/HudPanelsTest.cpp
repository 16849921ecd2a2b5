/*
 * Loads single HUD panels from content/ over a started player, changes the player's lives or
 * money, lets frames run and compares the texts on show. The fixture starts the session first,
 * then builds a canvas for the panels to live under; Make records each panel so that TearDown can
 * dispose of it before the session quits. Money has a real and a displayed (fake) amount, and the
 * currency tests depend on which of the two a change touches.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "player/Player.h"
#include "player/controllers/LevelController.h"
#include "player/controllers/LiveController.h"
#include "player/controllers/MoneyController.h"
#include "shell/hud/LivesBuyDoneAnim.h"
#include "shell/hud/panels/HardCurrencyPanel.h"
#include "shell/hud/panels/LevelStartPanel.h"
#include "shell/hud/panels/LivesPanel.h"
#include "shell/hud/panels/SoftCurrencyPanel.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/CanvasScaler.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"
#include "support/SessionFixture.h"
#include "ui/ContentTemplates.h"
#include "ui/fitting/RootCanvasController.h"

namespace Quorlin::Game {
namespace {

/// The main HUD panels of content/ over a started player.
class HudPanelsTest : public Testing::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        player = StartAndFinalize();
        // The screen size is fixed before the canvas exists, and PrepareFrame then runs once by
        // hand so that the canvas is prepared before a panel is placed in it.
        Stage::ScreenMetrics::SetSize({1080, 1920});
        canvas = Stage::Node::Create("Canvas");
        canvas->AddComponent<Stage::RectTransform>();
        canvas->AddComponent<Stage::CanvasScaler>();
        canvas->AddComponent<Stage::Canvas>();
        canvas->AddComponent<RootCanvasController>();
        Stage::Canvas::PrepareFrame();
        Quorlin::Testing::UseContentTemplates();
    }
    void TearDown() override {
        // Panels are disposed while the player is still there, since Quit ends the session they
        // show.
        for (auto* panel : made)
            if (panel) panel->Dispose();
        Quorlin::Testing::ForgetContentTemplates();
        Quit();
        SessionTest::TearDown();
    }
    // Only the raw pointer is recorded, so a test must not destroy a panel made here: TearDown
    // still calls Dispose through it. A null panel is recorded too and skipped there.
    template <class T>
    Core::Ref<T> Make(const char* name) {
        auto panel = Stage::Templates::Instantiate<T>(std::string("hud/") + name, canvas);
        made.push_back(panel.Get());
        return panel;
    }
    // The path must name a node that carries a Text, since both lookups are used directly.
    static std::string TextAt(const BasePanel& panel, const char* path) {
        return panel.GetNode().Find(path)->GetComponent<Stage::Text>()->GetText();
    }
    // Rounded to whole frames of 0.05 s, so 0.1 gives 2. Plain truncation could lose a frame when
    // the float division falls just short.
    static void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / 0.05f)), 0.05f); }

    Ref<Player> player;
    Ref<Stage::Node> canvas;
    std::vector<BasePanel*> made;
};

TEST_F(HudPanelsTest, LivesShowTheCountAndFullOrTheTimeToTheNextLife) {
    auto lives = Make<LivesPanel>("LivesPanel");
    lives->Show();
    Seconds(1.0f);
    const auto max = std::to_string(player->Lives()->GetCurrentLiveMaxValue());
    EXPECT_EQ(TextAt(*lives, "heart/count"), max);
    EXPECT_EQ(TextAt(*lives, "pill/timer"), "Full");

    player->Lives()->ChangeLiveDatas(-1, true);
    Seconds(0.1f);
    // Compared with the player's own count, so the test does not depend on how many lives the
    // player starts with.
    EXPECT_EQ(TextAt(*lives, "heart/count"), std::to_string(player->Lives()->Count())) << "the real count";
    EXPECT_NE(TextAt(*lives, "pill/timer"), "Full") << "the time to the next life";

    lives->SetTextAlphaForBuyAnim(0);
    EXPECT_EQ(lives->GetNode().Find("heart/count")->GetComponent<Stage::Text>()->Alpha(), 0);
}

TEST_F(HudPanelsTest, CurrenciesFollowTheDisplayedAmounts) {
    auto soft = Make<SoftCurrencyPanel>("SoftCurrencyPanel");
    auto hard = Make<HardCurrencyPanel>("HardCurrencyPanel");
    soft->Show();
    hard->Show();
    auto money = player->Money();
    // Changed right after Show, while the panel is still appearing. The amount already includes
    // the 5, so the old text equals the amount minus 5.
    money->ChangeFakeMoneyData(MoneyController::HARD_ID, 5);
    EXPECT_EQ(TextAt(*hard, "pill/count"), std::to_string(money->GetFakeHardCount() - 5))
        << "while the hard panel shows, a change waits";
    Seconds(1.0f);
    EXPECT_EQ(TextAt(*hard, "pill/count"), std::to_string(money->GetFakeHardCount())) << "the show's end catches up";

    // A reward credited at once, shown part by part as its icons land.
    const int before = money->GetFakeSoftCount();
    // The real amount rises by 300 at once but the text stays; each displayed change of 100 then
    // moves it without a frame in between.
    money->ChangeRealMoneyData(MoneyController::SOFT_ID, 300);
    EXPECT_EQ(TextAt(*soft, "pill/count"), std::to_string(before));
    for (int part = 1; part <= 3; ++part) {
        money->ChangeFakeMoneyData(MoneyController::SOFT_ID, 100);
        EXPECT_EQ(TextAt(*soft, "pill/count"), std::to_string(before + 100 * part));
    }
}

TEST_F(HudPanelsTest, ACountingAnimationSilencesTheOneBeforeIt) {
    auto hard = Make<HardCurrencyPanel>("HardCurrencyPanel");
    hard->Show();
    Seconds(1.0f);
    auto money = player->Money();
    const int start = money->GetHardCount();
    // The text is set by hand to give the count a known start, and below to start + 2 as if the
    // first count were halfway.
    hard->GetNode().Find("pill/count")->GetComponent<Stage::Text>()->SetText(std::to_string(start));
    money->ChangeRealMoneyData(MoneyController::HARD_ID, 4);
    hard->UpdateCountForDuration(1.0f);
    hard->GetNode().Find("pill/count")->GetComponent<Stage::Text>()->SetText(std::to_string(start + 2));
    hard->UpdateCountForDuration(0.2f);
    // Half a second is past the second count's 0.2 s but within the first one's 1 s, so a first
    // count still running would show a value below start + 4.
    Seconds(0.5f);
    EXPECT_EQ(TextAt(*hard, "pill/count"), std::to_string(start + 4)) << "the second count ended the first";
}

TEST_F(HudPanelsTest, ThePlayButtonShowsTheCurrentLevel) {
    auto start = Make<LevelStartPanel>("LevelStartPanel");
    start->Show();
    // The panel must refuse input while it is still appearing and accept it once the show is over.
    EXPECT_FALSE(start->IsReadyForInteraction());
    Seconds(1.0f);
    EXPECT_TRUE(start->IsReadyForInteraction());
    EXPECT_EQ(TextAt(*start, "button/label"), "Level " + std::to_string(player->Levels()->CurrentLevelOrder()));
    EXPECT_EQ(LevelStartPanel::Instance().Get(), start.Get());
}

TEST_F(HudPanelsTest, TheBoughtHeartHidesTheLivesTextsUntilItLandsAndStartsOverOnASecondShow) {
    auto lives = Make<LivesPanel>("LivesPanel");
    lives->Show();
    Seconds(1.0f);
    // Instantiated directly and so not recorded for TearDown; the test destroys it itself at the
    // end.
    auto anim = Stage::Templates::Instantiate<LivesBuyDoneAnim>("hud/LivesBuyDoneAnim", canvas);
    ASSERT_TRUE(anim);
    anim->Init(lives);
    EXPECT_FALSE(anim->GetNode().ActiveSelf());
    auto counter = lives->GetNode().Find("heart/count")->GetComponent<Stage::Text>();
    auto heart = anim->GetNode().Find("heart");

    anim->Show();
    EXPECT_TRUE(anim->GetNode().ActiveSelf());
    EXPECT_EQ(counter->Alpha(), 0) << "the panel's texts wait for the heart";
    anim->OnShowDone();  // the "Show" clip's end
    // Eight frames make 0.4 s, short of the 0.45 s; the two after it make 0.5 s and pass it.
    Seconds(0.4f);
    EXPECT_EQ(counter->Alpha(), 0);
    Seconds(0.1f);
    EXPECT_EQ(counter->Alpha(), 1) << "back 0.45 s after the clip ended";

    anim->Show();  // a second purchase starts over
    EXPECT_EQ(counter->Alpha(), 0);
    EXPECT_EQ(heart->LocalPosition(), glm::vec3(0, 0, 0));
    EXPECT_EQ(heart->LocalScale(), glm::vec3(1, 1, 1));
    // OnShowDone is not called for this second show, so nothing may bring the texts back. Alpha 1
    // here would come from a step left over from the first flight.
    Seconds(1.0f);
    EXPECT_EQ(counter->Alpha(), 0) << "the first flight's steps were dropped";
    anim->GetNode().Destroy();
}

}  // namespace
}  // namespace Quorlin::Game
