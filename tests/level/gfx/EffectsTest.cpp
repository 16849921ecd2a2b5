// The level's animated and particle effects: animator states run to their end, particle bursts
// that fade out before they go back, the animator driver of child objects, and templates that
// lack what their effect plays.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "level/gfx/ByAnimatorM3GfxAnimation.h"
#include "level/gfx/LevelArtFixture.h"
#include "level/gfx/M3GfxParticleSystem.h"
#include "level/gfx/M3GfxPools.h"
#include "level/gfx/M3GfxSubAnimator.h"
#include "level/gfx/M3Pool.h"
#include "stage/animation/Animator.h"
#include "stage/render/effects/ParticleSystem.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game::Testing {
namespace {

// Time is advanced by hand in steps of this many seconds, so a delay shows only on the first frame
// that reaches it: 0.12 is still pending after two frames (0.10) and over after three (0.15).
// Changing the step shifts the expectations that count frames.
constexpr float FRAME = 0.05f;

class EffectsTest : public LevelArtTest {
protected:
    void SetUp() override {
        // The base fixture is set up first because holder hangs under the board node inherited
        // from it.
        LevelArtTest::SetUp();
        holder = Stage::Node::Create("holder", board);
    }
    /// A template whose animator runs the fixture's short clip in "play" and "default".
    Core::Ref<Stage::Node> AnimatedTemplate(const std::string& name, Core::Ref<Stage::Node> parent = {}) {
        // Without a parent the template sits in the pools' shared container; the sub-animator test
        // passes holder to get an ordinary scene child instead.
        auto node = Stage::Node::Create(name, parent ? parent : M3Pool::poolContainer);
        // The animator goes on a child, not on the template's root, so effects have to find it
        // below their own node.
        AddFxAnimator(Stage::Node::Create("body", node));
        return node;
    }
    Core::Ref<Stage::Node> BurstTemplate() {
        auto node = Stage::Node::Create("Burst", M3Pool::poolContainer);
        auto& settings = node->AddComponent<Stage::ParticleSystem>()->Settings();
        // A looping system does not run out by itself, so the burst ends only when it is told to
        // stop.
        settings.loop = true;
        settings.rate = 100;
        // Equal bounds give each particle the same 0.3 second life, which makes the fade time
        // predictable.
        settings.lifetime = {0.3f, 0.3f};
        return node;
    }
    Core::Ref<Stage::Node> holder;
};

TEST_F(EffectsTest, AnAnimatorEffectPlaysItsStateToTheEndThenStopsAndGoesBack) {
    ByAnimatorM3GfxAnimationPool pool(AnimatedTemplate("Frame"));
    auto fx = pool.GetInstance(holder);
    // The pool hands out the general effect type; the reference cast throws if the instance is of
    // another class.
    auto animator = dynamic_cast<ByAnimatorM3GfxAnimation&>(*fx).GetAnimator();
    EXPECT_FALSE(animator->Enabled()) << "waits switched off";

    fx->PlayOnceAndRelease(0.12f);
    Run(2 * FRAME, FRAME);
    EXPECT_FALSE(animator->Enabled()) << "still waiting for its delay";
    Run(FRAME, FRAME);
    EXPECT_TRUE(animator->Enabled());
    EXPECT_EQ(animator->CurrentState(), "default") << "no state named plays \"default\"";
    // Playback began within the previous frame, so this stops about two frames short of the clip's
    // end, and the next three frames carry it past.
    Run(LevelArt::FX_CLIP_LENGTH - 2 * FRAME, FRAME);
    EXPECT_FALSE(fx->IsInPool());
    Run(3 * FRAME, FRAME);
    EXPECT_TRUE(fx->IsInPool());
    EXPECT_FALSE(animator->Enabled());

    // Once and Stay show their first frame at once; Stay leaves the animator still.
    auto again = pool.GetInstance(holder);
    int done = 0;
    again->PlayOnce("play", M3GfxAnimation::Done::Unowned([&done](M3GfxAnimation&) { ++done; }), 2.0f);
    EXPECT_EQ(animator->CurrentState(), "play");
    EXPECT_FLOAT_EQ(animator->Speed(), 2.0f);
    // At speed 2 the clip needs half its length; the extra frame absorbs rounding to whole steps.
    Run(LevelArt::FX_CLIP_LENGTH / 2 + FRAME, FRAME);
    EXPECT_EQ(done, 1) << "twice as fast";
    again->GotoAndStop("play", 0.5f);
    EXPECT_FALSE(animator->Enabled());
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-4f);
    // A full second passes to show that a state held still does not report completion again.
    Run(1.0f, FRAME);
    EXPECT_EQ(done, 1);
    // The message after << is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(EffectsTest, TemplatesWithoutWhatTheirEffectPlaysAreRefusedByName) {
    auto bare = Stage::Node::Create("Bare_Fx", M3Pool::poolContainer);
    // Building a pool on an unsuitable template succeeds; the refusal comes when an instance is
    // taken or populated.
    ByAnimatorM3GfxAnimationPool animated(bare);
    M3GfxParticleSystemPool particles(bare, 0.5f);
    struct Case {
        std::function<void()> take;
        std::string message;
    };
    const Case cases[] = {
        {[&] { animated.GetInstance(holder); }, "effect template (Bare_Fx) has no animator"},
        {[&] { animated.Populate(1); }, "effect template (Bare_Fx) has no animator"},
        {[&] { particles.GetInstance(holder); }, "effect template (Bare_Fx) has no particle system"},
    };
    for (const auto& c : cases) {
        try {
            c.take();
            // FAIL returns from the whole test, so a case that does not throw also skips the later
            // ones.
            FAIL() << c.message;
        } catch (const std::logic_error& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
    EXPECT_EQ(M3Pool::AllInstancesCount(), 0u);
    // One frame passes before the children are counted, so that removal of the clones can take
    // effect.
    Run(FRAME, FRAME);
    EXPECT_EQ(holder->ChildCount(), 0u) << "the refused clones are gone";
}

TEST_F(EffectsTest, AParticleBurstStopsEmittingAndGoesBackOnceItsParticlesHaveFaded) {
    // The 0.4 second fade outlasts the 0.3 second particle life. After the stop, the burst is
    // therefore still out at 0.3 and back in the pool by 0.45.
    M3GfxParticleSystemPool pool(BurstTemplate(), 0.4f);
    auto burst = pool.GetInstance(holder);
    auto ps = burst->GetParticleSystem();
    EXPECT_FALSE(burst->Display()->ActiveSelf()) << "waits switched off";

    burst->Play(0.1f);
    Run(FRAME, FRAME);
    EXPECT_FALSE(burst->Display()->ActiveSelf());
    Run(2 * FRAME, FRAME);
    EXPECT_TRUE(burst->Display()->ActiveSelf());
    Run(0.2f, FRAME);
    EXPECT_GT(ps->ParticleCount(), 0);

    burst->StopAndRelease();
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_GT(ps->ParticleCount(), 0) << "live particles finish their lives";
    Run(0.3f, FRAME);
    EXPECT_FALSE(burst->IsInPool());
    Run(0.15f, FRAME);
    EXPECT_TRUE(burst->IsInPool());
    EXPECT_FALSE(burst->Display()->ActiveSelf());
    EXPECT_EQ(ps->ParticleCount(), 0) << "a waiting burst holds no particles";

    // Reset clears at once and switches the object off; a new command drops a waiting one.
    auto again = pool.GetInstance(holder);
    // The pool reuses the returned burst, so ps still refers to the particle system of the new
    // one.
    EXPECT_EQ(again.Get(), burst.Get());
    again->Play();
    Run(0.2f, FRAME);
    int stopped = 0;
    again->Stop(M3GfxParticleSystem::Done::Unowned([&stopped](M3GfxParticleSystem&) { ++stopped; }), 0.1f);
    again->Reset();
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(again->Display()->ActiveSelf());
    // This is ten times the 0.1 given to Stop, so a callback that survived Reset would have fired
    // by now.
    Run(1.0f, FRAME);
    EXPECT_EQ(stopped, 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(EffectsTest, TheChildAnimatorDriverPlaysLikeAnEffectAndStopsForGoodWhenDisposed) {
    auto node = AnimatedTemplate("Piece", holder);
    M3GfxSubAnimator driver(node);
    // The animator is fetched up front because the driver gives none after Dispose.
    auto animator = driver.GetAnimator();
    int done = 0;
    driver.PlayOnce("play", M3GfxSubAnimator::Done::Unowned([&done](M3GfxSubAnimator&) { ++done; }), 1, 0, 0.1f);
    Run(LevelArt::FX_CLIP_LENGTH + 0.2f, FRAME);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(animator->Enabled());

    driver.PlayLoop("play");
    EXPECT_TRUE(animator->Enabled());
    // This call is still pending when the driver is disposed; it shares the counter with the
    // first, so a late callback would make it 2.
    driver.PlayOnce(M3GfxSubAnimator::Done::Unowned([&done](M3GfxSubAnimator&) { ++done; }), 0.1f);
    driver.Dispose();
    EXPECT_FALSE(animator->Enabled());
    EXPECT_FALSE(driver.GetAnimator());
    Run(1.0f, FRAME);
    EXPECT_EQ(done, 1) << "a disposed driver calls nobody back";
    EXPECT_THROW(driver.PlayLoop(), std::logic_error);
    // The driver checks for an animator in its constructor, unlike the pools, which refuse on
    // first use.
    EXPECT_THROW(M3GfxSubAnimator(Stage::Node::Create("Plain", holder)), std::invalid_argument);
}

/// A plain pooled object made by its default constructor.
class Counter : public IM3Poolable {
public:
    M3Pool* ParentPool() const override { return _pool; }
    void SetParentPool(M3Pool* pool) override { _pool = pool; }
    bool IsInPool() const override { return _inPool; }
    void SetIsInPool(bool value) override { _inPool = value; }
    void ClearForPool() override { ++cleared; }
    void Dispose() override {}
    void Release() override {
        // An object without a pool ignores Release; otherwise the pool takes it back and clears
        // it.
        if (_pool) _pool->PutInstance(*this);
    }
    std::string ToString() const override { return "counter"; }
    int cleared = 0;

private:
    M3Pool* _pool = nullptr;
    bool _inPool = false;
};

TEST_F(EffectsTest, APoolOfPlainObjectsMakesThemByTheirDefaultConstructor) {
    M3PoolOf<Counter> pool;
    Counter& first = pool.GetInstance();
    first.Release();
    EXPECT_EQ(first.cleared, 1);
    // The returned object is handed out again first; with none waiting, the next request makes a
    // second, hence the count of 2.
    EXPECT_EQ(&pool.GetInstance(), &first);
    EXPECT_NE(&pool.GetInstance(), &first);
    EXPECT_EQ(M3Pool::AllInstancesCount(), 2u);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
