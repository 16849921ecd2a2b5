/*
 * Checks how a reward flies to its counters as icons: the split into parts, start and target
 * positions, landing times, and what becomes of the displayed count when a flight is cut short. A
 * reward is credited first, which raises the real count and opens a transaction, and its icons
 * then release that transaction's parts to the displayed count as they land. Whatever ends a
 * flight, be it landing, destruction, disposal or a missing template, the two counts must agree
 * afterwards. Most tests start through Fly and then run frames by hand.
 */
#include <gtest/gtest.h>

#include "shell/flights/FlightsFixture.h"
#include "shell/flights/HudDrop.h"
#include "stage/canvas/CanvasGroup.h"

namespace Quorlin::Game::Testing {
namespace {

using Parts = std::vector<int>;

class RewardFlightsTest : public FlightsTest {
protected:
    /// Credits the reward as the callers do and flies it from `from`; `done` turns true when the
    /// batch has landed.
    void Fly(const Drops& reward, std::vector<glm::vec3> from, int partSize, bool extend = false) {
        // The credit has to come first: the flight needs the transaction's number to know which
        // held-back parts its icons release.
        transaction = player->Drop()->ApplyAnimatedDrop(reward);
        drops->ShowHudDrop(reward, std::move(from), transaction, partSize, PreviewType::size100x100,
                           Callback<void()>::Unowned([this] { done = true; }), false, HudDrop::ANIM_DURATION, extend);
    }
    std::vector<glm::vec3> Starts() const {
        std::vector<glm::vec3> starts;
        for (const auto& icon : drops->ProcessingHudDrops()) starts.push_back(icon->GetNode().LocalPosition());
        return starts;
    }
    // Real and displayed counts differ only while parts are in flight, so equality means that no
    // part was lost or released twice.
    void ExpectDisplayedEqualsReal() {
        EXPECT_EQ(Money()->GetFakeSoftCount(), Money()->GetSoftCount());
        EXPECT_EQ(Money()->GetFakeHardCount(), Money()->GetHardCount());
    }

    // The number of the last credit made by Fly; -1 until then.
    std::int32_t transaction = -1;
    bool done = false;
};

// A part size of 0 means no split, so 250 stays whole. Otherwise full parts come first and the
// rest last, 250 by 100 giving 100, 100, 50, and an exact multiple such as 300 leaves no empty
// part at the end.
TEST(RewardFlightPartsTest, AnAmountSplitsIntoFullPartsAndTheRest) {
    struct Case {
        int part, full;
        Parts expected;
    } cases[] = {
        {100, 250, {100, 100, 50}}, {100, 300, {100, 100, 100}}, {100, 80, {80}}, {100, 100, {100}}, {0, 250, {250}},
        {9, 45, {9, 9, 9, 9, 9}}};
    for (const auto& c : cases)
        EXPECT_EQ(GameHudDropController::GetParts(c.part, c.full), c.expected) << c.part << " of " << c.full;
}

TEST_F(RewardFlightsTest, TwoHundredFiftyCoinsFlyAsThreeIconsATenthApartAndTheCounterRisesAsTheyLand) {
    const int before = Money()->GetFakeSoftCount();
    Fly(Drops::CreateMoneyDrop(250, 0), {{120, -300, 0}}, 100);
    // The real count takes all 250 at once while the displayed one has not moved, because no icon
    // has landed.
    EXPECT_EQ(Money()->GetSoftCount(), before + 250);
    EXPECT_EQ(Money()->GetFakeSoftCount(), before);
    ASSERT_EQ(drops->ProcessingHudDrops().size(), 3u);
    for (const auto& icon : drops->ProcessingHudDrops()) {
        EXPECT_EQ(icon->GetNode().LocalPosition(), glm::vec3(120, -300, 0));
        EXPECT_EQ(icon->toPosition, glm::vec2(SoftAt.x, SoftAt.y));
    }

    const auto changes = Watch(2.0f);
    ASSERT_EQ(changes.size(), 3u);
    // The first icon lands after 1.75 flight durations and the others 0.1 s apart, so the last
    // part, 50, arrives 0.2 s after the first 100.
    const float landsAt = 1.75f * HudDrop::ANIM_DURATION;
    const int expected[] = {100, 100, 50};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(changes[i].soft, expected[i]);
        EXPECT_NEAR(changes[i].at, landsAt + 0.1f * static_cast<float>(i), 1.5f * Frame);
    }
    EXPECT_TRUE(done);
    ExpectDisplayedEqualsReal();
    EXPECT_TRUE(drops->ProcessingHudDrops().empty());
    Frames(40, Frame);
    EXPECT_EQ(upper->ChildCount(), 0u) << "landed icons go half a second later";
}

TEST_F(RewardFlightsTest, EachDropItemThatMakesIconsTakesTheNextStartPosition) {
    const glm::vec3 a{10, 20, 0}, b{-30, 40, 0};
    struct Case {
        const char* name;
        Drops reward;
        std::vector<glm::vec3> from;
        bool extend;
        std::vector<glm::vec3> starts;
    };
    Drops twoCurrencies = Drops::CreateMoneyDrop(30, 20);
    // Coins, gems and boosts of 0 make no icon and use up no position, so the lives, though last
    // in the reward, start at the first one.
    Drops zerosFirst = Drops::CreateMoneyDrop(0, 0);
    zerosFirst.boosts.push_back(MakeShared<BoostDropItem>(1, 0));
    zerosFirst.lives = MakeShared<LivesDropItem>(2);
    Drops withDecor = Drops::CreateMoneyDrop(30, 0);
    withDecor.decorSkins.push_back(MakeShared<DecorSkinDropItem>(51));
    Drops infinite;
    infinite.infiniteLives = MakeShared<InfiniteLivesDropItem>(120);
    Case cases[] = {
        {"two currencies", twoCurrencies, {a, b}, false, {a, b}},
        {"empty items take no position", zerosFirst, {a, b}, false, {a}},
        {"a decor skin takes the last position", withDecor, {a}, true, {a, a}},
        {"too few positions: the last one", withDecor, {b}, false, {b, b}},
        {"no position: the origin", infinite, {}, false, {glm::vec3(0)}},
    };
    for (auto& c : cases) {
        // With a part size of 1000 no amount here is split, so each item that flies gives exactly
        // one start to compare.
        Fly(c.reward, c.from, 1000, c.extend);
        EXPECT_EQ(Starts(), c.starts) << c.name;
        // Lands the batch now so that the next case finds an empty list; the frames after it let
        // the landed icons' nodes go as well.
        drops->CheckDropProcess();
        Frames(40, Frame);
    }
}

TEST_F(RewardFlightsTest, InfiniteLivesFlyAsOneIconToTheLivesCounter) {
    Drops reward;
    reward.infiniteLives = MakeShared<InfiniteLivesDropItem>(120);
    // Even with a part size of 1 the 120 does not become 120 icons: the drop flies as a single
    // icon whose item has the value 1.
    Fly(reward, {{0, 0, 0}}, 1);
    ASSERT_EQ(drops->ProcessingHudDrops().size(), 1u);
    const auto& icon = drops->ProcessingHudDrops().front();
    EXPECT_EQ(icon->DropItem()->type, DropItem::INFINITE_LIVES_DROP);
    EXPECT_EQ(icon->DropItem()->value, 1);
    EXPECT_EQ(icon->toPosition, glm::vec2(LivesAt.x, LivesAt.y));
}

// No frame is run here, so the callback must come from within the ShowHudDrop call itself.
TEST_F(RewardFlightsTest, AnEmptyRewardCallsBackAtOnce) {
    Fly(Drops(), {{0, 0, 0}}, 100);
    EXPECT_TRUE(done);
    EXPECT_TRUE(drops->ProcessingHudDrops().empty());
    EXPECT_EQ(upper->ChildCount(), 0u);
}

TEST_F(RewardFlightsTest, ACompletedBatchLandsEveryIconAtOnce) {
    // Gives four icons: 100, 100 and 50 coins from the first position and 40 gems from the second.
    Fly(Drops::CreateMoneyDrop(250, 40), {{0, 0, 0}, {0, 0, 0}}, 100);
    // Ten frames are too few for a landing, so CheckDropProcess has to finish all four icons
    // itself.
    Frames(10, Frame);
    drops->CheckDropProcess();
    EXPECT_TRUE(done);
    EXPECT_TRUE(drops->ProcessingHudDrops().empty());
    ExpectDisplayedEqualsReal();
}

TEST_F(RewardFlightsTest, AnIconDestroyedInFlightStillReleasesItsPartAndTheOthersLand) {
    Fly(Drops::CreateMoneyDrop(250, 0), {{0, 0, 0}}, 100);
    Frames(12, Frame);
    // Destroying the middle icon of three ends the whole batch inside this call: its own part is
    // released, the other two land, and the callback runs before the next line.
    drops->ProcessingHudDrops()[1]->GetNode().Destroy();
    EXPECT_TRUE(done) << "the rest of the batch lands at once";
    EXPECT_TRUE(drops->ProcessingHudDrops().empty());
    ExpectDisplayedEqualsReal();
    // A transaction left open here would mean that some part was never released.
    EXPECT_TRUE(player->Drop()->Transactions().empty());
    Frames(40, Frame);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << "a destroyed icon's guarded tweens stop with it: " << errors.front();
}

TEST_F(RewardFlightsTest, DisposingTheControllerReleasesTheFlyingPartsAndTheIconsGoLater) {
    Fly(Drops::CreateMoneyDrop(250, 0), {{0, 0, 0}}, 100);
    Frames(12, Frame);
    drops->Dispose();
    EXPECT_FALSE(GameHudDropController::Instance());
    ExpectDisplayedEqualsReal();
    // Disposing settles the counts but leaves the three nodes in place; they disappear in the
    // frames that follow.
    EXPECT_EQ(upper->ChildCount(), 3u);
    Frames(40, Frame);
    EXPECT_EQ(upper->ChildCount(), 0u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RewardFlightsTest, MissingOrDestroyedReceiversSendTheIconsToTheOrigin) {
    // The coins lose their counter before the flight begins, and the boost and the skin have none
    // to fly to, so all three items share the fallback target (0, 0).
    soft->Destroy();
    Drops reward = Drops::CreateMoneyDrop(30, 0);
    reward.boosts.push_back(MakeShared<BoostDropItem>(1, 2));
    reward.wardrobeSkins.push_back(MakeShared<WardrobeSkinDropItem>(31));
    Fly(reward, {{100, 100, 0}}, 100, true);
    ASSERT_EQ(drops->ProcessingHudDrops().size(), 3u);
    for (const auto& icon : drops->ProcessingHudDrops()) EXPECT_EQ(icon->toPosition, glm::vec2(0, 0));
    Watch(2.0f);
    EXPECT_TRUE(done);
    ExpectDisplayedEqualsReal();
}

TEST_F(RewardFlightsTest, ASkinWhosePictureNeverComesFliesWithoutItAndTheBatchLands) {
    // Its picture arrives only when the test calls Arrive, which holds back the whole batch, the
    // 30 coins included.
    auto skin = MakeShared<SilentSkin>(31);
    Drops reward = Drops::CreateMoneyDrop(30, 0);
    reward.wardrobeSkins.push_back(skin);
    Fly(reward, {{0, 0, 0}}, 100, true);
    EXPECT_TRUE(drops->ProcessingHudDrops().empty()) << "the batch waits for the picture";
    // The cast drops a fraction of a frame, so two extra frames make sure the timeout has passed.
    Frames(static_cast<int>(GameHudDropController::SKIN_PICTURE_TIMEOUT / Frame) + 2, Frame);
    ASSERT_EQ(drops->ProcessingHudDrops().size(), 2u);
    skin->Arrive();  // too late: nothing more flies
    EXPECT_EQ(drops->ProcessingHudDrops().size(), 2u);
    Watch(2.0f);
    EXPECT_TRUE(done);
    ExpectDisplayedEqualsReal();
}

TEST_F(RewardFlightsTest, WithoutTheIconTemplateThePartsLandAtOnce) {
    // The source knows no template, so no icon can be made; the credited parts must still be
    // released, or the displayed count would stay 250 behind.
    Stage::Templates::SetSource([](std::string_view) { return std::optional<std::string>(); });
    Fly(Drops::CreateMoneyDrop(250, 0), {{0, 0, 0}}, 100);
    EXPECT_TRUE(done);
    ExpectDisplayedEqualsReal();
    EXPECT_FALSE(errors.empty()) << "the missing template is logged";
}

TEST_F(RewardFlightsTest, TheIconFadesInGrowsAndShrinksAway) {
    // The two cases differ in the fade flag and in the end size: money ends at 104 by 106, a boost
    // shrinks to nothing.
    struct Case {
        const char* name;
        Shared<DropItem> item;
        bool fadeImmediate;
        glm::vec2 endSize;
    } cases[] = {{"money", MakeShared<MoneyDropItem>(1, 5), false, {104, 106}},
                 {"boost", MakeShared<BoostDropItem>(1, 1), true, {0, 0}}};
    for (const auto& c : cases) {
        auto icon = HudDrop::CreateHudDrop(c.item, upper, PreviewType::size150x150);
        ASSERT_TRUE(icon) << c.name;
        auto group = icon->GetNode().GetComponent<Stage::CanvasGroup>();
        auto rect = icon->GetNode().GetComponent<Stage::RectTransform>();
        EXPECT_EQ(icon->GetNode().Find("image")->GetComponent<Stage::RectTransform>()->SizeDelta(),
                  glm::vec2(150, 150));
        bool landed = false;
        // The listener writes to a local of this pass through the loop, which is sound because the
        // icon is destroyed before the pass ends.
        icon->OnDropShowDone.Add(icon.Get(), [&landed](Ref<HudDrop>) { landed = true; });
        icon->AnimateFlightTo(200, 300, c.fadeImmediate, 0.68f, 0, 0.3f);
        Frames(1, Frame);
        if (c.fadeImmediate)
            EXPECT_EQ(group->Alpha(), 1.0f) << c.name;
        else {
            // With the frame already run this makes 27, just short of the fade's start at 0.47 s,
            // so the alpha is still exactly 0.
            Frames(26, Frame);  // 0.45 s: the fade starts at 0.3 + 0.17 s
            EXPECT_EQ(group->Alpha(), 0.0f) << c.name;
        }
        Frames(100, Frame);
        EXPECT_TRUE(landed) << c.name;
        EXPECT_EQ(rect->SizeDelta(), c.endSize) << c.name;
        EXPECT_EQ(icon->GetNode().LocalPosition().x, 200.0f) << c.name;
        EXPECT_NEAR(icon->GetNode().LocalScale().x, 0.0f, 1e-4f) << c.name;
        icon->GetNode().Destroy();
    }
}

TEST_F(RewardFlightsTest, AnIconReportsItsDestructionOnce) {
    auto icon = HudDrop::CreateHudDrop(MakeShared<MoneyDropItem>(1, 5), upper, PreviewType::size100x100);
    int reports = 0;
    // The listener is bound to the parent, which outlives the icon, so it is still there when the
    // destruction is reported.
    icon->DestroyEvent.Add(upper.Get(), [&reports](Ref<HudDrop>) { ++reports; });
    // Switching the icon off first must neither count as a destruction nor swallow the real one.
    icon->GetNode().SetActive(false);
    icon->GetNode().Destroy();
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
