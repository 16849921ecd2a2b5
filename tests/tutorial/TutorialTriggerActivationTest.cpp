/*
 * Asks tutorial triggers whether they may start a record, with a session, screen manager and
 * player behind them. The fixture starts a session, gives the manager a factory of fake screens
 * and stays on the loading screen until a test calls Enter. Tests then set quest, step or
 * character state on the player and put parameter strings to newly made trigger controllers. The
 * answers depend on that shared state, so the order of setup and question matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "library/records/story/QuestLibrary.h"
#include "library/records/tutorial/TutorialStepLibItem.h"
#include "player/Player.h"
#include "player/controllers/QuestController.h"
#include "player/controllers/TutorialController.h"
#include "shell/screens/ScreenFactory.h"
#include "shell/screens/ScreenManager.h"
#include "shell/screens/ScreenSwitchAdController.h"
#include "support/SessionFixture.h"
#include "tutorial/triggers/TutorialTriggerControllers.h"
#include "ui/screens/IMainScreen.h"
#include "ui/screens/ScreenFakes.h"

namespace Quorlin::Game {
namespace {

/// A journal screen that is the main screen of its kind.
class MainJournalScreen : public Testing::JournalScreen, public IMainScreen {
public:
    MainJournalScreen(std::string name, Journal journal, MainScreenType type)
        : JournalScreen(std::move(name), std::move(journal)), _type(type) {}
    MainScreenType GetMainScreenType() const override { return _type; }

private:
    MainScreenType _type;
};

/// The location as a main screen; every other screen a plain journal screen.
class MainScreens : public ScreenFactory {
public:
    explicit MainScreens(Testing::JournalScreen::Journal journal) : _journal(std::move(journal)) {}
    // Location, Wardrobe and Makeup come back as main screens with their own type, which is what
    // the scene-bound triggers tell apart. Another name gives a plain journal screen, which is not
    // a main screen.
    Core::Shared<BaseScreen> CreateScreen(std::string_view name) override {
        if (name == "Location")
            return Core::MakeShared<MainJournalScreen>(std::string(name), _journal, MainScreenType::Location);
        if (name == "Wardrobe")
            return Core::MakeShared<MainJournalScreen>(std::string(name), _journal, MainScreenType::Wardrobe);
        if (name == "Makeup")
            return Core::MakeShared<MainJournalScreen>(std::string(name), _journal, MainScreenType::Makeup);
        return Core::MakeShared<Testing::JournalScreen>(std::string(name), _journal);
    }
    int LastLocationNpcId() override { return 1; }

private:
    Testing::JournalScreen::Journal _journal;
};

/// One trigger's parameter string and whether it may start its record now.
struct QuestCase {
    TutorialTrigger type;
    const char* params;
    bool allowed;
};

/// A new player (quest 1 current, 500 coins) on the location screen, or still on the loading one.
class TutorialTriggerActivationTest : public Testing::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartAndFinalize();
        manager = Core::MakeShared<ScreenManager>();
        manager->SetScreenFactory(Core::MakeShared<MainScreens>(journal));
        ads = ScreenSwitchAdController::Create();
        manager->Init();
        manager->Start();
    }
    // Screens go first, then the ad controller, then the manager, all before the session they were
    // built on is torn down.
    void TearDown() override {
        manager->DisposeAllScreensWithExcept("Loading");
        ads->Dispose();
        manager.Reset();
        SessionTest::TearDown();
    }
    void EnterLocation() { Enter("Location"); }
    // The start screen is prepared before the loading screen is left, and the five frames let the
    // switch run on before a trigger is asked.
    void Enter(const char* screen) {
        manager->PreSwitchToStartScreen(screen, 1, {});
        manager->SwitchOutFromLoadingScreen(screen);
        Frames(5);
    }
    /// Quest 1 complete and quest 2 current, as the quest jump leaves them.
    void CompleteFirstQuest() {
        // The list is filled from quest 2's record, which leaves quest 1 complete, and quest 2 is
        // then made current. A failing assert returns from this helper only, not from the calling
        // test, though the failure is still recorded.
        player->Quests()->FillCompletedQuestList(QuestLibrary::Instance()->GetItem(2));
        player->Quests()->SetQuest(2);
        ASSERT_TRUE(player->Quests()->IsQuestComplete(1));
        ASSERT_TRUE(IsCurrent(2));
    }
    bool IsCurrent(int questId) const {
        for (const auto& pair : player->Quests()->CurrentQuests())
            if (pair.QuestId == questId) return true;
        return false;
    }
    static Core::Shared<TutorialTriggerController> Make(TutorialTrigger type, const std::string& params) {
        TutorialStepLibItem::Trigger trigger;
        trigger.typeId = static_cast<int>(type);
        trigger.params = params;
        return TutorialTriggerControllerFactory::Create(trigger);
    }
    // A new controller per question keeps a one-time answer given in one case from affecting the
    // next.
    static bool Allowed(TutorialTrigger type, const std::string& params) {
        return Make(type, params)->TestActivationAllowed();
    }
    template <std::size_t N>
    static void ExpectAllowed(const QuestCase (&cases)[N]) {
        for (const auto& c : cases)
            EXPECT_EQ(Allowed(c.type, c.params), c.allowed) << static_cast<int>(c.type) << " \"" << c.params << "\"";
    }

    Testing::JournalScreen::Journal journal = std::make_shared<std::vector<std::string>>();
    Core::Shared<ScreenManager> manager;
    Core::Shared<ScreenSwitchAdController> ads;
};

TEST_F(TutorialTriggerActivationTest, QuestStatusTriggersTestTheirScreenStepAndQuestsInTurn) {
    using T = TutorialTrigger;
    EXPECT_FALSE(Allowed(T::MainSceneEnteredWithCurrentQuestCompletable, "1")) << "still on the loading screen";
    EnterLocation();
    // The first number is a quest id, the second a quest or step id, depending on the type. With
    // quest 1 current and step 35 open, "1;35" passes on the home screen. "0;35" passes there too
    // because 0 drops the quest test, yet it fails for NotHomeScene because the screen test
    // remains.
    const QuestCase cases[] = {
        {T::MainSceneEnteredWithCurrentQuestCompletable, "1", true},
        {T::MainSceneEnteredWithCurrentQuestCompletable, "2", false},  // not current
        {T::MainSceneEnteredWithCurrentQuestCompletable, "0", true},   // 0 switches the tests off
        {T::MainSceneEnteredWithCurrentQuestNotCompletable, "1", false},
        {T::MainSceneEnteredWithCurrentQuestCompletableAndAnotherQuestCompleted, "1;2", false},
        {T::MainSceneEnteredWithCompletedQuest, "1", false},
        {T::HomeSceneEnteredWithCurrentQuestAndAnotherStepOpen, "1;35", true},
        {T::HomeSceneEnteredWithCurrentQuestAndAnotherStepOpen, "0;35", true},
        {T::NotHomeSceneEnteredWithCurrentQuestAndAnotherStepOpen, "0;35", false},  // not a dressing room
        {T::WardrobeSceneEnteredWithCurrentQuestAndAnotherStepOpen, "1;35", false},
        {T::NotWardrobeSceneEnteredWithCurrentQuestAndAnotherStepOpen, "1;35", true},
    };
    ExpectAllowed(cases);

    player->Tutorial()->CloseStep(35);
    EXPECT_FALSE(Allowed(T::HomeSceneEnteredWithCurrentQuestAndAnotherStepOpen, "1;35")) << "the step is closed";
}

TEST_F(TutorialTriggerActivationTest, CompletedAndUnknownQuestsAreReadFromTheirOwnPositions) {
    using T = TutorialTrigger;
    CompleteFirstQuest();
    EnterLocation();
    // Quest 1 is now complete and quest 2 current, so "2;1" passes and the swapped "1;2" fails on
    // both halves. "2;3" fails on its second half, since quest 3 is not complete. The id 9999 is
    // refused by the completable trigger and by its opposite, so the second is not a plain
    // negation of the first.
    const QuestCase cases[] = {
        {T::MainSceneEnteredWithCurrentQuestCompletableAndAnotherQuestCompleted, "2;1", true},
        {T::MainSceneEnteredWithCurrentQuestCompletableAndAnotherQuestCompleted, "1;2", false},
        {T::MainSceneEnteredWithCurrentQuestCompletableAndAnotherQuestCompleted, "2;3", false},
        {T::MainSceneEnteredWithCompletedQuest, "1", true},
        {T::MainSceneEnteredWithCompletedQuest, "2", false},
        {T::WardrobeSceneEnteredWithCompletedQuestAndAnotherStepOpen, "1;35", false},  // not the wardrobe
        {T::MainSceneEnteredWithCurrentQuestCompletable, "9999", false},               // no such quest
        {T::MainSceneEnteredWithCurrentQuestNotCompletable, "9999", false},
    };
    ExpectAllowed(cases);
}

TEST_F(TutorialTriggerActivationTest, TheDressingRoomsCompletedQuestTriggersWantTheirOwnRoom) {
    using T = TutorialTrigger;
    CompleteFirstQuest();
    Enter("Makeup");
    // On the makeup screen NotHomeScene can pass, and it still wants its quest to be current: 2
    // is, while 1 is already complete.
    const QuestCase cases[] = {
        {T::MakeupSceneEnteredWithCompletedQuestAndAnotherStepOpen, "1;35", true},
        {T::MakeupSceneEnteredWithCompletedQuestAndAnotherStepOpen, "2;35", false},
        {T::WardrobeSceneEnteredWithCompletedQuestAndAnotherStepOpen, "1;35", false},
        {T::NotHomeSceneEnteredWithCurrentQuestAndAnotherStepOpen, "2;35", true},
        {T::NotHomeSceneEnteredWithCurrentQuestAndAnotherStepOpen, "1;35", false},
    };
    ExpectAllowed(cases);
    player->Tutorial()->CloseStep(35);
    EXPECT_FALSE(Allowed(T::MakeupSceneEnteredWithCompletedQuestAndAnotherStepOpen, "1;35")) << "the step is closed";
}

TEST_F(TutorialTriggerActivationTest, TheWardrobesCompletedQuestTriggerWantsTheWardrobe) {
    using T = TutorialTrigger;
    CompleteFirstQuest();
    Enter("Wardrobe");
    EXPECT_TRUE(Allowed(T::WardrobeSceneEnteredWithCompletedQuestAndAnotherStepOpen, "1;35"));
    EXPECT_FALSE(Allowed(T::WardrobeSceneEnteredWithCompletedQuestAndAnotherStepOpen, "2;35"));
    EXPECT_FALSE(Allowed(T::MakeupSceneEnteredWithCompletedQuestAndAnotherStepOpen, "1;35"));
}

TEST_F(TutorialTriggerActivationTest, TheLocationTriggerAnswersOnceAtTheFirstMainScreen) {
    auto controller = Make(TutorialTrigger::MainSceneEnteredWithCurrentLocationIsNotMatchingCurrentQuests, "");
    EXPECT_FALSE(controller->TestActivationAllowed()) << "no main screen yet: no answer spent";
    EnterLocation();
    player->CurrentNpcId = 2;  // the chapter's character is 1, who lives elsewhere
    // The two calls differ in nothing but their order: the first spends the controller's one
    // answer. The earlier refusal, before a main screen was reached, did not spend it.
    EXPECT_TRUE(controller->TestActivationAllowed());
    EXPECT_FALSE(controller->TestActivationAllowed()) << "answered for this loading run";
    auto fresh = Make(TutorialTrigger::MainSceneEnteredWithCurrentLocationIsNotMatchingCurrentQuests, "");
    // fresh was made while the id was still 2 but answers by the id in force when it is asked, so
    // 1 gives a refusal. The next check takes another new controller, so that a spent answer
    // cannot be the reason for its refusal.
    player->CurrentNpcId = 1;
    EXPECT_FALSE(fresh->TestActivationAllowed()) << "same place";
    player->CurrentNpcId = 999;
    auto unknown = Make(TutorialTrigger::MainSceneEnteredWithCurrentLocationIsNotMatchingCurrentQuests, "");
    EXPECT_FALSE(unknown->TestActivationAllowed()) << "a character the library does not know";
}

}  // namespace
}  // namespace Quorlin::Game
