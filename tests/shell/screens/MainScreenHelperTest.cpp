/*
 * Takes the main screen's helper through the steps of a visit and checks two effects: a quest
 * handed over in the load parameters is completed, and cutscene events move the location scene.
 * Visit runs load, before-begin and after-begin in that order; OnBeforeEndWork closes the visit
 * and drops the cutscene subscription. The scene sits behind a static port, which the fixture
 * fills with a recording fake before it makes the helper and clears afterwards.
 */
#include <gtest/gtest.h>

#include "library/records/story/QuestLibItem.h"
#include "library/records/story/QuestLibrary.h"
#include "player/controllers/MoneyController.h"
#include "player/controllers/QuestController.h"
#include "shell/screens/MainScreenHelper.h"
#include "support/SessionFixture.h"
#include "ui/screens/MainScreenParamsForLoad.h"

namespace Quorlin::Game {
namespace {

/// The location's state machine, curtain and cutscene events as plain values.
class FakeCutscenes : public IMainScreenCutscenesPort {
public:
    // Set by the tests: the Switch functions below only record their call, so the state does not
    // follow them.
    std::string state = "Idle";
    bool curtain = true, curtainShown = false, subscribed = false;
    std::vector<std::string> calls;
    Core::Callback<void()> started, allDone;

    void Subscribe(Core::Callback<void()> onStarted, Core::Callback<void()> onAllDone) override {
        subscribed = true;
        started = std::move(onStarted);
        allDone = std::move(onAllDone);
    }
    // The stored callbacks stay; the flag alone tells that the helper has let go.
    void Unsubscribe() override { subscribed = false; }
    std::string CurrentStateType() const override { return state; }
    void SwitchToCutsceneState() override { calls.push_back("cutscene"); }
    // The two texts tell the entering flag apart in the recorded calls.
    void SwitchToIdleState(bool entering) override { calls.push_back(entering ? "idle entering" : "idle"); }
    bool CurtainExists() const override { return curtain; }
    bool CurtainIsShown() const override { return curtainShown; }
    void ShowCurtain() override { calls.push_back("curtain"); }
};

class MainScreenHelperTest : public Game::Testing::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartAndFinalize();
        MainScreenHelper::CutscenesPort = cutscenes;
        helper = Core::MakeShared<MainScreenHelper>();
    }
    void TearDown() override {
        MainScreenHelper::CutscenesPort = nullptr;
        SessionTest::TearDown();
    }
    // Null parameters stand for a visit that hands over no quest.
    void Visit(const MainScreenParamsForLoad* params) {
        helper->OnLoad(params);
        helper->OnBeforeBeginWork();
        helper->OnAfterBeginWork();
    }

    Core::Shared<FakeCutscenes> cutscenes = Core::MakeShared<FakeCutscenes>();
    Core::Shared<MainScreenHelper> helper;
};

TEST_F(MainScreenHelperTest, AQuestHandedOverIsCompletedOnceAfterTheScreenBeginsWork) {
    const auto current = player->Quests()->CurrentQuests();
    ASSERT_FALSE(current.empty());
    auto quest = QuestLibrary::Instance()->GetItem(current.front().QuestId);
    ASSERT_TRUE(quest);
    // Added before the balance is read, so the difference measured later is the quest's price
    // alone.
    player->Money()->ChangeRealMoneyData(1, 100000);  // enough to pay for it
    const int before = player->Money()->GetSoftCount();
    std::vector<int> results;
    // The callback is bound to this object, which stays alive through both visits.
    auto owner = Core::MakeShared<Core::Object>();
    MainScreenParamsForLoad params(quest,
                                   Core::Callback<void(int)>(owner.Get(), [&](int id) { results.push_back(id); }));
    Visit(&params);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_GE(results[0], 0) << "the price transaction of the completion";
    EXPECT_EQ(player->Money()->GetSoftCount(), before - quest->GetPrice().GetSoft()) << "the quest was paid for";
    // The first visit is closed before the second opens; the result count staying at 1 shows that
    // the quest was not kept for it.
    helper->OnBeforeEndWork();
    Visit(nullptr);
    EXPECT_EQ(results.size(), 1u) << "a later visit without parameters completes nothing";
}

TEST_F(MainScreenHelperTest, CutscenesMoveTheLocationSceneWhileTheScreenWorks) {
    Visit(nullptr);
    ASSERT_TRUE(cutscenes->subscribed);
    // The fake's state is set by hand before the events that should see it. The third start comes
    // with the curtain already shown and asks for nothing more.
    cutscenes->state = "Idle";
    cutscenes->started();
    cutscenes->state = "Cutscene";
    cutscenes->started();  // already in a cutscene: the curtain comes down instead
    cutscenes->curtainShown = true;
    cutscenes->started();
    cutscenes->allDone();
    cutscenes->state = "Empty";
    cutscenes->allDone();
    cutscenes->state = "Idle";
    cutscenes->allDone();
    // Six events leave four calls: the curtain is asked for once, and both returns to idle are
    // made without the entering flag.
    EXPECT_EQ(cutscenes->calls, (std::vector<std::string>{"cutscene", "curtain", "idle", "idle"}));
    helper->OnBeforeEndWork();
    EXPECT_FALSE(cutscenes->subscribed);
}

}  // namespace
}  // namespace Quorlin::Game
