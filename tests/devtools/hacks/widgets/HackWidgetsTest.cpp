/*
 * Drives the developer widgets as a user would: a test opens one from its template, types into its
 * fields, presses a button, then reads the player's data and how the widget closed. The counting
 * node tells two ways of closing apart, a tap on its button and a direct dismissal, and neither
 * removes the widget. A test can therefore press the same widget again, and must destroy it or
 * zero the tap count itself when the next case needs a fresh start. Tests that need player data
 * start the session first, and those that change shared state such as the level library or the
 * random source do so before opening the widget.
 */
#include <gtest/gtest.h>

#include "base/Log.h"
#include "base/Random.h"
#include "base/crypto/Crypto.h"
#include "devtools/hacks/widgets/AppStatsWidget.h"
#include "devtools/hacks/widgets/ClearDataWidget.h"
#include "devtools/hacks/widgets/HackWidgetsFixture.h"
#include "devtools/hacks/widgets/LevelWidget.h"
#include "devtools/hacks/widgets/clock/TimeHackWidget.h"
#include "devtools/hacks/widgets/clock/TimeMachineWidget.h"
#include "devtools/hacks/widgets/counts/BoostWidget.h"
#include "devtools/hacks/widgets/counts/CurrencyWidget.h"
#include "devtools/hacks/widgets/counts/LivesWidget.h"
#include "devtools/hacks/widgets/events/BattlePassActionWidget.h"
#include "devtools/hacks/widgets/events/NextDayWidget.h"
#include "devtools/hacks/widgets/events/ResetDailyBonusWidget.h"
#include "devtools/hacks/widgets/events/ResetMysteryCaseEventWidget.h"
#include "devtools/hacks/widgets/story/QuestInfoWidget.h"
#include "events/battlepass/BattlePass.h"
#include "events/timed/MysteryCaseEventController.h"
#include "library/core/LibrariesData.h"
#include "library/records/level/LevelLibItem.h"
#include "library/records/level/LevelLibrary.h"
#include "library/rewards/Drops.h"
#include "location/story/QuestsCutscenesController.h"
#include "net/assets/platform/DeviceBundlePlatform.h"
#include "net/server/PingController.h"
#include "player/controllers/BoostsController.h"
#include "player/controllers/DailyBonusController.h"
#include "player/controllers/LevelController.h"
#include "player/controllers/LiveController.h"
#include "player/controllers/MoneyController.h"
#include "player/save/PlayerData.h"
#include "player/save/events/EventItem.h"
#include "shell/screens/ScreenFactory.h"
#include "shell/screens/ScreenManager.h"
#include "shell/screens/ScreenManagerPorts.h"
#include "shell/screens/ScreenSwitchAdController.h"
#include "stage/assets/BundleCache.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Time.h"
#include "ui/screens/ScreenFakes.h"

namespace Quorlin::Game::HUDDebug::Testing {

STAGE_REGISTER(CountingHackNode);

namespace {

constexpr int kCoins = CurrencyWidget::COINS_CURRENCY;
constexpr int kKeys = CurrencyWidget::KEYS_CURRENCY;

class CurrencyWidgetTest : public HackWidgetsTest {
protected:
    // Both balances begin at 1000. The controller takes a change and not a target, so the
    // difference is passed: a balance of 250 would get 750. The session must be started before the
    // money controller is fetched.
    void SetUp() override {
        HackWidgetsTest::SetUp();
        StartAndFinalize();
        money = player->Money();
        money->ChangeMoneyDatas(kCoins, 1000 - money->GetCurrencyCount(kCoins));
        money->ChangeMoneyDatas(kKeys, 1000 - money->GetCurrencyCount(kKeys));
    }
    Core::Ref<MoneyController> money;
};

// Coins are applied before keys, and the widget closes only when both were accepted. A bad coins
// field therefore leaves both balances alone, while a bad keys field leaves the coins already
// changed.
TEST_F(CurrencyWidgetTest, AddsOrTakesCoinsThenKeysAndStopsAtTheFirstBadField) {
    struct Case {
        const char *coins, *keys, *button;
        int coinsAfter, keysAfter;
        bool closed;
    };
    // With 1000 of each, the first row gives 1000 + 100 and 1000 + 5. In the last row 1000 +
    // 2147483647 does not fit 32 bits, so the coins are refused and the valid 5 keys are not
    // reached.
    const Case cases[] = {
        {"100", "5", "apply", 1100, 1005, true},
        {"100", "5", "subtract", 900, 995, true},
        {"100", "", "apply", 1100, 1000, false},  // the coins stay changed, the widget open
        {"", "5", "apply", 1000, 1000, false},
        {"2147483647", "5", "apply", 1000, 1000, false},  // the sum would overflow: refused
    };
    for (const auto& c : cases) {
        // The player lives through the whole loop, so the balances and the tap count are put back
        // before each case. Otherwise the second row would start from 1100 coins and a leftover
        // tap would read as closed.
        money->ChangeMoneyDatas(kCoins, 1000 - money->GetCurrencyCount(kCoins));
        money->ChangeMoneyDatas(kKeys, 1000 - money->GetCurrencyCount(kKeys));
        node->tapped = 0;
        auto widget = Open<CurrencyWidget>("CurrencyWidget");
        Type(widget, "body/coins", c.coins);
        Type(widget, "body/keys", c.keys);
        Press(widget, std::string("body/") + c.button);
        EXPECT_EQ(money->GetCurrencyCount(kCoins), c.coinsAfter) << c.coins << " " << c.button;
        // The second, separately kept count must follow the real one at once, after a refusal as
        // well as after a change.
        EXPECT_EQ(money->GetFakeCurrencyCount(kCoins), c.coinsAfter) << c.coins << " " << c.button;
        EXPECT_EQ(money->GetCurrencyCount(kKeys), c.keysAfter) << c.keys << " " << c.button;
        EXPECT_EQ(Closed(), c.closed) << c.coins << " " << c.keys << " " << c.button;
        widget->GetNode().Destroy();
    }
}

// If the sign of the failed subtract lingered, the later apply would give 900 coins and 995 keys
// instead of 1100 and 1005.
TEST_F(CurrencyWidgetTest, EachTapChoosesItsSignSoApplyAddsAfterAFailedSubtract) {
    auto widget = Open<CurrencyWidget>("CurrencyWidget");
    Type(widget, "body/keys", "5");
    Press(widget, "body/subtract");  // the coins field is empty: nothing changes, still open
    EXPECT_FALSE(Closed());
    Type(widget, "body/coins", "100");
    Press(widget, "body/apply");
    EXPECT_EQ(money->GetCurrencyCount(kCoins), 1100);
    EXPECT_EQ(money->GetCurrencyCount(kKeys), 1005);
    EXPECT_TRUE(Closed());
}

TEST_F(HackWidgetsTest, LivesChangeBothWaysAndRefuseAnOverflow) {
    StartAndFinalize();
    auto lives = player->Lives();
    const int before = lives->Count();
    auto widget = Open<LivesWidget>("LivesWidget");
    Type(widget, "body/lives", "2147483647");
    Press(widget, "body/apply");
    EXPECT_EQ(lives->Count(), before);
    EXPECT_FALSE(Closed());
    // A new player has full lives, which is also the most the count takes.
    Type(widget, "body/lives", "2");
    // Subtract goes first because lives added at the full count could not show. The field still
    // holds 2 for the apply that follows, which brings the count back to where it began.
    Press(widget, "body/subtract");
    EXPECT_EQ(lives->Count(), before - 2);
    EXPECT_EQ(lives->FakeCount(), before - 2);
    Press(widget, "body/apply");
    EXPECT_EQ(lives->Count(), before);
    // Two accepted presses were counted; the refused one added no tap.
    EXPECT_EQ(node->tapped, 2);
}

TEST_F(HackWidgetsTest, BoostsChangeByTheirOwnFieldShowTheCountAndStayOpen) {
    StartAndFinalize();
    auto boosts = player->Boosts();
    // Brings boost 1 to exactly 5 whatever the new player has, and does so before the widget
    // opens, since the label is read straight after.
    boosts->ChangeBoostData(1, 5 - boosts->GetBoostCount(1), false);
    const int second = boosts->GetBoostCount(2);
    auto widget = Open<BoostWidget>("BoostWidget");
    EXPECT_EQ(TextOf(widget, "body/clearCount"), "Count: 5");
    Type(widget, "body/clearField", "-2");
    // A value waiting in the other boost's field must not be used by this apply: boost 1 goes from
    // 5 to 3 by its own -2, and boost 2 keeps its count.
    Type(widget, "body/reverseField", "4");
    Press(widget, "body/clearApply");
    EXPECT_EQ(boosts->GetBoostCount(1), 3);
    EXPECT_EQ(boosts->GetBoostCount(2), second);
    EXPECT_EQ(TextOf(widget, "body/clearCount"), "Count: 3");
    EXPECT_FALSE(Closed());
}

// The offset is kept in seconds and shown in minutes: 1 hour and 30 minutes are 3600 + 1800 = 5400
// seconds, shown as 90m. Hours are applied before minutes, and the first unreadable or overflowing
// field stops the rest.
TEST_F(HackWidgetsTest, TimeHackMovesTheClockOffsetAndANewWidgetShowsIt) {
    StartAndFinalize();
    auto widget = Open<TimeHackWidget>("TimeHackWidget");
    EXPECT_EQ(TextOf(widget, "body/value"), "TimeHack = 0m");
    Type(widget, "body/hours", "1");
    Type(widget, "body/minutes", "30");
    Press(widget, "body/apply");
    EXPECT_EQ(player->GetData()->timeHack, 5400);
    EXPECT_TRUE(Closed());
    widget->GetNode().Destroy();

    auto again = Open<TimeHackWidget>("TimeHackWidget");
    EXPECT_EQ(TextOf(again, "body/value"), "TimeHack = 90m");
    Type(again, "body/hours", "600000");  // in seconds past 32 bits: refused
    // A valid minute beside the refused hours shows that the minutes are not tried once the hours
    // fail: the offset stays 5400 and not 5340.
    Type(again, "body/minutes", "1");
    Press(again, "body/subtract");
    EXPECT_EQ(player->GetData()->timeHack, 5400);
    Type(again, "body/hours", "2");
    Type(again, "body/minutes", "");
    Press(again, "body/subtract");  // the hours go, the empty minutes stop it
    EXPECT_EQ(player->GetData()->timeHack, 5400 - 7200);
    // Part minutes are cut toward zero: -90 seconds are -1.5 minutes and show as -1m, not -2m.
    EXPECT_EQ(TimeHackWidget::FormatOffset(-90), "TimeHack = -1m");
}

TEST_F(HackWidgetsTest, TimeScaleTakesAWholeNumberRefusesANegativeOneAndResets) {
    auto widget = Open<TimeMachineWidget>("TimeMachineWidget");
    Type(widget, "body/scale", "-2");
    Press(widget, "body/apply");
    EXPECT_FLOAT_EQ(Stage::Time::Scale(), 1.f);
    EXPECT_FALSE(Closed());
    Type(widget, "body/scale", "5");
    Press(widget, "body/apply");
    EXPECT_FLOAT_EQ(Stage::Time::Scale(), 5.f);
    // Besides being checked, the reset puts the global time scale back to 1, so the 5 does not
    // outlast this test.
    Press(widget, "body/reset");
    EXPECT_FLOAT_EQ(Stage::Time::Scale(), 1.f);
    // The apply of 5 and the reset each closed the widget; the refused -2 did not.
    EXPECT_EQ(node->tapped, 2);
}

TEST_F(HackWidgetsTest, PassEventAndDailyWidgetsCloseWithoutEffectWhenTheirRecordIsMissing) {
    // The document is loaded, but the controllers of the passes, events and daily bonus are not built.
    Start();
    // The whole document is compared as JSON before and after, so a stray write to any saved field
    // by one of these widgets fails the test.
    const auto before = player->GetData()->ToJson();
    for (const char* name :
         {"BattlePassRegularActivateWidget", "BattlePassRegularResetWidget", "BattlePassShortActivateWidget",
          "BattlePassShortResetWidget", "ResetMysteryCaseEventWidget", "NextDayWidget", "ResetDailyBonusWidget"}) {
        node->tapped = 0;
        auto instance = Stage::Templates::Instantiate(std::string("devtools/") + name, canvas);
        ASSERT_TRUE(instance) << name;
        // Looked up by the shared base type, which lets one loop drive widgets of different
        // classes.
        auto widget = instance->GetComponent<ActionWidget>();
        ASSERT_TRUE(widget) << name;
        widget->Open(node);
        Press(widget, "body/apply");
        EXPECT_TRUE(Closed()) << name;
        instance->Destroy();
    }
    EXPECT_EQ(player->GetData()->ToJson(), before);
}

TEST_F(HackWidgetsTest, PassWidgetsActOnTheirOwnPassOnly) {
    StartAndFinalize();
    SystemData system;
    system.time = 1'780'000'000'000;  // inside the sample passes' season
    // The time has to arrive before the frames run, because the passes start only once their
    // controller acts on a time within the season.
    PingController::Instance()->OnSystemGet(system);
    Frames(61, 0.016f);  // the passes' controller acts and starts both passes
    auto regular = player->RegularBattlePass();
    auto shortPass = player->ShortBattlePass();
    ASSERT_TRUE(regular && shortPass && regular->Data() && shortPass->Data());
    ASSERT_FALSE(regular->IsPurchased() || shortPass->IsPurchased());
    const auto shortState = shortPass->Data()->State;
    // A regular pass that was already complete would make the reset below prove nothing.
    ASSERT_NE(regular->Data()->State, BattlePassState::Complete);

    auto activate = Open<ActionWidget>("BattlePassShortActivateWidget");
    Press(activate, "body/apply");
    EXPECT_TRUE(shortPass->IsPurchased());
    EXPECT_FALSE(regular->IsPurchased());
    EXPECT_TRUE(Closed());
    activate->GetNode().Destroy();

    node->tapped = 0;
    auto reset = Open<ActionWidget>("BattlePassRegularResetWidget");
    Press(reset, "body/apply");
    EXPECT_EQ(regular->Data()->State, BattlePassState::Complete);
    // The state was noted before the short pass was activated, so this covers both presses:
    // neither the purchase nor the reset of the other pass moved it.
    EXPECT_EQ(shortPass->Data()->State, shortState);
    EXPECT_TRUE(Closed());
    PingController::Instance()->Dispose();
}

TEST_F(HackWidgetsTest, MysteryCaseResetShowsTheEmptyBoxHintAgain) {
    StartAndFinalize();
    auto event = player->MysteryCaseEvent();
    ASSERT_TRUE(event);
    ASSERT_TRUE(event->DerivedSaveItem());
    // Set by hand first, so that the false read after the press can only come from the reset.
    event->DerivedSaveItem()->showedBillsOnceBefore = true;
    auto widget = Open<ActionWidget>("ResetMysteryCaseEventWidget");
    Press(widget, "body/apply");
    EXPECT_FALSE(event->DerivedSaveItem()->showedBillsOnceBefore);
    EXPECT_TRUE(Closed());
}

TEST_F(HackWidgetsTest, DailyBonusResetStartsTheCycleAgain) {
    StartAndFinalize();
    auto daily = player->DailyBonus();
    // Picking up day 0 moves the index to 1, which gives the reset something to undo. The callback
    // does nothing.
    player->PickupDailyBonus(Drops(), 0, 0, Core::Callback<void()>::Unowned([] {}), false);
    ASSERT_EQ(daily->CurrentDayIndex(), 1);
    auto widget = Open<ActionWidget>("ResetDailyBonusWidget");
    Press(widget, "body/apply");
    EXPECT_EQ(daily->CurrentDayIndex(), 0);
    EXPECT_EQ(daily->CurrentLibItem(), 0);
    EXPECT_TRUE(Closed());
}

// The number typed here is an order in the level list, while the start field of the same widget
// takes a record's id.
TEST_F(HackWidgetsTest, SetLevelTakesAnOrderOfTheLevelListOnly) {
    StartAndFinalize();
    const auto start = player->Levels()->CurrentLevelOrder();
    auto widget = Open<LevelWidget>("LevelWidget");
    // A negative number, one past the list and an empty field are each refused with the widget
    // left open, so the tap count needs no reset between them.
    for (const char* refused : {"-1", "99999", ""}) {
        Type(widget, "body/setLevel", refused);
        Press(widget, "body/setApply");
        EXPECT_EQ(player->Levels()->CurrentLevelOrder(), start) << refused;
        EXPECT_FALSE(Closed()) << refused;
    }
    Type(widget, "body/setLevel", "3");
    Press(widget, "body/setApply");
    EXPECT_EQ(player->Levels()->CurrentLevelOrder(), 3);
    EXPECT_TRUE(Closed());
}

/// Journal screens for every name; a level start notes the record it was given.
class LevelStartFactory : public ScreenFactory {
public:
    Core::Shared<BaseScreen> CreateScreen(std::string_view name) override {
        return Core::MakeShared<Game::Testing::JournalScreen>(std::string(name), _journal);
    }
    // Notes the id of the record, not its order, so the test can tell which record was really
    // started; the suffix shows that the debug flag came through.
    Core::Shared<BaseScreenParamsForLoad> Match3Params(Core::Shared<LevelLibItem> level, bool debug) override {
        started.push_back(std::to_string(level->id) + (debug ? " debug" : ""));
        return Core::MakeShared<Game::Testing::NamedParams>("level");
    }
    std::vector<std::string> started;

private:
    Game::Testing::JournalScreen::Journal _journal = std::make_shared<std::vector<std::string>>();
};

// Stands in for the windows that can interrupt a level start and only counts the requests to open
// them.
class LastLevelWindow : public ILevelStartWindowsPort {
public:
    void OpenLivesBuyWindow() override { ++lives; }
    void OpenLastLevelWindow() override { ++lastLevel; }
    int lives = 0;
    int lastLevel = 0;
};

TEST_F(HackWidgetsTest, StartLevelPlaysTheRecordWithTheTypedIdWithoutLives) {
    StartAndFinalize();
    // Ids that differ from the orders: a level start given an id as an order would play another
    // record, or none.
    std::string error;
    // Id 2 is the telling case: read as an order it would start record 20, whose order is 2. Id 20
    // read as an order would find nothing, as the orders are 1, 2 and 5.
    auto levels = LibrariesData::FromJson(
        R"({"locale":{},"control":{},"level":[{"id":1,"order":1,"files":["a"]},{"id":20,"order":2,"files":["b"]},
            {"id":2,"order":5,"files":["c"]}]})",
        &error);
    ASSERT_TRUE(levels) << error;
    // Replaces the session's levels, so it has to follow the session start and precede the first
    // widget.
    LevelLibrary::Instance()->Load(*levels);
    auto windows = Core::MakeShared<LastLevelWindow>();
    ScreenManagerPorts::LevelStartWindows = windows;
    auto factory = Core::MakeShared<LevelStartFactory>();
    auto manager = Core::MakeShared<ScreenManager>();
    manager->SetScreenFactory(factory);
    auto ads = ScreenSwitchAdController::Create();
    manager->Init();
    manager->Start();
    manager->PreSwitchToStartScreen("Location", 1, {});
    manager->SwitchOutFromLoadingScreen("Location");
    Frames(5);
    // Takes away every life, so a start that asked for one would fail or open a window.
    player->Lives()->ChangeLiveDatas(-player->Lives()->Count(), false);

    struct Case {
        const char* typed;
        const char* started;  // empty: nothing starts and the widget stays open
    };
    for (const auto& c : {Case{"99", ""}, Case{"20", "20 debug"}, Case{"2", "2 debug"}}) {
        factory->started.clear();
        node->tapped = 0;
        auto widget = Open<LevelWidget>("LevelWidget");
        Type(widget, "body/startLevel", c.typed);
        Press(widget, "body/startApply");
        // The whole list is compared, so a press that started the level twice would fail too.
        EXPECT_EQ(factory->started, c.started[0] ? std::vector<std::string>{c.started} : std::vector<std::string>{})
            << c.typed;
        EXPECT_EQ(Closed(), c.started[0] != 0) << c.typed;
        widget->GetNode().Destroy();
        // Leaves the level only if one began, then lets frames pass so the next case starts from
        // the location again.
        if (c.started[0]) manager->SwitchOutFromMatch3Screen();
        Frames(5);
    }
    // Both counts only grow from zero, so a zero sum means neither window was asked for.
    EXPECT_EQ(windows->lastLevel + windows->lives, 0);
    EXPECT_EQ(player->Lives()->Count(), 0) << "no life is needed or taken";
    ads->Dispose();
    manager.Reset();
    // The ports are static, so the counting windows would otherwise stay installed for later
    // tests.
    ScreenManagerPorts::Reset();
}

TEST_F(HackWidgetsTest, StartLevelTakesTheOrderOfTheRecordWithTheTypedId) {
    StartAndFinalize();
    // The shipped levels' ids equal their orders; one record moved in the sequence tells them apart.
    auto level = LevelLibrary::Instance()->GetItem(3);
    ASSERT_TRUE(level);
    // Changes the library's own record, so the lookup by id 3 must now return 12; returning the id
    // itself would give 3. An id without a record gives no order at all.
    level->order = 12;
    EXPECT_EQ(LevelWidget::OrderOfLevelId(3), 12);
    EXPECT_EQ(LevelWidget::OrderOfLevelId(99999), std::nullopt);
}

TEST_F(HackWidgetsTest, QuestInfoShowsTheCurrentQuestsAndTheHeldCutscenesLive) {
    StartAndFinalize();
    auto widget = Open<QuestInfoWidget>("QuestInfoWidget");
    widget->Draw();
    EXPECT_EQ(TextOf(widget, "body/label"), "");  // no cutscene hub: the label keeps its text
    auto cutscenes = QuestsCutscenesController::Create();
    // The same widget is drawn again and now finds the hub, so it looks it up at each draw and not
    // once on opening. Each quest id is followed by a comma and a space, which leaves one after
    // the last id as well.
    widget->Draw();
    EXPECT_EQ(TextOf(widget, "body/label"), "Quests ids: 1, \nCutscenes: ");
    cutscenes->Dispose();
    Press(widget, "body/close");
    EXPECT_TRUE(Closed());
}

// Zero and empty are kept apart: -3 is raised to 0 and passed on as a count of 0, while an empty
// field stays empty and passes no count.
TEST_F(HackWidgetsTest, GoldenShellFieldShowsZeroForANegativeCountAndPassesNoneWhenEmpty) {
    auto widget = Open<LevelWidget>("LevelWidget");
    auto field = Part(widget, "body/finish/gold")->GetComponent<Stage::InputField>();
    EXPECT_EQ(widget->GetWinGoldCount(), std::nullopt);
    field->SetText("-3");
    widget->OnWinGoldInputFieldEndEdit(field->GetText());
    EXPECT_EQ(field->GetText(), "0");
    EXPECT_EQ(widget->GetWinGoldCount(), 0);
    field->SetText("");
    widget->OnWinGoldInputFieldEndEdit("");
    EXPECT_EQ(field->GetText(), "");
    // Outside a level the finish panel keeps its template's state and its buttons only close.
    EXPECT_FALSE(Part(widget, "body/finish")->ActiveSelf());
    widget->OnClick_FailBtn({});
    widget->OnClick_WinPageBtn({});
    // These buttons dismiss the widget directly, so they raise this count and not the taps.
    EXPECT_EQ(node->dismissed, 2);
}

TEST_F(HackWidgetsTest, ClearDataDeletesTheSaveAndNoPendingSaveWritesItBack) {
    Quorlin::Testing::TempFolder cacheFolder;
    Stage::BundleCache cache(cacheFolder.Path());
    const std::string bytes = "bundle";
    ASSERT_EQ(cache.Store("kit", 3, Core::Crypto::Crc32(bytes), bytes, 0), "");
    // The platform holds a plain pointer to the cache. Declared after it, the override is
    // destroyed first and never outlives what it points to.
    BundlePlatform::Override platform(Core::MakeShared<DeviceBundlePlatform>(&cache));
    StartAndFinalize();
    // Gets a first save written, so that its absence after the press is the widget's doing.
    Flush();
    ASSERT_TRUE(StoredData());
    player->Money()->ChangeMoneyDatas(kCoins, 7);  // a change waiting for the next periodic write
    ASSERT_TRUE(player->NeedFlushSave());

    auto widget = Open<ClearDataWidget>("ClearDataWidget");
    Press(widget, "body/apply");
    EXPECT_TRUE(Closed());
    EXPECT_FALSE(StoredData());
    EXPECT_TRUE(cache.Versions("kit").empty());
    // Tries both ways a save is written, the periodic one and the forced one. The pending 7 coins
    // would bring the deleted save back if either still worked.
    Flush();
    player->ForcedSave();
    EXPECT_FALSE(StoredData());
}

TEST_F(HackWidgetsTest, ClearDataAsksInOtherWordsOnceInAHundred) {
    struct Case {
        std::uint64_t bits;  // the random source's draw: 0 reads as 0.0, all ones as nearly 1
        const char* title;
        const char* apply;
    };
    // A draw of 0.0 falls within the first hundredth and picks the other words; a draw of nearly 1
    // falls outside it and gives the usual ones.
    const Case cases[] = {{0, ClearDataWidget::OTHER_TITLE, ClearDataWidget::OTHER_APPLY},
                          {~std::uint64_t{0}, "Clear data?", "Clear"}};
    for (const auto& c : cases) {
        // The source must be fixed before the widget opens, as the words are read right
        // afterwards. The bits are copied into the function, so it does not depend on the loop
        // variable.
        Core::Random::SetSource([bits = c.bits] { return bits; });
        auto widget = Open<ClearDataWidget>("ClearDataWidget");
        EXPECT_EQ(TextOf(widget, "title"), c.title);
        EXPECT_EQ(TextOf(widget, "body/apply"), c.apply);
        widget->GetNode().Destroy();
    }
    // Removes the fixed source, which would otherwise feed the same draw to whatever runs next.
    Core::Random::SetSource({});
}

// No session is started here, so the widget has to cope without a player. Its close button
// dismisses it directly, unlike that of the quest widget, which goes through the node's tap.
TEST_F(HackWidgetsTest, AppStatsShowsADashForTheUserBeforeThePlayerExists) {
    auto widget = Open<AppStatsWidget>("AppStatsWidget");
    EXPECT_EQ(TextOf(widget, "body/user"), "-");
    Press(widget, "body/close");
    EXPECT_EQ(node->dismissed, 1);
}

}  // namespace
}  // namespace Quorlin::Game::HUDDebug::Testing
