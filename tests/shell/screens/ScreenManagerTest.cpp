#include <gtest/gtest.h>

#include <functional>

#include "library/records/SkinKinds.h"
#include "library/records/level/LevelLibItem.h"
#include "library/records/level/LevelLibrary.h"
#include "library/rewards/DropItem.h"
#include "net/analytics/GameAnalyticsController.h"
#include "player/controllers/LevelController.h"
#include "player/controllers/LiveController.h"
#include "shell/screens/ScreenFactory.h"
#include "shell/screens/ScreenManager.h"
#include "shell/screens/ScreenManagerPorts.h"
#include "shell/screens/ScreenSwitchAdController.h"
#include "support/RecordingAnalytics.h"
#include "support/SessionFixture.h"
#include "ui/screens/ScreenFakes.h"

namespace Quorlin::Game {
namespace {

using Game::Testing::Error;
using Game::Testing::JournalScreen;
using Game::Testing::NamedParams;
using AdType = ScreenSwitchAdController::SwitchType;
using Game::Testing::RecordingAnalytics;

/// Journal screens for every name, with parameters that tell what they carry.
class TestFactory : public ScreenFactory {
public:
    explicit TestFactory(JournalScreen::Journal journal) : _journal(std::move(journal)) {}
    // Tests set this to say whom the location showed last; zero means no visit.
    int lastNpcId = 0;
    int lastNpcIdInPreview = 0;
    std::vector<std::string> restarts;

    Core::Shared<BaseScreen> CreateScreen(std::string_view name) override {
        return Core::MakeShared<JournalScreen>(std::string(name), _journal);
    }
    Core::Shared<BaseScreenParamsForLoad> LoadingParams(bool restartMode, bool reload) override {
        return Core::MakeShared<NamedParams>(std::string("restart=") + (restartMode ? "1" : "0") +
                                             " reload=" + (reload ? "1" : "0"));
    }
    // The quest and its callback are dropped here, so the text shows just the character and the
    // fromQuest flag.
    Core::Shared<BaseScreenParamsForLoad> LocationParams(int npcId, bool fromQuest, Core::Shared<QuestLibItem>,
                                                         Core::Callback<void(int)>) override {
        return Core::MakeShared<NamedParams>("npc=" + std::to_string(npcId) + (fromQuest ? " quest" : ""));
    }
    // Each optional argument adds its word only when it is set, so an exact match such as "npc=3
    // skin=41" also proves that no quest and no callback were passed.
    Core::Shared<BaseScreenParamsForLoad> DressingParams(int npcId, Core::Shared<QuestLibItem> quest,
                                                         Core::Callback<void(int)> onQuestComplete,
                                                         Core::Shared<WardrobeSkinDropItem> skin) override {
        return Core::MakeShared<NamedParams>("npc=" + std::to_string(npcId) + (quest ? " quest" : "") +
                                             (onQuestComplete ? " onComplete" : "") +
                                             (skin ? " skin=" + std::to_string(skin->id) : ""));
    }
    Core::Shared<BaseScreenParamsForLoad> Match3Params(Core::Shared<LevelLibItem> level, bool debug) override {
        return Core::MakeShared<NamedParams>("level=" + std::to_string(level->order) + (debug ? " debug" : ""));
    }
    // The replay object itself leaves no trace in the text, so a null one will do.
    Core::Shared<BaseScreenParamsForLoad> Match3ReplayParams(Core::Shared<LevelLibItem> level, int page,
                                                             Core::Shared<Engines::Replay>) override {
        return Core::MakeShared<NamedParams>("replay of level=" + std::to_string(level->order) +
                                             " page=" + std::to_string(page));
    }
    // The restart is noted instead of run; false and true together read "keep quiet".
    void RestartLoadingWork(bool reload, bool doNothing) override {
        restarts.push_back(std::string(reload ? "reload" : "keep") + (doNothing ? " quiet" : ""));
    }
    int LastLocationNpcId() override { return lastNpcId; }
    int LastLocationNpcIdInPreview() override { return lastNpcIdInPreview; }

private:
    JournalScreen::Journal _journal;
};

// Notes the windows in the order they open, so an empty list means the level was not turned away.
class LevelWindows : public ILevelStartWindowsPort {
public:
    std::vector<std::string> opened;
    void OpenLivesBuyWindow() override { opened.push_back("lives"); }
    void OpenLastLevelWindow() override { opened.push_back("lastLevel"); }
};

class ScreenManagerTest : public Game::Testing::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // The recorder is installed before the session starts, so that events sent from then on
        // reach it.
        GameAnalyticsController::InitializeServices({analytics});
        StartAndFinalize();
        ScreenManagerPorts::LevelStartWindows = windows;
        factory = Core::MakeShared<TestFactory>(journal);
        manager = Core::MakeShared<ScreenManager>();
        // The factory has to be there before Init and Start, since the manager already stands on
        // the Loading screen when SetUp ends.
        manager->SetScreenFactory(factory);
        ads = ScreenSwitchAdController::Create();
        manager->Init();
        manager->Start();
    }
    void TearDown() override {
        ads->Dispose();
        // The manager is released while its ports and the session still exist; both are taken down
        // after it.
        manager.Reset();
        ScreenManagerPorts::Reset();
        SessionTest::TearDown();
    }
    /// The start path of the game: the loading screen pre-switches the location and leaves.
    void Boot(const char* start = "Location", int npc = 1) {
        // The first call prepares the start screen while Loading stays current; the second makes
        // the change. The journal is then cleared, so a test sees only what follows the start.
        manager->PreSwitchToStartScreen(start, npc, {});
        manager->SwitchOutFromLoadingScreen(start);
        journal->clear();
    }
    std::string Current() { return manager->CurrentScreen() ? manager->CurrentScreen()->Name() : "none"; }
    std::string LastParams() {
        auto screen = Core::RefCast<JournalScreen>(manager->CurrentScreen());
        // Gives "none" for a missing screen as well as for one loaded without parameters.
        return screen && screen->lastParams ? screen->lastParams->ToString() : "none";
    }
    // Counts the ENTER_LOCATION events with the given status, so a test can tell one report from a
    // repeated one.
    std::size_t Entered(std::string_view status) {
        std::size_t count = 0;
        for (const auto& event : analytics->Named("ENTER_LOCATION"))
            if (event.Text("status") == status) ++count;
        return count;
    }

    JournalScreen::Journal journal = std::make_shared<std::vector<std::string>>();
    Core::Shared<RecordingAnalytics> analytics = Core::MakeShared<RecordingAnalytics>(1);
    Core::Shared<LevelWindows> windows = Core::MakeShared<LevelWindows>();
    Core::Shared<TestFactory> factory;
    Core::Shared<ScreenManager> manager;
    Core::Shared<ScreenSwitchAdController> ads;
};

TEST_F(ScreenManagerTest, TheStartLoadsThenLeavesTheLoadingScreenOnceCountedWithoutAnAdvert) {
    EXPECT_EQ(Current(), "Loading");
    EXPECT_EQ(LastParams(), "restart=0 reload=0");
    // The manager made by the fixture is also the one that Instance returns.
    EXPECT_EQ(manager.Get(), ScreenManager::Instance().Get());
    manager->PreSwitchToStartScreen("Location", 2, {});
    EXPECT_EQ(Current(), "Loading");
    // An empty name is refused before anything changes: the right name still works right after it.
    EXPECT_EQ(Error([&] { manager->SwitchOutFromLoadingScreen(""); }), "start screen is unknown!");
    EXPECT_FALSE(manager->SwitchOverlayLoadingMarkEnabled());
    manager->SwitchOutFromLoadingScreen("Location");
    EXPECT_EQ(Current(), "Location");
    EXPECT_EQ(LastParams(), "npc=2");
    EXPECT_EQ(ads->CurrentSwitchType(), AdType::Transition) << "the curtain took the no-advert type";
    EXPECT_TRUE(manager->SwitchOverlayLoadingMarkEnabled()) << "later curtains show the loading mark";
    EXPECT_EQ(Entered("start_screen"), 1u);

    // A soft restart goes back to the loading screen without curtains; the next way out is not
    // counted again.
    manager->DoSoftRestart(true, false);
    EXPECT_EQ(Current(), "Loading");
    EXPECT_EQ(LastParams(), "restart=1 reload=1");
    // The next restart is asked for while Loading is current.
    manager->DisposeAllScreensWithExcept("Loading");
    manager->DoSoftRestart(false, true);
    // One entry stands for two soft restarts: the first, made from the Location, switched screens
    // and did not use this call.
    EXPECT_EQ(factory->restarts, (std::vector<std::string>{"keep quiet"})) << "the loading screen restarts itself";
    Boot();
    // The way out has now been taken twice, yet the start is reported once.
    EXPECT_EQ(Entered("start_screen"), 1u);
}

TEST_F(ScreenManagerTest, ASoftRestartDuringASwitchIsRefusedUnlessToldToDoNothing) {
    Boot();
    auto location = Core::RefCast<JournalScreen>(manager->CurrentScreen());
    // The held load keeps the next switch unfinished until ReleaseLoad. The target is the Location
    // again, so the screen held here is the one that loads.
    location->holdLoad = true;
    manager->SwitchToLocationScreen(1, nullptr, nullptr, nullptr, false);
    EXPECT_EQ(Error([&] { manager->DoSoftRestart(true, false); }), "screen switch not allowed!");
    // The second argument true makes the call return without an error, even in the middle of a
    // switch.
    EXPECT_EQ(Error([&] { manager->DoSoftRestart(true, true); }), "no error");
    location->ReleaseLoad();
    // The held switch still runs to its end, so neither restart call disturbed it.
    EXPECT_EQ(manager->State(), BaseScreenManager::StateType::Standby);
}

TEST_F(ScreenManagerTest, StartingALevelChecksLivesAndTheLevelBeforeTakingALife) {
    struct Case {
        const char* name;
        int lives;
        int order;
        bool debug;
        std::vector<std::string> windows;
        const char* screen;
        int livesAfter;
        bool playing;
    };
    // Only the ordinary start with a life left takes one, 5 to 4, and marks the level as being
    // played. Debug starts skip the lives check and leave the player as he was. Orders 0, 9999 and
    // -1 have no level, so the window opens, the Location stays and all 5 lives are kept.
    for (const Case& c : {
             Case{"a life left", 5, 1, false, {}, "Match3", 4, true},
             Case{"no life: the lives window", 0, 1, false, {"lives"}, "Location", 0, false},
             Case{"no life in debug: starts, the player untouched", 0, 2, true, {}, "Match3", 0, false},
             Case{"debug with lives: untouched", 5, 2, true, {}, "Match3", 5, false},
             Case{"a gap in the list: the last-level window", 5, 0, false, {"lastLevel"}, "Location", 5, false},
             Case{"past the last level: the last-level window", 5, 9999, false, {"lastLevel"}, "Location", 5, false},
             Case{"a negative order", 5, -1, false, {"lastLevel"}, "Location", 5, false},
         }) {
        SCOPED_TRACE(c.name);
        // A new session for each row keeps lives and a level in play from carrying over.
        Quit();
        StartAndFinalize();
        auto lives = player->Lives();
        // The call takes a change, not a total: going from 5 lives to 0 passes -5.
        lives->ChangeLiveDatas(c.lives - lives->Count(), true);
        windows->opened.clear();
        manager->DisposeAllScreensWithExcept("Loading");
        // The manager outlives the session restart and may still be elsewhere, while Boot has to
        // begin from Loading.
        if (Current() != "Loading") manager->SwitchToScreen("Loading", false, nullptr, {});
        Boot();

        manager->TrySwitchToMatch3Screen(c.order, c.debug);
        EXPECT_EQ(windows->opened, c.windows);
        EXPECT_EQ(Current(), c.screen);
        EXPECT_EQ(player->Lives()->Count(), c.livesAfter);
        EXPECT_EQ(player->Levels()->IsPlayingLevel(), c.playing);
        // Rows that were turned away stay on the Location, where no level parameters can be
        // expected.
        if (std::string(c.screen) == "Match3") {
            EXPECT_EQ(LastParams(), "level=" + std::to_string(c.order) + (c.debug ? " debug" : ""));
            EXPECT_EQ(ads->CurrentSwitchType(), AdType::Transition) << "the curtain took the start type";
        }
    }
}

TEST_F(ScreenManagerTest, LeavingALevelGoesBackToTheLastMainScreenWithTheOutcomesAdvert) {
    Boot("Wardrobe", 2);
    // A debug start leaves the player's level state alone, so the way out below reports no failed
    // level.
    manager->TrySwitchToMatch3Screen(1, true);
    ASSERT_EQ(Current(), "Match3");
    EXPECT_EQ(manager->ScreenForLog()->Name(), "Wardrobe") << "reports name the main screen during a level";

    // Restarting from the level asks for the restart advert; the curtain consumes it.
    factory->lastNpcId = 0;
    manager->SwitchOutFromMatch3Screen();
    EXPECT_EQ(Current(), "Wardrobe");
    // Boot asked for character 2, but that does not count as a location visit: with a last
    // character of 0 the current chapter's is taken.
    EXPECT_EQ(LastParams(), "npc=1") << "without a location visit: the current chapter's character";
    EXPECT_EQ(Entered("level_fail"), 0u);

    // This makes the Location the last main screen, so the next level returns there and not to the
    // Wardrobe.
    manager->SwitchToLocationScreen(2, nullptr, nullptr, nullptr, false);
    player->StartLevel();
    // The player now has a lost level behind him. The debug start that follows does not wipe that
    // outcome, and leaving reports level_fail once.
    player->Levels()->FinishLevel(false, nullptr);
    manager->TrySwitchToMatch3Screen(1, true);
    factory->lastNpcId = 2;
    manager->SwitchOutFromMatch3Screen();
    EXPECT_EQ(Current(), "Location");
    EXPECT_EQ(LastParams(), "npc=2");
    EXPECT_EQ(Entered("level_fail"), 1u);
    // The manager is back on the Location, so a second way out is refused.
    EXPECT_EQ(Error([&] { manager->SwitchOutFromMatch3Screen(); }), "current screen is not match3!");
}

TEST_F(ScreenManagerTest, AWonSkinOpensTheDressingRoomOfItsKindWithOnlyTheCharacterAndTheSkin) {
    Boot();
    struct Case {
        DressingType type;
        const char* screen;
    };
    for (const auto& c : {Case{DressingType::Makeup, "Makeup"}, Case{DressingType::Wardrobe, "Wardrobe"}}) {
        // The first pass goes from the Location to Makeup, the second from there straight to the
        // Wardrobe.
        manager->SwitchToDressingScreenForDropSet(c.type, 3, Core::MakeShared<WardrobeSkinDropItem>(41));
        EXPECT_EQ(Current(), c.screen);
        EXPECT_EQ(LastParams(), "npc=3 skin=41") << c.screen;
        EXPECT_EQ(manager->State(), BaseScreenManager::StateType::Standby) << "the switch ran to its end";
    }
    // Makeup was opened with a skin above; an ordinary visit must not show that skin again.
    manager->SwitchToDressingScreen(DressingType::Makeup, 3, nullptr, nullptr, nullptr);
    EXPECT_EQ(LastParams(), "npc=3") << "an ordinary visit carries no skin";
}

TEST_F(ScreenManagerTest, TheAdvertTypeFollowsWhyTheScreenChanges) {
    // Each curtain takes the pending type, so it is read as the old screen ends its work, after
    // the switch has set it and before the curtain closes.
    Boot();
    std::vector<AdType> seen;
    // Hooks the screen that is current now, so it is called anew before each switch. The type is
    // noted when that screen ends its work.
    auto watch = [&] {
        auto screen = Core::RefCast<JournalScreen>(manager->CurrentScreen());
        screen->onEndWork = [&] { seen.push_back(ads->CurrentSwitchType()); };
    };
    watch();
    manager->TrySwitchToMatch3Screen(1, true);  // from a main screen
    watch();
    manager->TrySwitchToMatch3Screen(2, true);  // from the level
    watch();
    manager->SwitchOutFromMatch3Screen();  // after a win
    watch();
    manager->SwitchToLocationScreen();  // anything else
    // One reading for each of the four switches, in order. A type left over from the switch before
    // would show up here as a repeat.
    EXPECT_EQ(seen, (std::vector<AdType>{AdType::Start, AdType::Restart, AdType::Win, AdType::Transition}));
}

TEST_F(ScreenManagerTest, AReplayStartsWithoutLivesOrALevelStartAndKeepsTheAdvertType) {
    // Taking away the full count leaves no lives, which would stop an ordinary start with the
    // lives window.
    player->Lives()->ChangeLiveDatas(-player->Lives()->Count(), true);
    Boot();
    // Set by hand to a type that a level start would replace, so finding it unchanged shows that
    // the replay sets none of its own.
    ads->SetSwitchType(AdType::Win);
    std::vector<AdType> seen;
    Core::RefCast<JournalScreen>(manager->CurrentScreen())->onEndWork = [&] {
        seen.push_back(ads->CurrentSwitchType());
    };
    // Index 2 of the list holds the level of order 2, as the parameter text confirms.
    manager->TrySwitchToMatch3ScreenForReplay(LevelLibrary::Instance()->LevelsByOrder()[2], 1, nullptr);
    EXPECT_EQ(Current(), "Match3");
    EXPECT_EQ(LastParams(), "replay of level=2 page=1");
    EXPECT_EQ(seen, std::vector<AdType>{AdType::Win});
    EXPECT_TRUE(windows->opened.empty());
    EXPECT_FALSE(player->Levels()->IsPlayingLevel());
}

TEST_F(ScreenManagerTest, TheCharacterOfALocationComesFromThePlayerTheChaptersOrTheLibrary) {
    // Location 2 agrees with the player's current character. Location 1 does not, so its answer
    // has to come from another source.
    player->CurrentNpcId = 2;
    EXPECT_EQ(ScreenManager::GetNpcIdForLocation(2), 2);
    EXPECT_EQ(ScreenManager::GetNpcIdForLocation(1), 1);
    // A location that belongs to no character raises an error instead of giving a default; the
    // message is compared word for word.
    EXPECT_EQ(Error([] { ScreenManager::GetNpcIdForLocation(77); }), "Нет NPC, у которого бы стояла локация 77");
}

}  // namespace
}  // namespace Quorlin::Game
