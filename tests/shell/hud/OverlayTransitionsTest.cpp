/*
 * Checks that overlay transitions report the end of showing and hiding exactly when they should,
 * because an overlay can finish only after its transition has reported. Small templates supply an
 * advert transition alone, the same transition inside a whole overlay, and a reward transition.
 * Each test counts callbacks while stepping the world by hand, so a count read straight after a
 * call shows what happened at once, and one read after some steps shows what the tweens did.
 */
#include <gtest/gtest.h>

#include "shell/flights/RewardOverlayPresent.h"
#include "shell/hud/transitions/LevelTransitions.h"
#include "shell/hud/transitions/RewardTransition.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas_Fixture.h"
#include "stage/templates/Templates.h"
#include "ui/overlays/Overlay.h"

namespace Quorlin::Game {
namespace {

class OverlayTransitionsTest : public Stage::Testing::CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        Stage::Templates::SetSource([](std::string_view name) -> std::optional<std::string> {
            if (name == "test/Reward")
                return R"(<Node name="Reward" size="800 800"><RewardTransition backGround="#bg" shining="#shine"/>
                          <Node name="bg" size="800 400"/><Node name="shine" size="800 800"><CanvasGroup/></Node></Node>)";
            if (name == "test/AdOverlay")
                return R"(<Node name="AdOverlay" size="800 800"><LevelDoneAdTransition boxRenderers="#box"/>
                          <Node name="box" size="200 200"><Image sprite="kit/white"/></Node></Node>)";
            // The overlay's transition sits on a child node here, so a test can switch off the
            // content while the overlay's own node stays active.
            if (name == "test/AdOverlayWhole")
                return R"(<Node name="AdOverlayWhole" size="800 800"><Overlay overlayTransition="#content"/>
                          <Node name="content" size="800 800"><LevelDoneAdTransition boxRenderers="#content/box"/>
                          <Node name="box" size="200 200"><Image sprite="kit/white"/></Node></Node></Node>)";
            return std::nullopt;
        });
        Stage::RectTransform::InstallTemplateAttributes();
    }
    void TearDown() override {
        Stage::Templates::SetSource({});
        Stage::Templates::ClearCache();
        CanvasFixture::TearDown();
    }
    // Steps the world by 0.05 s at a time. The margin keeps rounding from adding a step:
    // Seconds(0.45f) makes 9, which stays just short of a 0.5 s tween.
    static void Seconds(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) Stage::World::Instance().Step(0.05f);
    }
};

TEST_F(OverlayTransitionsTest, TheAdvertTransitionHiddenWhileInactiveCompletesAtOnce) {
    auto transition = Stage::Templates::Instantiate<LevelDoneAdTransition>("test/AdOverlay", root);
    ASSERT_TRUE(transition);
    EXPECT_FALSE(transition->NeedClickForHide());
    int hidden = 0;
    transition->SetOnCompleteHiding(Core::Callback<void()>::Unowned([&] { ++hidden; }));
    transition->GetNode().SetActive(false);
    // An inactive node gets no animation to wait for, so the callback has to come inside this
    // call, before any step of the world.
    transition->Hide();
    EXPECT_EQ(hidden, 1) << "nothing to animate: its overlay still finishes hiding";

    transition->GetNode().SetActive(true);
    transition->Show();
    transition->Hide();
    // Still 1 right after the second Hide: the active transition must not report before its fade
    // has run.
    EXPECT_EQ(hidden, 1);
    Seconds(0.55f);
    EXPECT_EQ(hidden, 2) << "an active one reports after its 0.5 s fade";
}

// A hide asked twice reports once; a show inside the fade stops it, so the box stays drawn and
// the earlier hide reports nothing.
TEST_F(OverlayTransitionsTest, TheAdvertTransitionReportsOneHideAndAReShowStopsTheFade) {
    auto transition = Stage::Templates::Instantiate<LevelDoneAdTransition>("test/AdOverlay", root);
    ASSERT_TRUE(transition);
    auto box = transition->GetNode().Find("box")->GetComponent<Stage::Image>();
    int hidden = 0;
    transition->SetOnCompleteHiding(Core::Callback<void()>::Unowned([&] { ++hidden; }));
    transition->Show();
    transition->Hide();
    Seconds(0.2f);
    // Asked 0.2 s into the 0.5 s fade. The full second that follows would outlast even a fade
    // started afresh, so a second report would show up in the count.
    transition->Hide();
    Seconds(1.0f);
    EXPECT_EQ(hidden, 1);

    transition->Show();
    transition->Hide();
    Seconds(0.2f);
    // The fade had 0.3 s left. Stepping a whole second past that point proves it was stopped and
    // not merely delayed, and the alpha check proves the box was restored from its half-faded
    // state.
    transition->Show();
    Seconds(1.0f);
    EXPECT_EQ(hidden, 1) << "the interrupted hide never completes";
    EXPECT_FLOAT_EQ(box->Alpha(), 1.0f);
}

// The overlay itself, not only its transition, finishes hiding when the advert part was switched
// off before the hide: its dimming layer fades and the hide-done event comes once.
TEST_F(OverlayTransitionsTest, AnOverlayWithItsAdvertTransitionSwitchedOffStillFinishesHiding) {
    auto overlay = Stage::Templates::Instantiate<Overlay>("test/AdOverlayWhole", root);
    ASSERT_TRUE(overlay);
    int hidden = 0;
    overlay->OnHideDone.Add(overlay.Get(), [&hidden](Core::Ref<Overlay>) { ++hidden; });
    overlay->Show();
    // Lets the show play before the content goes inactive, so the hide starts from an overlay that
    // is already up.
    Seconds(0.5f);
    overlay->GetNode().Find("content")->SetActive(false);
    overlay->Hide();
    Seconds(1.0f);
    EXPECT_EQ(hidden, 1);
    overlay->Dispose();
}

TEST_F(OverlayTransitionsTest, TheRewardHideWaitsForBothTheTweensAndTheOverlay) {
    auto transition = Stage::Templates::Instantiate<RewardTransition>("test/Reward", root);
    ASSERT_TRUE(transition);
    int shown = 0, hidden = 0;
    transition->SetOnCompleteShowing(Core::Callback<void()>::Unowned([&] { ++shown; }));
    transition->SetOnCompleteHiding(Core::Callback<void()>::Unowned([&] { ++hidden; }));
    // With the present off, the end of the show depends on the tweens alone: nothing at 0.45 s,
    // done by 0.55 s.
    transition->SetPresentEnabled(false);
    transition->Show();
    Seconds(0.45f);
    EXPECT_EQ(shown, 0);
    Seconds(0.1f);
    EXPECT_EQ(shown, 1) << "without the present the show is complete after 0.5 s";

    struct Case {
        const char* name;
        bool overlayFirst;
    };
    // Both orders of the two conditions. With the overlay first, the count is already 1 at 0.45 s,
    // when the tweens have ended. With the tweens first, it stays 0 until CompleteOverlay, which
    // then reports within the call.
    for (const Case& c : {Case{"items landed before the tweens end", true}, Case{"tweens end first", false}}) {
        SCOPED_TRACE(c.name);
        hidden = 0;
        // The second case hides again with no show in between, so an overlay completion left from
        // the first case must not count towards this hide.
        transition->Hide();
        if (c.overlayFirst) transition->CompleteOverlay();
        Seconds(0.45f);
        EXPECT_EQ(hidden, c.overlayFirst ? 1 : 0);
        if (!c.overlayFirst) transition->CompleteOverlay();
        EXPECT_EQ(hidden, 1);
    }
}

}  // namespace
}  // namespace Quorlin::Game
