#include <gtest/gtest.h>

#include "framework/log/Syslog.h"
#include "shell/CanvasPlayerFixture.h"
#include "shell/ReadyBundle.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/templates/Templates.h"
#include "tutorial/MetaTutorialOverlay.h"
#include "ui/widgets/BaseButton.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game::Testing {
namespace {

/// The game-cycle overlay as content/ writes it, over a started player at level 1.
class MetaTutorialOverlayTest : public CanvasPlayerTest {
protected:
    void SetUp() override {
        CanvasPlayerTest::SetUp();
        auto node = Stage::Templates::Instantiate("screens/MetaTutorialOverlay", canvas);
        ASSERT_TRUE(node);
        node->SetActive(false);
        overlay = node->GetComponent<MetaTutorialOverlay>();
    }
    void TearDown() override {
        if (overlay) overlay->Dispose();
        CanvasPlayerTest::TearDown();
    }
    void ShowIt(bool fromQuest) {
        overlay->Load(fromQuest);
        overlay->PrepareForAnimation(0);
        overlay->GetNode().SetActive(true);
        overlay->Show();
    }
    float TooltipAlpha(const char* item) const {
        auto text = overlay->GetNode().Find(std::string("portrait/card/") + item + "/tooltip");
        return text->GetComponent<Stage::Text>()->Color().a;
    }
    Core::Ref<BaseButton> Button(const char* name) const {
        return overlay->GetNode().Find(std::string("portrait/card/buttons/") + name)->GetComponent<BaseButton>();
    }
    /// Steps whole frames until that many seconds have passed since the show.
    void Until(float seconds) {
        while (static_cast<float>(frames) * Frame < seconds) {
            Frames(1, Frame);
            ++frames;
        }
    }
    static int Count(const std::string& text, const std::string& what) {
        int count = 0;
        for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
        return count;
    }

    Core::Ref<MetaTutorialOverlay> overlay;
    int frames = 0;
};

TEST_F(MetaTutorialOverlayTest, ShowsTheNextLevelAndRevealsTheCycleItemsInTurn) {
    ShowIt(false);
    EXPECT_TRUE(MetaTutorialOverlay::IsActive());
    EXPECT_EQ(overlay->GetNode().Find("portrait/card/level/number")->GetComponent<Stage::Text>()->GetText(), "1");
    // The items start at 0.4, 0.624 and 0.848 s (to a frame or two: a tween made in a callback
    // takes the rest of that frame), in the order renovate, levels, tasks.
    struct Mark {
        float at;
        const char* item;
    };
    for (auto [at, item] :
         {Mark{0.4f, "makeupDressupRenovate"}, Mark{0.624f, "beatLevels"}, Mark{0.848f, "completeTasks"}}) {
        Until(at - 0.05f);
        EXPECT_EQ(TooltipAlpha(item), 0.0f) << item << " before " << at;
        Until(at + 0.02f);
        EXPECT_GT(TooltipAlpha(item), 0.0f) << item << " after " << at;
    }
    // A tap outside hides it only once the last item has handed on, 1.072 s after the start.
    Until(1.05f);
    overlay->Hider()->OnHiderClick.Raise();
    Seconds(0.5f);
    EXPECT_TRUE(overlay->GetNode().ActiveSelf());
    overlay->Hider()->OnHiderClick.Raise();
    Seconds(1.0f);
    EXPECT_EQ(TooltipAlpha("completeTasks"), 0.0f) << "hidden";
}

TEST_F(MetaTutorialOverlayTest, TheLevelNumberFadesInStepWithItsGrowth) {
    // Fade and growth share their start, length and sine ease-out, so the opacity is the share of
    // the growth from 0.5 to 1.1 already made at every frame of it.
    ShowIt(false);
    auto level = overlay->GetNode().Find("portrait/card/level");
    auto group = level->GetComponent<Stage::CanvasGroup>();
    int sampled = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1, Frame);
        const float alpha = group->Alpha();
        if (alpha <= 0.0f || alpha >= 1.0f) continue;
        const float grown = (level->LocalScale().x - 0.5f) / (1.1f - 0.5f);
        EXPECT_NEAR(alpha, grown, 0.01f) << "frame " << frame;
        ++sampled;
    }
    EXPECT_GE(sampled, 5);
}

TEST_F(MetaTutorialOverlayTest, ThePlayButtonTakesOneTapAndEachShowingGivesItBack) {
    ShowIt(false);
    Seconds(1.5f);
    const auto before = Count(Core::Syslog::AppLog(), "MetaTutorialOverlay: OnLevelBtnClick");
    Button("play")->Press();
    Button("play")->Press();
    EXPECT_EQ(Count(Core::Syslog::AppLog(), "MetaTutorialOverlay: OnLevelBtnClick"), before + 1);
    Seconds(1.0f);
    overlay->GetNode().SetActive(false);
    EXPECT_FALSE(MetaTutorialOverlay::IsActive());
    ShowIt(false);
    Seconds(1.5f);
    Button("play")->Press();
    EXPECT_EQ(Count(Core::Syslog::AppLog(), "MetaTutorialOverlay: OnLevelBtnClick"), before + 2);
}

TEST_F(MetaTutorialOverlayTest, ShownAgainBeforeItWentThePlayButtonOfTheLayoutNowShownTakesATap) {
    // A level started from its play button switches the screen before the hide ends, so the overlay
    // may still be up when it is shown again, on the same layout or on one turned since.
    const glm::vec2 screen = Stage::ScreenMetrics::Size();
    for (bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "turned" : "same layout");
        Stage::ScreenMetrics::SetSize(turned ? glm::vec2{1280, 720} : glm::vec2{720, 1280});
        ShowIt(false);
        Seconds(1.5f);
        const char* shown = turned ? "landscape" : "portrait";
        overlay->GetNode().Find(std::string(shown) + "/card/buttons/play")->GetComponent<BaseButton>()->Press();
        Stage::ScreenMetrics::SetSize({720, 1280});
        const auto before = Count(Core::Syslog::AppLog(), "MetaTutorialOverlay: OnLevelBtnClick");
        ShowIt(false);
        Seconds(1.5f);
        ASSERT_TRUE(overlay->GetNode().Find("portrait")->ActiveSelf());
        Button("play")->Press();
        EXPECT_EQ(Count(Core::Syslog::AppLog(), "MetaTutorialOverlay: OnLevelBtnClick"), before + 1);
        overlay->GetNode().SetActive(false);
    }
    Stage::ScreenMetrics::SetSize(screen);
}

TEST_F(MetaTutorialOverlayTest, TurnedWhileItShowsTheNewLayoutComesUpWholeAndTakesTheTaps) {
    const glm::vec2 screen = Stage::ScreenMetrics::Size();
    const auto alpha = [&](const std::string& path) {
        return overlay->GetNode().Find("landscape/card/" + path)->GetComponent<Stage::Text>()->Color().a;
    };
    // Turned halfway through the reveal, and once it has ended.
    for (float at : {0.5f, 1.5f}) {
        SCOPED_TRACE(at);
        Stage::ScreenMetrics::SetSize({720, 1280});
        frames = 0;
        ShowIt(false);
        Until(at);
        Stage::ScreenMetrics::SetSize({1280, 720});
        Frames(2, Frame);
        ASSERT_TRUE(overlay->GetNode().Find("landscape")->ActiveSelf());
        EXPECT_FALSE(overlay->GetNode().Find("portrait")->ActiveSelf());
        EXPECT_EQ(overlay->GetNode().Find("landscape/card/level/number")->GetComponent<Stage::Text>()->GetText(), "1");
        EXPECT_EQ(overlay->GetNode().Find("landscape/card/level")->GetComponent<Stage::CanvasGroup>()->Alpha(), 1.0f);
        for (const char* item : {"makeupDressupRenovate", "beatLevels", "completeTasks"})
            EXPECT_EQ(alpha(std::string(item) + "/tooltip"), 1.0f) << item;
        // Shown whole, it hides at a tap beside it.
        overlay->Hider()->OnHiderClick.Raise();
        Seconds(1.0f);
        EXPECT_EQ(alpha("completeTasks/tooltip"), 0.0f) << "hidden";
        overlay->GetNode().SetActive(false);
    }
    // The play button of the layout turned to takes the tap.
    Stage::ScreenMetrics::SetSize({720, 1280});
    ShowIt(false);
    Seconds(1.5f);
    Stage::ScreenMetrics::SetSize({1280, 720});
    Frames(2, Frame);
    const auto before = Count(Core::Syslog::AppLog(), "MetaTutorialOverlay: OnLevelBtnClick");
    overlay->GetNode().Find("landscape/card/buttons/play")->GetComponent<BaseButton>()->Press();
    EXPECT_EQ(Count(Core::Syslog::AppLog(), "MetaTutorialOverlay: OnLevelBtnClick"), before + 1);
    overlay->GetNode().SetActive(false);
    Stage::ScreenMetrics::SetSize(screen);
}

TEST_F(MetaTutorialOverlayTest, TheTasksButtonOpensTheQuestWindowUnlessItIsAlreadyBelow) {
    StartWindows(Core::MakeShared<ContentWindowTemplates>("windows"));
    for (bool fromQuest : {true, false}) {
        ShowIt(fromQuest);
        Seconds(1.5f);
        Button("quests")->Press();
        Seconds(1.0f);
        auto top = windows->TopmostWindow();
        EXPECT_EQ(static_cast<bool>(top), !fromQuest) << fromQuest;
        if (top) {
            EXPECT_EQ(top->GetNode().Name(), "QuestWindow");
        }
        overlay->GetNode().SetActive(false);
    }
}

}  // namespace
}  // namespace Quorlin::Game::Testing
