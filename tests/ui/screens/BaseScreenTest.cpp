/*
 * Checks the life cycle of a single screen: which hooks run, in which order, and which state each
 * call requires and leaves behind. Plain screens write their hooks to a journal, and a helper
 * drives a new one to a chosen state so that wrong calls and disposal can be tried from there. A
 * second fixture covers screens that own a scene. It replaces the scene loader with one that
 * builds a small scene and keeps the callback, so the test decides when loading finishes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "stage/StageFixture.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"
#include "ui/screens/BaseScreenScene.h"
#include "ui/screens/BaseScreenWithScene.h"
#include "ui/screens/ScreenFakes.h"
#include "ui/screens/ScreenSceneLoader.h"

namespace Quorlin::Game {
namespace {

using Testing::Error;
using Testing::JournalScreen;
using Testing::NamedParams;
using ScreenState = BaseScreen::StateType;

class BaseScreenTest : public Stage::Testing::StageTest {
protected:
    Core::Shared<JournalScreen> Make() {
        // The journal is shared by the screens of a test, so making a second screen also discards
        // the entries of the first.
        journal->clear();
        auto made = Core::MakeShared<JournalScreen>("Location", journal);
        return made;
    }
    /// Drives a fresh screen to `state` through the ordinary calls, then forgets the journal.
    Core::Shared<JournalScreen> At(ScreenState state) {
        auto s = Make();
        const auto noop = Core::Callback<void()>::Unowned([] {});
        // The steps below rely on the numeric order of the states: each threshold is the first
        // value that needs the call. WaitingForBeginWork, for example, is 5, so Init, Load and
        // BeginDisplaying run and BeginWork does not.
        const int target = static_cast<int>(state);
        if (target >= 1) {
            // Holding the callback is what leaves the screen in Initializing; for later targets it
            // completes at once and the state moves on to WaitingForLoad.
            s->holdInit = target == 1;
            s->Init(noop);
        }
        if (target >= 3) {
            // The same trick for Loading: with target 3 the load callback stays parked, with 4 or
            // more it completes.
            s->holdLoad = target == 3;
            s->Load(nullptr, noop);
        }
        if (target >= 5) s->BeginDisplaying();
        if (target >= 6) s->BeginWork();
        if (target >= 7) s->EndWork();
        if (target >= 8) s->EndDisplaying();
        // Catches a change in the numbering of the states that would make the thresholds above
        // stop at the wrong place.
        if (target == 2 && s->State() != ScreenState::WaitingForLoad) ADD_FAILURE();
        journal->clear();
        return s;
    }

    JournalScreen::Journal journal = std::make_shared<std::vector<std::string>>();
};

TEST_F(BaseScreenTest, AVisitRunsTheHooksInOrderAndIsWorkingOnlyBetweenBeginAndEndWork) {
    auto s = Make();
    int initDone = 0, loadDone = 0;
    // Held so that Initializing can be observed; without it Init would finish inside the call.
    s->holdInit = true;
    s->Init(Core::Callback<void()>::Unowned([&] { ++initDone; }));
    EXPECT_EQ(s->State(), ScreenState::Initializing);
    s->ReleaseInit();
    EXPECT_EQ(initDone, 1);
    EXPECT_EQ(s->State(), ScreenState::WaitingForLoad);
    s->Load(Core::MakeShared<NamedParams>("npc 3"), Core::Callback<void()>::Unowned([&] { ++loadDone; }));
    EXPECT_EQ(loadDone, 1);
    s->BeginDisplaying();
    s->BeginWork();
    // The hook copies IsWorking() into this field, so it shows the value from inside the hook and
    // not the one after the call.
    EXPECT_FALSE(s->workingDuringHook) << "still false while PerformBeginWork runs";
    EXPECT_TRUE(s->IsWorking());
    s->EndWork();
    EXPECT_FALSE(s->workingDuringHook) << "already false while PerformEndWork runs";
    s->EndDisplaying();
    s->Unload();
    // Unload returns to WaitingForLoad, not to WaitingForInit, which is why a screen can be
    // visited again without a second init.
    EXPECT_EQ(s->State(), ScreenState::WaitingForLoad) << "ready for the next visit";
    EXPECT_EQ(*journal, (std::vector<std::string>{"Location.PerformInit", "Location.PerformLoad(npc 3)",
                                                  "Location.PerformBeginDisplaying", "Location.PerformBeginWork",
                                                  "Location.PerformEndWork", "Location.PerformEndDisplaying",
                                                  "Location.PerformUnload"}));
}

TEST_F(BaseScreenTest, AWrongOrderThrowsTheStateErrorAndChangesNothing) {
    auto s = At(ScreenState::WaitingForBeginDisplaying);
    EXPECT_EQ(Error([&] { s->Load(nullptr, {}); }),
              "invalid state! current is 'WaitingForBeginDisplaying' while 'WaitingForLoad' expected!");
    EXPECT_EQ(s->State(), ScreenState::WaitingForBeginDisplaying);
    // The state check comes before the hook, so a refused call leaves no journal entry.
    EXPECT_TRUE(journal->empty());
    EXPECT_EQ(Error([&] { s->BeginWork(); }),
              "invalid state! current is 'WaitingForBeginDisplaying' while 'WaitingForBeginWork' expected!");
    auto fresh = Make();
    EXPECT_EQ(Error([&] { fresh->BeginDisplaying(); }),
              "invalid state! current is 'WaitingForInit' while 'WaitingForBeginDisplaying' expected!");
}

TEST_F(BaseScreenTest, DisposeUndoesOnlyWhatWasDoneFromEveryState) {
    // One starting state with the hooks that Dispose should run from it, in order.
    struct Case {
        ScreenState from;
        std::vector<std::string> hooks;  // or the error in hooks[0] when `throws`
        bool throws = false;
    };
    const std::string w = "Location.PerformEndWork", d = "Location.PerformEndDisplaying", u = "Location.PerformUnload",
                      x = "Location.PerformDispose";
    // Disposal runs the closing steps still owed, in the usual order. From WaitingForEndWork that
    // is all of w, d, u and x; from WaitingForEndDisplaying work has already ended, so w drops
    // out. WaitingForUnload needs the same as WaitingForBeginDisplaying, since both are loaded but
    // not displayed.
    for (const Case& c : {
             Case{ScreenState::WaitingForInit, {"can not dispose while waiting for init!"}, true},
             Case{ScreenState::Initializing, {"can not dispose while initializing or loading!"}, true},
             Case{ScreenState::Loading, {"can not dispose while initializing or loading!"}, true},
             Case{ScreenState::WaitingForLoad, {x}},
             Case{ScreenState::WaitingForBeginDisplaying, {u, x}},
             Case{ScreenState::WaitingForBeginWork, {d, u, x}},
             Case{ScreenState::WaitingForEndWork, {w, d, u, x}},
             Case{ScreenState::WaitingForEndDisplaying, {d, u, x}},
             Case{ScreenState::WaitingForUnload, {u, x}},
         }) {
        SCOPED_TRACE(Core::EnumName(c.from));
        auto s = At(c.from);
        if (c.throws) {
            EXPECT_EQ(Error([&] { s->Dispose(); }), c.hooks[0]);
            // A refused dispose must not move the state, so the pending init or load can still
            // finish.
            EXPECT_EQ(s->State(), c.from);
            continue;
        }
        s->Dispose();
        EXPECT_EQ(*journal, c.hooks);
        EXPECT_EQ(s->State(), ScreenState::Disposed);
        EXPECT_FALSE(s->IsWorking());
        journal->clear();
        s->Dispose();
        EXPECT_TRUE(journal->empty()) << "a second dispose is harmless";
    }
}

/// A scene-owning screen that notes what its set-up saw.
class SceneScreen : public BaseScreenWithScene {
public:
    SceneScreen() : BaseScreenWithScene("Match3", "Match3") {}
    // Stays empty until the scene is loaded and its component found, so it also tells whether that
    // point was reached.
    Core::Ref<BaseScreenScene> seen;
    Core::Callback<void()> pendingInit2;

protected:
    void OnSceneInitialized(Core::Ref<BaseScreenScene> scene) override { seen = scene; }
    // The callback is parked every time, so init cannot complete until the test runs it.
    void PerformInit2(Core::Callback<void()> onDone) override { pendingInit2 = std::move(onDone); }
    void PerformLoad(Core::Shared<BaseScreenParamsForLoad>, Core::Callback<void()> onDone) override { onDone(); }
    void PerformBeginDisplaying() override {}
    void PerformBeginWork() override {}
    void PerformEndWork() override {}
    void PerformEndDisplaying() override {}
    void PerformUnload() override {}
};

class SceneScreenTest : public BaseScreenTest {
protected:
    void SetUp() override {
        BaseScreenTest::SetUp();
        // The loader is set for the whole class and captures this fixture, so TearDown has to
        // clear it before the fixture goes away.
        ScreenSceneLoader::SetLoader([this](const std::string& name, auto onLoaded) {
            auto scene = Stage::World::Instance().AddScene(name);
            // A node without the component comes first, so the search has to look past it to find
            // "Root".
            Stage::Node::Create("Lights", *scene.Lock());
            auto root = Stage::Node::Create("Root", *scene.Lock());
            if (withComponent) root->AddComponent<BaseScreenScene>();
            // Kept instead of called, so a test can look at the screen while the scene is still
            // loading.
            loaded = std::move(onLoaded);
            pendingScene = scene;
        });
    }
    void TearDown() override {
        ScreenSceneLoader::SetLoader({});
        BaseScreenTest::TearDown();
    }
    bool withComponent = true;
    Core::Callback<void(Core::Ref<Stage::Scene>)> loaded;
    Core::Ref<Stage::Scene> pendingScene;
};

TEST_F(SceneScreenTest, InitLoadsTheSceneFindsItsRootComponentThenRunsTheSecondSetUp) {
    auto s = Core::MakeShared<SceneScreen>();
    bool done = false;
    s->Init(Core::Callback<void()>::Unowned([&] { done = true; }));
    EXPECT_FALSE(s->seen) << "waits for the scene";
    // Delivers the scene, which triggers the component search and then PerformInit2.
    loaded(pendingScene);
    ASSERT_TRUE(s->seen);
    EXPECT_EQ(s->seen->GetNode().Name(), "Root");
    EXPECT_FALSE(done) << "waits for the second set-up";
    std::exchange(s->pendingInit2, {})();
    EXPECT_TRUE(done);
    EXPECT_EQ(s->State(), ScreenState::WaitingForLoad);

    s->Dispose();
    EXPECT_TRUE(pendingScene->IsUnloading()) << "the scene goes with the screen";
}

TEST_F(SceneScreenTest, ASceneWithoutTheRootComponentFailsInitNamingTheScene) {
    withComponent = false;
    auto s = Core::MakeShared<SceneScreen>();
    bool done = false;
    s->Init(Core::Callback<void()>::Unowned([&] { done = true; }));
    loaded(pendingScene);
    // The failure shows up in the fixture's error list and is not thrown out of the loaded
    // callback.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("BaseSceneForScreen component not found in loaded scene 'Match3'"), std::string::npos);
    errors.clear();
    EXPECT_FALSE(done);
    // The init callback did not run, so the screen never advances to WaitingForLoad.
    EXPECT_EQ(s->State(), ScreenState::Initializing);
}

}  // namespace
}  // namespace Quorlin::Game
