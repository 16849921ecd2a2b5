// The level's pools and pooled effects: reuse without instantiation, the registry that releases
// or destroys everything at a level's end, and effects timed by the level juggler.
#include <gtest/gtest.h>

#include <cstdlib>

#include "level/CompositeLevelRound.h"
#include "level/core/LevelFixture.h"
#include "level/gfx/ByActivationM3GfxAnimation.h"
#include "level/gfx/LevelArtFixture.h"
#include "level/gfx/M3Gfx.h"
#include "level/gfx/M3GfxPools.h"
#include "level/gfx/M3Pool.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game::Testing {
namespace {

// The base SetUp has to run first: it makes the pool container and the board that the two nodes
// here hang under.
class PoolsTest : public LevelArtTest {
protected:
    void SetUp() override {
        LevelArtTest::SetUp();
        prefab = Stage::Node::Create("Fx", M3Pool::poolContainer);
        holder = Stage::Node::Create("holder", board);
    }
    Core::Ref<Stage::Node> prefab;
    Core::Ref<Stage::Node> holder;
};

TEST_F(PoolsTest, ReleasedObjectsComeBackLastInFirstOutUnderTheNewParentWithAFlatTransform) {
    M3GfxImagePool pool(prefab);
    auto first = pool.GetInstance(holder);
    auto second = pool.GetInstance(holder);
    EXPECT_EQ(first->Display()->Parent().Get(), holder.Get());
    // A leftover position would show in the check after reuse.
    first->Display()->SetLocalPosition({3, 4, 5});
    first->Release();
    second->Release();
    EXPECT_EQ(second->Display()->Parent().Get(), M3Pool::poolContainer.Get());
    EXPECT_EQ(pool.PooledInstanceCount(), 2);

    auto again = pool.GetInstance(board);
    // The second image was released last, so it is handed out first.
    EXPECT_EQ(again.Get(), second.Get());
    auto next = pool.GetInstance(board);
    EXPECT_EQ(next.Get(), first.Get());
    EXPECT_EQ(next->Display()->Parent().Get(), board.Get());
    EXPECT_EQ(next->Display()->LocalPosition(), glm::vec3(0.0f));
    // Reuse resets the z scale to 0, not 1, which is the flat transform the test name speaks of.
    EXPECT_EQ(next->Display()->LocalScale(), glm::vec3(1.0f, 1.0f, 0.0f));
    // Four requests were served by two objects, so the reuse created nothing.
    EXPECT_EQ(M3Pool::AllInstancesCount(), 2u);
}

TEST_F(PoolsTest, ASecondReleaseThrowsAndADisposeOutsideTheRegistryIsRefused) {
    M3GfxImagePool pool(prefab);
    auto image = pool.GetInstance(holder);
    image->Release();
    // The refused release must also leave the pool's count alone, or the same object could be
    // handed to two users.
    EXPECT_THROW(image->Release(), std::logic_error);
    EXPECT_EQ(pool.PooledInstanceCount(), 1);
    // Caught by hand rather than with EXPECT_THROW, so that the message can be compared as well.
    try {
        image->Dispose();
        FAIL() << "dispose outside the registry";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "illegal dispose call!");
    }
}

TEST_F(PoolsTest, PopulateCountsOnlyWaitingObjects) {
    M3GfxImagePool pool(prefab);
    auto a = pool.GetInstance(holder);
    auto b = pool.GetInstance(holder);
    // The two images in use do not count towards the six, so six new ones are made and the
    // registry holds 6 + 2 = 8.
    pool.Populate(6);
    EXPECT_EQ(pool.PooledInstanceCount(), 6);
    EXPECT_EQ(M3Pool::AllInstancesCount(), 8u);
    // Asking for fewer than are waiting neither adds nor removes any.
    pool.Populate(3);
    EXPECT_EQ(pool.PooledInstanceCount(), 6);
}

TEST_F(PoolsTest, TheLevelsEndReleasesEverythingInUseOrDestroysEverythingAndThePoolsGoOn) {
    M3GfxImagePool pool(prefab);
    auto a = pool.GetInstance(holder);
    auto b = pool.GetInstance(holder);
    // Releasing everything keeps the objects alive in their pools, whereas the dispose further
    // down destroys them, including those already waiting.
    M3Pool::ReleaseAllInstancesOfAllPools();
    EXPECT_EQ(pool.PooledInstanceCount(), 2);
    EXPECT_TRUE(a->IsInPool());

    // The node is fetched while the image still exists, because afterwards the image can no longer
    // be asked for it.
    auto node = Core::Ref<Stage::Node>(a->Display());
    M3Pool::DisposeAllInstancesOfAllPools();
    EXPECT_FALSE(a) << "the registry owned the object";
    EXPECT_TRUE(node->IsGone());
    EXPECT_EQ(pool.PooledInstanceCount(), 0);
    // The pool itself outlives the dispose and makes a new object on demand.
    auto fresh = pool.GetInstance(holder);
    EXPECT_TRUE(fresh);
    EXPECT_EQ(M3Pool::AllInstancesCount(), 1u);
}

// Frames of 0.05 s cross the limits as follows: at 0.10 the delay of 0.133 still runs, at 0.15 it
// is over, at 0.50 the effect is still showing, and at 0.75 its half second has passed whether
// counted from 0.133 or from 0.15.
TEST_F(PoolsTest, AnActivationEffectShowsAfterItsDelayForItsDurationThenGoesBackToItsPool) {
    ByActivationM3GfxAnimationPool pool(prefab, 0.5f);
    auto fx = pool.GetInstance(holder);
    EXPECT_FALSE(fx->Display()->ActiveSelf()) << "an effect waits switched off";
    fx->PlayOnceAndRelease(0.133f);
    Run(0.1f, 0.05f);
    EXPECT_FALSE(fx->Display()->ActiveSelf());
    Run(0.05f, 0.05f);
    EXPECT_TRUE(fx->Display()->ActiveSelf());
    Run(0.35f, 0.05f);
    EXPECT_FALSE(fx->IsInPool());
    EXPECT_TRUE(fx->Display()->ActiveSelf());
    Run(0.25f, 0.05f);
    EXPECT_TRUE(fx->IsInPool());
    EXPECT_FALSE(fx->Display()->ActiveSelf());
}

TEST_F(PoolsTest, ANewCommandCancelsTheOneWaitingForItsDelay) {
    ByActivationM3GfxAnimationPool pool(prefab, 0.2f);
    auto fx = pool.GetInstance(holder);
    int calls = 0;
    // The handlers add 10 and 1, so the sum tells which of them ran: 1 means just the second
    // command, 11 would mean both.
    fx->PlayOnce(M3GfxAnimation::Done::Unowned([&calls](M3GfxAnimation&) { calls += 10; }), 0.3f);
    fx->PlayOnce(M3GfxAnimation::Done::Unowned([&calls](M3GfxAnimation&) { calls += 1; }), 0.0f);
    Run(1.0f, 0.05f);
    EXPECT_EQ(calls, 1);
    // PlayOnce leaves the effect with its user, unlike PlayOnceAndRelease, so the test has to give
    // it back.
    fx->Release();
    EXPECT_TRUE(fx->IsInPool());
}

TEST_F(PoolsTest, ReleasingAnEffectStopsItsTimersSoItDoesNotComeBackTwice) {
    ByActivationM3GfxAnimationPool pool(prefab, 0.2f);
    auto fx = pool.GetInstance(holder);
    fx->PlayOnceAndRelease(0.1f);
    // Released during its delay. A timer left running would release it again, and a second release
    // throws.
    fx->Release();
    Run(0.5f, 0.05f);
    // The message is evaluated only when the check fails, so front is not called on an empty list.
    // The run of 0.5 s covers the delay and duration of 0.3 s together.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(pool.PooledInstanceCount(), 1);
}

TEST_F(PoolsTest, TheRegistryLoadsEveryBlockOnceAndRefillsTheBurstPoolsBeforeEachLevel) {
    InitArt();
    // The factory is asked for a template once; further copies do not go through it.
    EXPECT_EQ(art->instantiated["MjBoard_MjTile"], 1);
    EXPECT_EQ(art->instantiated["GoldenShell_BreakFx5"], 1);
    auto round = Core::MakeShared<CompositeLevelRound>();
    std::vector<Core::Ref<M3GfxAnimation>> used;
    used.reserve(4);
    // Takes four of the six waiting match effects, which leaves two for the refill to count.
    for (int i = 0; i < 4; ++i) used.push_back(M3Gfx::mechs->bar->GetMatchFx(holder));
    M3Gfx::TryInitBlocks(*round);
    // Six match effects and one shuffle effect. Calling TryInitBlocks again neither reloads a
    // block nor adds to a pool.
    EXPECT_EQ(M3Pool::AllInstancesCount(), 6u + 1u);
    M3Gfx::Populate(*round);
    EXPECT_EQ(art->instantiated["MjBoard_MjTile"], 1) << "a block loads its art once per level screen";
    EXPECT_EQ(M3Pool::AllInstancesCount(), 10u + 1u) << "two match effects waited: four more fill them up to six";
    for (auto& fx : used) fx->Release();
    // Six wait again after the refill, and the four released ones join them.
    std::vector<Core::Ref<M3GfxAnimation>> taken;
    taken.reserve(10);
    // Ten requests are met by the ten waiting effects, so the total does not move.
    for (int i = 0; i < 10; ++i) taken.push_back(M3Gfx::mechs->bar->GetMatchFx(holder));
    EXPECT_EQ(M3Pool::AllInstancesCount(), 10u + 1u) << "six match effects, four more, and the shuffle effect";
}

TEST_F(PoolsTest, AMissingAssetStopsTheBlocksLoadAndTheNextLevelLoadsItAgain) {
    EnsureRegistry();
    M3Gfx::Init();
    auto round = Core::MakeShared<CompositeLevelRound>();
    // The first name is a sprite and the second a template, so the load is broken off at two
    // different requests. The second pass also shows that a failed block can be tried again and
    // fail again.
    for (const char* name : {"golden-edge-3", "GoldenShell_BreakFx4"}) {
        // Assigning replaces the whole set, so the name from the previous pass can be found again.
        art->missing = {name};
        try {
            M3Gfx::TryInitBlocks(*round);
            FAIL() << name << " is missing";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
        }
        auto& shell = *M3Gfx::mechs->goldenShell;
        EXPECT_FALSE(shell.IsInitialized());
        // The pools made before the failure are not handed out.
        EXPECT_THROW(shell.GetShell(holder), std::logic_error);
        EXPECT_THROW(shell.GetFrameFx(holder), std::logic_error);
    }
    // The bar keeps its loaded state although a later block threw, which is why its count at the
    // end is still one.
    EXPECT_TRUE(M3Gfx::mechs->bar->IsInitialized()) << "the blocks before it loaded";
    art->missing.clear();
    M3Gfx::TryInitBlocks(*round);
    ASSERT_TRUE(M3Gfx::mechs->goldenShell->IsInitialized());
    EXPECT_TRUE(M3Gfx::mechs->hiddenTile->IsInitialized());
    EXPECT_TRUE(M3Gfx::mechs->goldenShell->GetShell(holder));
    EXPECT_EQ(M3Gfx::mechs->goldenShell->GetEdgeSprite(3)->Name(), "golden-edge-3");
    EXPECT_EQ(art->instantiated["Bar_Bar"], 1) << "a loaded block is not loaded again";
}

// The effect is still waiting on its timer when the process ends, so the exit meets art that is in
// use as well as art that waits.
TEST_F(PoolsTest, QuittingWithALevelsArtAndEffectsStillLoadedEndsCleanly) {
    // The game returns from main with the art registry still holding its blocks and pools: their
    // destructors run after every registry they read.
    InitArt();
    auto fx = M3Gfx::mechs->bar->GetMatchFx(holder);
    fx->PlayOnceAndRelease(1.0f);
    // In this style the child process starts the test program anew and runs this test up to the
    // exit, instead of continuing from a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // std::exit runs the destructors of static objects but not those of locals, and TearDown does
    // not run in the child, so nothing is cleared beforehand.
    EXPECT_EXIT(std::exit(0), ::testing::ExitedWithCode(0), "");
}

TEST_F(PoolsTest, MarksTakeTheirPictureThroughThePagesIconTable) {
    InitArt();
    // Indexed by mark id, so six entries cover marks 0 to 5. Mark 5 leads to icon 12 and from
    // there to mark-12 on the board and golden-mark-12 on a shell.
    std::vector<int> icons(6, 1);
    icons[5] = 12;
    M3Gfx::SetCurrentMarkIconIndexesByMarkId(icons);
    EXPECT_EQ(M3Gfx::mechs->mjBoard->GetMarkSprite(5)->Name(), "mark-12");
    EXPECT_EQ(M3Gfx::mechs->goldenShell->GetMarkSprite(5)->Name(), "golden-mark-12");
    // Mark 6 lies past the end of the table.
    EXPECT_THROW(M3Gfx::mechs->mjBoard->GetMarkSprite(6), std::out_of_range);
    icons[1] = 17;
    M3Gfx::SetCurrentMarkIconIndexesByMarkId(icons);
    // Here the mark is within the table but its icon number 17 is refused, so both steps of the
    // lookup check their range.
    EXPECT_THROW(M3Gfx::mechs->mjBoard->GetMarkSprite(1), std::out_of_range);
    EXPECT_EQ(M3Gfx::mechs->goldenShell->GetBreakFxPadding(2), glm::vec3(-0.269f, -0.086f, 0.0f));
    EXPECT_EQ(M3Gfx::mechs->goldenShell->GetMaskSprite(3)->Name(), "golden-mask-3");
    // Level 5 has no edge picture; a shell of that level covers the whole tile and shows no
    // cracks.
    EXPECT_THROW(M3Gfx::mechs->goldenShell->GetEdgeSprite(5), std::out_of_range);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
