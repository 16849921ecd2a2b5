#include <gtest/gtest.h>

#include <string>

#include "library/records/TutorialStepLibItem.h"
#include "player/Player.h"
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
    Core::Shared<BaseScreen> CreateScreen(std::string_view name) override {
        if (name == "Location")
            return Core::MakeShared<MainJournalScreen>(std::string(name), _journal, MainScreenType::Location);
        return Core::MakeShared<Testing::JournalScreen>(std::string(name), _journal);
    }
    int LastLocationNpcId() override { return 1; }

private:
    Testing::JournalScreen::Journal _journal;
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
    void TearDown() override {
        manager->DisposeAllScreensWithExcept("Loading");
        ads->Dispose();
        manager.Reset();
        SessionTest::TearDown();
    }
    void EnterLocation() {
        manager->PreSwitchToStartScreen("Location", 1, {});
        manager->SwitchOutFromLoadingScreen("Location");
        Frames(5);
    }
    static Core::Shared<TutorialTriggerController> Make(TutorialTrigger type, const std::string& params) {
        TutorialStepLibItem::Trigger trigger;
        trigger.typeId = static_cast<int>(type);
        trigger.params = params;
        return TutorialTriggerControllerFactory::Create(trigger);
    }
    static bool Allowed(TutorialTrigger type, const std::string& params) {
        return Make(type, params)->TestActivationAllowed();
    }

    Testing::JournalScreen::Journal journal = std::make_shared<std::vector<std::string>>();
    Core::Shared<ScreenManager> manager;
    Core::Shared<ScreenSwitchAdController> ads;
};

TEST_F(TutorialTriggerActivationTest, QuestStatusTriggersTestTheirScreenStepAndQuestsInTurn) {
    using T = TutorialTrigger;
    EXPECT_FALSE(Allowed(T::MainSceneEnteredWithCurrentQuestCompletable, "1")) << "still on the loading screen";
    EnterLocation();
    struct Case {
        T type;
        const char* params;
        bool allowed;
    };
    const Case cases[] = {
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
    for (const auto& c : cases)
        EXPECT_EQ(Allowed(c.type, c.params), c.allowed) << static_cast<int>(c.type) << " \"" << c.params << "\"";

    player->Tutorial()->CloseStep(35);
    EXPECT_FALSE(Allowed(T::HomeSceneEnteredWithCurrentQuestAndAnotherStepOpen, "1;35")) << "the step is closed";
}

TEST_F(TutorialTriggerActivationTest, TheLocationTriggerAnswersOnceAtTheFirstMainScreen) {
    auto controller = Make(TutorialTrigger::MainSceneEnteredWithCurrentLocationIsNotMatchingCurrentQuests, "");
    EXPECT_FALSE(controller->TestActivationAllowed()) << "no main screen yet: no answer spent";
    EnterLocation();
    player->CurrentNpcId = 2;  // the chapter's character is 1, who lives elsewhere
    EXPECT_TRUE(controller->TestActivationAllowed());
    EXPECT_FALSE(controller->TestActivationAllowed()) << "answered for this loading run";
    auto fresh = Make(TutorialTrigger::MainSceneEnteredWithCurrentLocationIsNotMatchingCurrentQuests, "");
    player->CurrentNpcId = 1;
    EXPECT_FALSE(fresh->TestActivationAllowed()) << "same place";
    player->CurrentNpcId = 999;
    auto unknown = Make(TutorialTrigger::MainSceneEnteredWithCurrentLocationIsNotMatchingCurrentQuests, "");
    EXPECT_FALSE(unknown->TestActivationAllowed()) << "a character the library does not know";
}

}  // namespace
}  // namespace Quorlin::Game
