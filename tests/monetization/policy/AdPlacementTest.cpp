#include "device/desktop/StandInDialogs.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/records/prompts/AdvTargetingLibItem.h"
#include "library/rewards/Drops.h"
#include "monetization/policy/PolicyFixture.h"
#include "net/analytics/AnalyticsPorts.h"
#include "net/analytics/AnalyticsService.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/GameServiceLogger.h"
#include "net/analytics/IServiceHandler.h"
#include "net/analytics/records/AdsData.h"
#include "player/controllers/DropController.h"
#include "player/controllers/LiveController.h"
#include "player/save/PlayerData.h"
#include "player/save/level/LevelData.h"
#include "player/save/prompts/AdsData.h"

namespace Quorlin::Game::Testing {
namespace {

using S = EAdStatus;
using P = EAdsPlace;

/// A feature that offers an advert: on Watched it grants the place's reward itself.
class RewardedButton : public Core::Object {
public:
    explicit RewardedButton(Ref<Player> player) : _player(player) {}
    // The status is recorded before the reward is paid, and Started, Skipped and Failed pay
    // nothing. The drops are dereferenced unchecked, so the place must have a reward in the
    // library.
    GameAdsController::ShowAdCallback Callback(P place) {
        return GameAdsController::ShowAdCallback(this, [this, place](ShowAdResult result) {
            statuses.push_back(result.Status);
            if (result.Status == S::Watched) _player->Drop()->ApplyInstantDrop(*GameAdsController::GetDrops(place));
        });
    }
    std::vector<S> statuses;

private:
    Ref<Player> _player;
};

/// Seconds to just past the next midnight UTC: the reset counts whole seconds of the game clock,
/// so it may come up to a second after the clock shows midnight.
std::int32_t SecondsPastMidnight(std::int64_t now) {
    // Works on the UTC day as a plain remainder. At 23:50, 85800 s into the day, it gives 86400 -
    // 85800 + 1 = 601; exactly at midnight it gives 86401, the midnight after, not 1.
    return GameAdsController::SecondsPerDay - static_cast<std::int32_t>(now % GameAdsController::SecondsPerDay) + 1;
}

// Runs one place through its whole day: first show, cooldown edge, second show, daily limit,
// restart, midnight. Before each refusal the other possible reasons are removed, so that the
// refusal can be put down to the rule under test.
TEST_F(PolicyTest, ALivesAdvertGrantsItsLifeKeepsItsCooldownAndItsDailyLimitUntilMidnightAlsoAfterARestart) {
    StartAt(3);
    const auto record = GameAdsController::GetLibItem(P::Lives);
    ASSERT_TRUE(record);
    ASSERT_EQ(record->maxViewCount, 2);
    ASSERT_EQ(record->cooldown, 60);
    ASSERT_TRUE(WaitUntilShowable(P::Lives));

    // The lives are counted after this level was started and aborted, so what that does to them
    // stays out of the comparison with the reward.
    player->StartLevel();
    player->AbortLevel();
    const auto lives = player->Lives()->Count();
    auto button = MakeShared<RewardedButton>(player);
    // One complete show. It ends by waiting for the next advert to load, otherwise a later
    // CanShowAdsNow could be false merely because nothing is loaded.
    auto watch = [&] {
        Device::StandInDialogs::Script(DialogSdk(), "watch");
        Ads()->ShowAd(P::Lives, nullptr, button->Callback(P::Lives));
        Step(1);
        WaitUntilLoaded(P::Lives);  // the next one
    };
    // Taken before the show, since the cooldown is measured from its start and not from the moment
    // watch returns.
    const auto shownAt = Now();
    watch();
    EXPECT_EQ(button->statuses, (std::vector<S>{S::Started, S::Watched}));
    EXPECT_EQ(player->Lives()->Count(), lives + 1) << "the place's drop is one life";
    EXPECT_EQ(Ads()->GetShowsCount(P::Lives), 1);

    // Subtracting Now() takes out the time that watch used: if it took 2 s, this advances 58 s and
    // lands exactly on the 60th second, the last one still blocked.
    Advance(shownAt + 60 - Now());
    EXPECT_FALSE(Ads()->CanShowAdsNow(P::Lives)) << "60 s after the show the cooldown still runs";
    Advance(1);
    EXPECT_TRUE(Ads()->CanShowAdsNow(P::Lives)) << "61 s after it the advert is offered";

    watch();
    EXPECT_EQ(Ads()->GetShowsCount(P::Lives), 2);
    // With the 60 s cooldown over and an advert loaded, the limit of two views is the one reason
    // left to refuse.
    Advance(61);
    EXPECT_FALSE(Ads()->CanShowAdsNow(P::Lives)) << "two a day";

    Restart();
    // The restarted game has to load an advert again; without this wait the refusal below would
    // say nothing about the saved count.
    WaitUntilLoaded(P::Lives);
    EXPECT_EQ(Ads()->GetShowsCount(P::Lives), 2) << "the counts live in the save";
    EXPECT_FALSE(Ads()->CanShowAdsNow(P::Lives));

    const auto toMidnight = SecondsPastMidnight(Now());
    // The clock moves first, then a single frame as long as the jump gives the scheduled reset its
    // time to run.
    Advance(toMidnight);
    Frames(1, static_cast<float>(toMidnight));
    EXPECT_EQ(Ads()->GetShowsCount(P::Lives), 0) << "the midnight reset ran";
    EXPECT_TRUE(WaitUntilShowable(P::Lives));
}

TEST_F(PolicyTest, ADocumentAdoptedWhileAdvertsRunKeepsCountingTheShows) {
    StartAt(3);
    ASSERT_TRUE(WaitUntilShowable(P::Lives));
    // The server's copy was written before this device's adverts started: no place entries.
    auto adopted = player->GetData();
    // The empty AdsData replaces the entries made at the start, so the show below has to be
    // counted in a document that holds no entry for its place.
    adopted->adsData = MakeShared<Save::AdsData>();
    player->SetData(adopted);

    auto log = MakeShared<ShowLog>();
    Device::StandInDialogs::Script(DialogSdk(), "watch");
    Ads()->ShowAd(P::Lives, nullptr, log->Callback());
    Step(1);
    EXPECT_EQ(log->statuses, (std::vector<S>{S::Started, S::Watched}));
    EXPECT_EQ(Ads()->GetShowsCount(P::Lives), 1);
    // The show's time stamp must reach the adopted document too, not just its count.
    EXPECT_FALSE(Ads()->IsCooldownPassed(P::Lives));
}

// One way an advert can end, and what it must leave behind.
struct EndCase {
    const char* choice;
    // The complete sequence in order, so an additional or repeated status fails the case too.
    std::vector<S> statuses;
    // Shows counted for the place afterwards, starting from none.
    std::int32_t count;
    std::int32_t livesGained;
    bool noAdsWindow;
};

class AdvertEndTest : public PolicyTest, public ::testing::WithParamInterface<EndCase> {};

// Plays the same advert to each of its ends and compares payment, count, cooldown and window. The
// cooldown is expected in every case, so a skipped or failed show blocks the place for a while
// although it is not counted.
TEST_P(AdvertEndTest, OnlyAWatchedAdvertPaysAndIsCountedAndOnlyAFailedOneOpensTheNoAdsWindow) {
    const auto& c = GetParam();
    StartAt(3);
    ASSERT_TRUE(WaitUntilShowable(P::Lives));
    int closedAlerts = 0;
    // The event is static and the listener captures a local by reference, so it is registered
    // under the player and removed by that key at the end of the test.
    GameAdsController::OnClosedAlertWindow.Add(player.Get(), [&] { ++closedAlerts; });

    player->StartLevel();
    player->AbortLevel();
    const auto lives = player->Lives()->Count();
    auto button = MakeShared<RewardedButton>(player);
    Device::StandInDialogs::Script(DialogSdk(), c.choice);
    Ads()->ShowAd(P::Lives, nullptr, button->Callback(P::Lives));
    Step(1);
    EXPECT_EQ(button->statuses, c.statuses);
    EXPECT_EQ(player->Lives()->Count() - lives, c.livesGained);
    EXPECT_EQ(Ads()->GetShowsCount(P::Lives), c.count);
    EXPECT_FALSE(Ads()->IsCooldownPassed(P::Lives)) << "the stamp stays, whatever the end";
    // An assertion rather than an expectation, because opened[0] is read next and must exist.
    ASSERT_EQ(noAdsWindow->opened.size(), c.noAdsWindow ? 1u : 0u);
    if (c.noAdsWindow) {
        EXPECT_EQ(noAdsWindow->opened[0], P::Lives);
        EXPECT_EQ(closedAlerts, 0) << "the waiting features go on only when it closes";
        noAdsWindow->Close();
        EXPECT_EQ(closedAlerts, 1);
    }
    GameAdsController::OnClosedAlertWindow.RemoveAll(player.Get());
}

// A failed show reports no Started, while a skipped one does. In numbers, "skip" leaves count 0
// and 0 lives gained, "watch" leaves 1 and 1.
INSTANTIATE_TEST_SUITE_P(Ends, AdvertEndTest,
                         ::testing::Values(EndCase{"watch", {S::Started, S::Watched}, 1, 1, false},
                                           EndCase{"skip", {S::Started, S::Skipped}, 0, 0, false},
                                           EndCase{"fail", {S::Failed}, 0, 0, true}));

// A show answered without a network, under one of the developer's modes.
struct AnswerCase {
    const char* name;
    AdsSwitcherStateType mode;
    // None of the cases expects Started, because no advert begins to play.
    std::vector<S> statuses;
    std::int32_t count;  ///< from 1 before the show
    bool noAdsWindow;
};

class AnsweredShowTest : public PolicyTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AnsweredShowTest, AShowThatNoNetworkPlaysStillEndsOnceAndGivesItsCountBack) {
    const auto& c = GetParam();
    // Has to be set before the start, as adverts are requested from then on and one already loaded
    // would be played.
    main->Network().defaultLoad = Device::AdLoadOutcome::NoFill;
    StartAt(3);
    Step(3);
    ASSERT_FALSE(Ads()->IsAdLoaded(P::Lives));
    // Starting from 1 tells the errors apart: a count not given back would end at 2, one given
    // back twice at 0.
    Ads()->AddShowCount(P::Lives, 1);
    Ads()->SwitcherState = c.mode;

    auto log = MakeShared<ShowLog>();
    Ads()->ShowAd(P::Lives, nullptr, log->Callback());
    EXPECT_TRUE(log->statuses.empty()) << "the answer comes in a later frame, as a network's does";
    Step(1);
    EXPECT_EQ(log->statuses, c.statuses);
    EXPECT_EQ(Ads()->GetShowsCount(P::Lives), c.count);
    EXPECT_EQ(noAdsWindow->opened.size(), c.noAdsWindow ? 1u : 0u);
}

// AlwaysSuccess counts like a real view, 1 + 1 = 2, while SkipAds and a missing advert return to
// 1. Of the two that do not pay, just the missing advert opens the window.
INSTANTIATE_TEST_SUITE_P(
    Answers, AnsweredShowTest,
    ::testing::Values(AnswerCase{"NotLoaded", AdsSwitcherStateType::None, {S::Failed}, 1, true},
                      AnswerCase{"SkipAds", AdsSwitcherStateType::SkipAds, {S::Skipped}, 1, false},
                      AnswerCase{"AlwaysSuccess", AdsSwitcherStateType::AlwaysSuccess, {S::Watched}, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The inputs of one CanShowAdsNow decision and its expected answer.
struct NowCase {
    const char* name;
    AdsSwitcherStateType mode;
    bool loaded;
    std::int32_t maxViewCount;
    std::int32_t shownToday;
    bool allowed;
};

class ShowNowTest : public PolicyTest, public ::testing::WithParamInterface<NowCase> {};

TEST_P(ShowNowTest, TheDevelopersModesTheDailyLimitAndALoadedAdvertDecideAShowNow) {
    const auto& c = GetParam();
    if (!c.loaded) main->Network().defaultLoad = Device::AdLoadOutcome::NoFill;
    StartAt(3);
    if (c.loaded) {
        ASSERT_TRUE(WaitUntilLoaded(P::Lives));
    }
    // Gives a refused load time to be answered, so that the check below describes a settled state
    // in both kinds of case.
    Step(3);
    ASSERT_EQ(Ads()->IsAdLoaded(P::Lives), c.loaded);
    // The limit is changed on the library record itself and the count is raised without a show. No
    // cooldown starts that way, which is why the case with 1 of 2 views is still allowed.
    GameAdsController::GetLibItem(P::Lives)->maxViewCount = c.maxViewCount;
    Ads()->AddShowCount(P::Lives, c.shownToday);
    Ads()->SwitcherState = c.mode;
    EXPECT_EQ(Ads()->CanShowAdsNow(P::Lives), c.allowed);
}

// The limit blocks as soon as the count reaches it: 1 of 2 passes, 2 of 2 does not, and a limit of
// 0 means no shows rather than unlimited ones. SkipAds passes with nothing loaded, but
// AlwaysSuccess still obeys the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShowNowTest,
    ::testing::Values(NowCase{"Loaded", AdsSwitcherStateType::None, true, 2, 1, true},
                      NowCase{"NoAdsMode", AdsSwitcherStateType::NoAds, true, 2, 0, false},
                      NowCase{"NoShowsADay", AdsSwitcherStateType::None, true, 0, 0, false},
                      NowCase{"DailyLimit", AdsSwitcherStateType::None, true, 2, 2, false},
                      NowCase{"NotLoaded", AdsSwitcherStateType::None, false, 2, 0, false},
                      NowCase{"SkipAdsNeedsNoAdvert", AdsSwitcherStateType::SkipAds, false, 2, 1, true},
                      NowCase{"AlwaysSuccessKeepsTheLimit", AdsSwitcherStateType::AlwaysSuccess, false, 2, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PolicyTest, ASecondShowWhileTheFirstPlaysFailsOnceAndTheFirstStillEnds) {
    StartAt(3);
    ASSERT_TRUE(WaitUntilShowable(P::Lives));
    auto first = MakeShared<ShowLog>();
    auto second = MakeShared<ShowLog>();
    Device::StandInDialogs::Script(DialogSdk(), "watch");
    Ads()->ShowAd(P::Lives, nullptr, first->Callback());
    // No frame runs between the two calls, so the first advert is still open when the second is
    // asked for. One script is enough, since the second opens no dialog.
    Ads()->ShowAd(P::Lives, nullptr, second->Callback());
    Step(1);
    EXPECT_EQ(first->statuses, (std::vector<S>{S::Started, S::Watched}));
    EXPECT_EQ(second->statuses, (std::vector<S>{S::Failed}));
    EXPECT_EQ(Ads()->GetShowsCount(P::Lives), 1) << "the refused show gave its count back";
}

/// Hears the advert records the game logs.
class AdvertRecords : public AnalyticsService {
public:
    struct Heard {
        std::string place, status;
        std::int32_t lives = 0;
        // True for a revenue report, recognised by the ad network it names; the records of a
        // show's result leave that field empty.
        bool paid = false;
    };
    bool IsInitialized() const override { return true; }
    std::int32_t BroadcastChannel() const override { return 1; }
    void Initialize() override {}
    // The handler keeps a reference to heard, so this service has to outlive the logger it hands
    // out.
    std::unique_ptr<IServiceLogger> ServiceLogger() override {
        auto logger = std::make_unique<GameServiceLogger>();
        logger->RegisterHandlers(*this, std::make_unique<IgnoringServiceHandler>(), std::make_unique<Handler>(heard));
        return logger;
    }
    std::vector<Heard> heard;

private:
    class Handler : public IServiceHandler {
    public:
        explicit Handler(std::vector<Heard>& heard) : _heard(heard) {}
        void Handle(const EventData& record) override {
            // This is the analytics record, not the save's class of the same name. The cast gives
            // null for other kinds of record, which are then passed over.
            const auto* ads = dynamic_cast<const Game::AdsData*>(&record);
            if (ads && record.Name() == "ADS")
                _heard.push_back({ads->place, ads->status, ads->life_by_ads, !ads->ad_network.empty()});
        }

    private:
        std::vector<Heard>& _heard;
    };
};

TEST_F(PolicyTest, EveryResultAndTheRevenueAreLoggedUnderTheCallersPlaceWithTheReward) {
    auto records = MakeShared<AdvertRecords>();
    // Registered before the start, so that the service is already listening when the adverts begin
    // to work.
    GameAnalyticsController::InitializeServices({records});
    StartAt(3);
    ASSERT_TRUE(WaitUntilShowable(P::Lives));
    // A local copy whose address goes to ShowAd, so it has to stay alive until the frames below
    // have delivered the results.
    const auto reward = *GameAdsController::GetDrops(P::Lives);
    auto log = MakeShared<ShowLog>();
    Device::StandInDialogs::Script(DialogSdk(), "watch");
    Ads()->ShowAd(P::Lives, &reward, log->Callback(), "lives_window");
    Step(1);
    // The services are static state, so they are taken down here; the shared pointer keeps what
    // was heard for the checks.
    GameAnalyticsController::Reset();

    std::vector<std::string> results, paid;
    // Results and revenue are checked alike for place and reward, then split, because the position
    // of the revenue report among the results is not fixed here.
    for (const auto& heard : records->heard) {
        EXPECT_EQ(heard.place, "lives_window");
        EXPECT_EQ(heard.lives, 1) << "the reward shown to the player";
        (heard.paid ? paid : results).push_back(heard.status);
    }
    EXPECT_EQ(results, (std::vector<std::string>{"started", "watched"}));
    EXPECT_EQ(paid.size(), 1u) << "one revenue report";
}

// The start, two more set-ups and two clock shifts each have a chance to schedule a reset.
// Leftover ones would show at the first midnight as a count above 1.
TEST_F(PolicyTest, SetUpsAndClockShiftsKeepOneMidnightReset) {
    StartAt(3);
    Finalize();  // a soft restart sets the same controller up again
    Finalize();
    // A shift of zero leaves the clock where it is but still goes through the handling of a clock
    // change.
    player->AddTimeHack(0);
    player->AddTimeHack(0);
    int resets = 0;
    GameAdsController::OnShowCountsReset.Add(player.Get(), [&] { ++resets; });

    const auto toMidnight = SecondsPastMidnight(Now());
    Advance(toMidnight);
    Frames(1, static_cast<float>(toMidnight));
    EXPECT_EQ(resets, 1);
    Advance(GameAdsController::SecondsPerDay);
    Frames(1, static_cast<float>(GameAdsController::SecondsPerDay));
    EXPECT_EQ(resets, 2) << "each reset schedules the next";

    // A disposed controller that something still holds resets nothing more.
    Ads()->Dispose();
    // Subscribes again so that a reset would be heard whether or not Dispose dropped the first
    // listener. The count of 1 set next is a second witness, as a reset would clear it.
    GameAdsController::OnShowCountsReset.Add(player.Get(), [&] { ++resets; });
    Ads()->AddShowCount(P::Lives, 1);
    Advance(GameAdsController::SecondsPerDay);
    Frames(1, static_cast<float>(GameAdsController::SecondsPerDay));
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(Ads()->GetShowsCount(P::Lives), 1);
    GameAdsController::OnShowCountsReset.RemoveAll(player.Get());
}

// Two moments in Unix seconds and whether a start at the second must reset. The calendar date
// decides, not the time between them: 5400 s across a month end resets, 85200 s within one day
// does not.
struct DayCase {
    const char* name;
    std::int64_t lastInit;
    std::int64_t now;
    bool reset;
};

class DailyCheckTest : public PolicyTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DailyCheckTest, AStartOnALaterCalendarDayResetsTheCounts) {
    const auto& c = GetParam();
    SetNow(c.now);
    // Start and Finalize are called separately here, because the save must be filled before the
    // set-up that checks the day.
    Start();
    auto data = player->GetData();
    data->levels->currentLevelOrder = 3;
    auto info = MakeShared<Save::AdsInfo>();
    info->place = P::Lives;
    info->showCount = 2;
    // One entry alone, so the set-up also has to add those of the other places while it keeps or
    // clears this one.
    data->adsData->ads = {info};
    data->adsData->lastDayTimestamp = static_cast<std::int32_t>(c.lastInit);
    data->adsData->failLivesShowCount = 4;
    Finalize();
    EXPECT_EQ(Ads()->GetShowsCount(P::Lives), c.reset ? 0 : 2);
    EXPECT_EQ(data->adsData->failLivesShowCount, c.reset ? 0 : 4);
    // The stamp follows the clock in all cases, even when it was set back and nothing is reset.
    EXPECT_EQ(data->adsData->lastDayTimestamp, c.now);
    EXPECT_EQ(data->adsData->ads.size(), Core::EnumTable<EAdsPlace>::Names().Entries().size()) << "one entry per place";
}

// 2026-01-31 23:00, 2026-02-01 00:30, 2026-03-10 00:10 and 23:50, all UTC.
INSTANTIATE_TEST_SUITE_P(Days, DailyCheckTest,
                         ::testing::Values(DayCase{"AcrossAMonthEnd", 1769900400, 1769905800, true},
                                           DayCase{"SameDay", 1773101400, 1773186600, false},
                                           DayCase{"ClockSetBack", 1773186600, 1773101400, false},
                                           DayCase{"FirstStart", 0, 1773144000, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// What a player at a given level gets: adverts or none, the network, the id of the Lives record
// and the targeting of the hard-level boosts.
struct LevelCase {
    std::uint32_t level;
    bool enabled;
    EAdMediator mediator;
    std::int32_t livesRecord;
    bool hardLevelBoostAdverts;
};

class AudienceTest : public PolicyTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(AudienceTest, TheLevelDecidesAdvertsTheNetworkAndThePlaceRecords) {
    const auto& c = GetParam();
    StartAt(c.level);
    EXPECT_EQ(GameAdsController::AdsEnabled(), c.enabled);
    EXPECT_EQ(Ads()->CanShowAdsEver(P::Lives), c.enabled);
    EXPECT_EQ(GameAdsController::CurrentMediator(), c.mediator);
    // Analytics holds its own copy of the mediator, which has to agree with the controller's.
    EXPECT_EQ(AnalyticsPorts::CurrentMediator, c.mediator);
    EXPECT_EQ(player->GetData()->adsData->ads.empty(), !c.enabled) << "no entries without adverts";
    EXPECT_EQ(GameAdsController::GetLibItem(P::Lives)->id, c.livesRecord) << "the higher order wins";
    EXPECT_EQ(player->CheckTargeting(ControlLibrary::Instance()->Client()->skipBoostsForHard), c.hardLevelBoostAdverts);
    if (c.enabled) {
        EXPECT_TRUE(WaitUntilShowable(P::Lives));
    }
}

// Level 1 has no adverts, no mediator and falls back to record 1. Levels 3 and 5 share record 1000
// but use different networks, and the boost targeting matches at 5 alone.
INSTANTIATE_TEST_SUITE_P(Levels, AudienceTest,
                         ::testing::Values(LevelCase{1, false, EAdMediator::Unknown, 1, false},
                                           LevelCase{3, true, EAdMediator::AdMob, 1000, false},
                                           LevelCase{5, true, EAdMediator::YandexMobile, 1000, true}));

TEST(AdFormatTest, EachPlaceValueHasItsFormatAndTheValuesWithoutAPlaceHaveNone) {
    // Plain numbers instead of enum names, so that values without a place, such as -1, 7 or 37,
    // can be tried as well.
    const std::vector<std::pair<int, EAdType>> cases = {
        {-1, EAdType::None},     {0, EAdType::None},  {1, EAdType::Rewarded},      {6, EAdType::Banner},
        {7, EAdType::None},      {12, EAdType::None}, {17, EAdType::Interstitial}, {21, EAdType::Interstitial},
        {22, EAdType::Rewarded}, {26, EAdType::None}, {28, EAdType::Banner},       {35, EAdType::Rewarded},
        {36, EAdType::Banner},   {37, EAdType::None},
    };
    for (const auto& [value, format] : cases)
        EXPECT_EQ(GameAdsController::GetAdTypeByPlace(static_cast<P>(value)), format) << value;
}

}  // namespace
}  // namespace Quorlin::Game::Testing
