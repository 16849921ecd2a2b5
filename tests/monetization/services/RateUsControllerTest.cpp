/*
 * Follows a rate-us prompt from a won level to the saved answer and the reward. OpenRateUsWindow
 * chooses a record for the current level if CanShowRateWindow agrees, and the choice waits in
 * WindowToOpen until OnRateUsWindowOpened takes it. OnCancelClick and OnRateClick then write the
 * time into the player's document, from which the next decision is made. A reward runs on its own
 * path: ApplyReward saves the debt and GiveReward settles it through a port that the HUD supplies.
 */
#include "ServicesFixture.h"
#include "device/desktop/DesktopDevice.h"
#include "library/LibraryPorts.h"
#include "library/core/ControlLibrary.h"
#include "library/core/DefaultLibraryPorts.h"
#include "library/records/RecordPorts.h"
#include "library/records/prompts/RateUsWindowLibItem.h"
#include "library/rewards/Drops.h"
#include "monetization/rateus/RateUsController.h"
#include "monetization/rateus/RateUsPorts.h"
#include "player/Player.h"
#include "player/controllers/LevelController.h"
#include "player/controllers/RecordPlayerPort.h"
#include "player/save/PlayerData.h"
#include "player/save/prompts/RateUsData.h"

namespace Quorlin::Game::Testing {
namespace {

constexpr std::int32_t kRateUsDay = 86400;

/// The library asks the player whether a record's targeting passes, as the app wires it.
class RateUsTargetingPorts : public DefaultLibraryPorts {
public:
    bool CheckTargeting(const std::vector<Shared<ResponseTargeting>>& targeting) const override {
        auto player = Player::Instance();
        // Without a player there is nobody to test the conditions against, so only a record
        // without targeting passes.
        return player ? player->CheckTargeting(targeting) : targeting.empty();
    }
};

/// The sample's rules: no revote, a day between prompts, three sessions, two native reviews.
class RateUsControllerTest : public ServicesTest {
protected:
    // The ports are in place before the session starts, so start-up already sees them. The session
    // is put online because the rules refuse every prompt offline.
    void SetUp() override {
        ServicesTest::SetUp();
        RecordPorts::SetPlayer(MakeShared<RecordPlayerPort>());
        LibraryPorts::Set(MakeShared<RateUsTargetingPorts>());
        Online(true);
        StartAndFinalize();
        rateUs = player->RateUs();
        ASSERT_TRUE(rateUs);
    }
    void TearDownServices() override {
        RateUsPorts::Reset();
        RecordPorts::SetPlayer({});
        LibraryPorts::Reset();
        // The desktop device is shared by the whole program and the restart test changes its
        // version, so the value is put back for the tests that follow.
        Device::DesktopDevice::Get().versionName = "1.0.0";
    }

    /// The level before `order` is won, as the level-win overlay records it before asking.
    void WinLevelBefore(std::uint32_t order) {
        // For order 5 the player is set to level 4 and wins it, which makes 5 current. The order
        // is unsigned and must be at least 1, or the subtraction wraps.
        player->SetLevel(order - 1);
        player->Levels()->FinishLevel(true, nullptr);
        ASSERT_EQ(player->Levels()->CurrentLevelOrder(), order);
    }
    // Looked up through the player at each call, because a sync can replace the document. A
    // reference kept across SetData would still point into the old one.
    Save::RateUsData& Data() { return *player->GetData()->rateUsData; }
    // Gives write access to the loaded library's own rules, so a change affects the controller's
    // next decision directly.
    ControlClient::RateUsControls& Rules() { return ControlLibrary::Instance()->Client()->rateUs; }
    // The cast fits: the latest time used here is 1,800,000,000 + 1000 * 86,400 = 1,886,400,000,
    // below the 32-bit limit of 2,147,483,647.
    std::int32_t Now() const { return static_cast<std::int32_t>(Stage::Time::UtcMilliseconds() / 1000); }

    Ref<RateUsController> rateUs;
};

TEST_F(RateUsControllerTest, AWonLevelPreparesTheLowestOrderWindowOfItsLevelOnlyWhenTheRulesAllow) {
    WinLevelBefore(6);  // no record asks for level 6
    rateUs->OpenRateUsWindow("winLevel");
    EXPECT_TRUE(rateUs->WindowToOpen().empty());

    // Level 5 has a record, so here the missing connection alone keeps the window from being
    // prepared.
    Online(false);
    WinLevelBefore(5);
    rateUs->OpenRateUsWindow("winLevel");
    EXPECT_TRUE(rateUs->WindowToOpen().empty());

    Online(true);
    rateUs->OpenRateUsWindow("completeQuest");  // only level wins prepare a window
    EXPECT_TRUE(rateUs->WindowToOpen().empty());
    rateUs->OpenRateUsWindow("winLevel");
    // Two records ask for level 5; the one of order 1 wins over the one of order 2.
    EXPECT_EQ(rateUs->WindowToOpen(), "thumbsUp");
    ASSERT_TRUE(rateUs->SuitableItem());
    EXPECT_EQ(rateUs->SuitableItem()->id, 3000);
    EXPECT_EQ(rateUs->GetLogEventData().TriggerType, "winLevel");
    EXPECT_EQ(rateUs->GetLogEventData().TriggerValue, "5");
    EXPECT_EQ(rateUs->GetLogEventData().SkinId, 0);

    // The opener takes it: idle again, the record stays known to a window that loads late.
    rateUs->OnRateUsWindowOpened();
    // Taking the window clears WindowToOpen and SuitableItem but not LastSuitableItem, which the
    // close event below still needs for its window id and type.
    EXPECT_TRUE(rateUs->WindowToOpen().empty());
    EXPECT_FALSE(rateUs->SuitableItem());
    ASSERT_TRUE(rateUs->LastSuitableItem());
    EXPECT_EQ(rateUs->LastSuitableItem()->id, 3000);

    // Closing the window logs it and starts the interval: the next win prepares nothing.
    rateUs->OnCancelClick();
    auto closes = gameChannel->Named("RATE_US_WINDOW_META");
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].Text("action"), "close");
    EXPECT_EQ(closes[0].Int("window_id"), 3000);
    EXPECT_EQ(closes[0].Text("window_type"), "thumbsUp");
    EXPECT_EQ(closes[0].Text("trigger_value"), "5");
    // This stamp starts the interval. The win of level 15 straight after it has a matching record
    // and is still refused.
    EXPECT_EQ(Data().lastShowStamp, Now());
    WinLevelBefore(15);
    rateUs->OpenRateUsWindow("winLevel");
    EXPECT_TRUE(rateUs->WindowToOpen().empty());

    // A day and a second later, and four sessions on, the reward window of level 15 comes.
    SetClock(kRateUsDay + 1);
    // The session count must grow by more than three, so 3 would not be enough. The level is still
    // 15, and asking again needs no new win.
    player->GetData()->sessionId += 4;
    rateUs->OpenRateUsWindow("winLevel");
    EXPECT_EQ(rateUs->WindowToOpen(), "starsAndDrops");
    EXPECT_EQ(rateUs->GetLogEventData().SkinId, 1003);
}

TEST_F(RateUsControllerTest, EverySampleRecordPreparesItsWindowAfterItsLevel) {
    struct Case {
        std::uint32_t order;
        std::string windowType;  // empty: nothing prepared
        std::int32_t id;
    };
    const Case cases[] = {
        {4, "stars", 1},      {5, "thumbsUp", 3000},       {6, "", 0},
        {10, "native", 3002}, {15, "starsAndDrops", 3003}, {20, "giftBefore", 3004},
    };
    for (const auto& c : cases) {
        WinLevelBefore(c.order);
        rateUs->OpenRateUsWindow("winLevel");
        EXPECT_EQ(rateUs->WindowToOpen(), c.windowType) << "level order " << c.order;
        // The check on the item avoids following an empty reference; a window that was not
        // prepared has already failed the comparison above.
        if (!c.windowType.empty() && rateUs->SuitableItem()) {
            EXPECT_EQ(rateUs->SuitableItem()->id, c.id);
        }
        // Clears the prepared window without stamping a show. If opening started the interval, the
        // later levels in this list would be refused, as the clock stands still.
        rateUs->OnRateUsWindowOpened();
    }
}

TEST_F(RateUsControllerTest, APreparedPromptOutlivesAReplacedDocumentAndAnswersGoToTheNewOne) {
    WinLevelBefore(5);
    rateUs->OpenRateUsWindow("winLevel");
    ASSERT_EQ(rateUs->WindowToOpen(), "thumbsUp");
    // Keeps hold of the first document, so that it can be checked for stray writes after the swap.
    const auto old = player->GetData();

    // The server's copy wins a sync: an older document without a rate-us record, ten sessions on.
    auto replaced = Save::PlayerData::FromJson(old->ToJson());
    ASSERT_TRUE(replaced);
    // Removing the record forces SetData to supply a new one, which is checked before it is read.
    // The higher session id shows which document the answer takes its session from.
    replaced->rateUsData.Reset();
    replaced->sessionId = old->sessionId + 10;
    player->SetData(replaced);

    EXPECT_EQ(rateUs->WindowToOpen(), "thumbsUp") << "the prompt is not saved and stays prepared";
    ASSERT_TRUE(replaced->rateUsData);
    SetClock(60);
    rateUs->OnRateClick(4, true);
    EXPECT_EQ(replaced->rateUsData->rating, 4);
    EXPECT_EQ(replaced->rateUsData->lastShowSessionId, replaced->sessionId);
    EXPECT_EQ(replaced->rateUsData->nativeShows.size(), 1u);
    EXPECT_EQ(old->rateUsData->rating, 0) << "nothing is written into the dropped document";
    EXPECT_EQ(old->rateUsData->lastShowStamp, 0);
    // The answer is only pending in the save until this flush; StoredData reads what has reached
    // the store.
    player->FlushPendingSave();
    ASSERT_TRUE(StoredData());
    EXPECT_EQ(StoredData()->rateUsData->rating, 4);
}

TEST_F(RateUsControllerTest, TheIntervalSessionAndVersionRules) {
    struct Case {
        const char* name;
        std::int32_t lastShowAgo;  // seconds; -1: never shown
        std::int32_t rating;
        std::int32_t sessionsSince;
        bool revote;
        bool ratedThisVersion;
        bool expected;
    };
    // The rows vary a passing one: a day and a second, a rating of 3 and four sessions. Both
    // limits are strict, so 86,400 s and three sessions fail. The earlier 5 has 100 days and 100
    // sessions behind it, which leaves the rating as the only cause of refusal. The first row
    // shows that a prompt not yet shown skips these checks.
    const Case cases[] = {
        {"never shown passes even after a 5", -1, 5, 0, false, false, true},
        {"a day exactly is not enough", kRateUsDay, 3, 4, false, false, false},
        {"a day and a second with four sessions", kRateUsDay + 1, 3, 4, false, false, true},
        {"three sessions are not more than three", kRateUsDay + 1, 3, 3, false, false, false},
        {"a 5 given earlier blocks for good", 100 * kRateUsDay, 5, 100, false, false, false},
        {"revote on: a rated version blocks", kRateUsDay + 1, 3, 4, true, true, false},
        {"revote on: another version's rating does not", kRateUsDay + 1, 3, 4, true, false, true},
        {"revote off: the version does not count", kRateUsDay + 1, 3, 4, false, true, true},
    };
    SetClock(std::int64_t{1000} * kRateUsDay);
    const auto sessionId = player->GetData()->sessionId;
    for (const auto& c : cases) {
        Rules().revoteSupported = c.revote;
        // A stamp of 0 stands for "never shown".
        Data().lastShowStamp = c.lastShowAgo < 0 ? 0 : Now() - c.lastShowAgo;
        Data().rating = c.rating;
        Data().lastShowSessionId = sessionId - c.sessionsSince;
        Data().completedBuildVersion = c.ratedThisVersion ? "1.0.0.1" : "0.9.0.1";
        EXPECT_EQ(rateUs->CanShowRateWindow(), c.expected) << c.name;
    }
    Online(false);
    // Never shown would pass online whatever the last row left behind, so the refusal comes from
    // the connection.
    Data().lastShowStamp = 0;
    EXPECT_FALSE(rateUs->CanShowRateWindow()) << "offline";
}

TEST_F(RateUsControllerTest, NativeReviewsAreCountedUpToTheLimitAndTheRatingIsKeptAcrossARestart) {
    EXPECT_FALSE(rateUs->IsNativeShowsLimitReached());
    rateUs->OnRateClick(0, true);
    EXPECT_FALSE(rateUs->IsNativeShowsLimitReached());
    rateUs->OnRateClick(4, false);  // a window's rating is no native review
    EXPECT_FALSE(rateUs->IsNativeShowsLimitReached());
    SetClock(50);
    // The second native review reaches the sample's limit of two; the window rating in between did
    // not count.
    rateUs->OnRateClick(0, true);
    EXPECT_TRUE(rateUs->IsNativeShowsLimitReached());
    EXPECT_EQ(Data().nativeShows, (std::vector<std::int32_t>{Now() - 50, Now()}));
    // The last answer replaces the earlier 4, and a native review passed in as 0 is stored as 0.
    EXPECT_EQ(Data().rating, 0);
    EXPECT_EQ(Data().completeStamp, Now());
    EXPECT_EQ(Data().completedBuildVersion, "1.0.0.1");
    EXPECT_EQ(Data().lastShowSessionId, player->GetData()->sessionId);

    Quit();
    // The version changes between the two sessions, so the new one starts as an updated build on
    // the old save.
    Device::DesktopDevice::Get().versionName = "1.1.0";
    StartAndFinalize();
    // The restart builds a new player, so the controller has to be fetched again.
    rateUs = player->RateUs();
    EXPECT_TRUE(rateUs->IsNativeShowsLimitReached());
    EXPECT_FALSE(rateUs->IsCurrentVersionRated());
    Rules().showsLimit = 0;
    Data().nativeShows.clear();
    EXPECT_TRUE(rateUs->IsNativeShowsLimitReached()) << "a limit of 0 is reached from the start";
}

/// The HUD's side of the reward: a window chain whose step shows the overlay.
class FakeRewardPort : public IRateUsRewardPort {
public:
    bool HasWindowsChain() override { return chainRunning; }
    void ShowRestorePurchaseOverlay(const Drops& reward, const std::string& placeTag,
                                    Core::Callback<void()> onDone) override {
        shown.push_back({reward.money.size(), placeTag});
        // Kept and not called, so the overlay counts as open until the test calls overlayDone.
        // That makes the state in between visible.
        overlayDone = std::move(onDone);
    }
    void BeginWindowChain(Core::Callback<void(Core::Callback<void()>)> step, Core::Callback<void()> onEnd) override {
        ++chainsStarted;
        // Runs the step at once and hands it the chain's end. onEnd is captured by value because
        // the overlay calls it after this method has returned.
        step(Core::Callback<void()>::Unowned([onEnd] { onEnd(); }));
    }

    bool chainRunning = false;
    int chainsStarted = 0;
    std::vector<std::pair<std::size_t, std::string>> shown;
    Core::Callback<void()> overlayDone;
};

TEST_F(RateUsControllerTest, AnOwedRewardIsSavedAtOnceAndClearedAsItsOverlayCreditsIt) {
    rateUs->ApplyReward(3004);
    EXPECT_TRUE(rateUs->NeedShowReward());
    // No flush comes first: the debt must be in the store as soon as ApplyReward returns.
    ASSERT_TRUE(StoredData());
    EXPECT_EQ(StoredData()->rateUsData->rewardToAddId, 3004);

    int done = 0;
    auto onDone = Core::Callback<void()>::Unowned([&done] { ++done; });
    rateUs->GiveReward(onDone);  // nothing shows it yet: it stays owed
    // Without a port the callback still runs, so the caller is not left waiting, and the debt
    // stays for a later attempt.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(rateUs->NeedShowReward());

    auto port = MakeShared<FakeRewardPort>();
    RateUsPorts::Reward = port;
    rateUs->GiveReward(onDone);
    EXPECT_EQ(port->chainsStarted, 1);
    ASSERT_EQ(port->shown.size(), 1u);
    EXPECT_EQ(port->shown[0], (std::pair<std::size_t, std::string>{1, "rate_us"}));
    // The debt is cleared when the overlay is shown, not when it ends.
    EXPECT_FALSE(rateUs->NeedShowReward()) << "the overlay credited it: a quit now must not pay it again";
    EXPECT_EQ(done, 1) << "the chain goes on when the overlay is done";
    port->overlayDone();
    EXPECT_EQ(done, 2);

    // Inside a running chain the overlay shows at once; a record without reward ends at once.
    port->chainRunning = true;
    rateUs->ApplyReward(3004);
    rateUs->GiveReward(onDone);
    // With a chain already running, GiveReward goes straight to the overlay and starts no second
    // chain.
    EXPECT_EQ(port->chainsStarted, 1);
    port->overlayDone();
    // Record 3000 has no reward: no overlay is added to the two shown, yet the debt is cleared and
    // the callback runs, which brings the count from 3 to 4.
    rateUs->ApplyReward(3000);
    rateUs->GiveReward(onDone);
    EXPECT_EQ(port->shown.size(), 2u);
    EXPECT_FALSE(rateUs->NeedShowReward());
    EXPECT_EQ(done, 4);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
