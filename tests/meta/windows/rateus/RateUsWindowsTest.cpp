/*
 * Drives the rate-us prompts from a won level to the closing of their windows and checks links,
 * mails, logged events, the save and the purse. Prepare edits the one library record, wins a level
 * and lets the controller pick a window; OpenChainStep then opens it as a step of the popup chain.
 * The step's callback increments a counter, so nearly every test ends by asking whether the chain
 * went on exactly once. Time moves only through Seconds and Frames, which is why waits stand
 * between an action and its checks. Logged events add up within a test.
 */
#include <gtest/gtest.h>

#include "library/core/ControlLibrary.h"
#include "library/records/prompts/RateUsWindowLibItem.h"
#include "library/records/prompts/RateUsWindowLibrary.h"
#include "meta/rewards/RewardOverlay.h"
#include "meta/windows/MetaWindowsFixture.h"
#include "meta/windows/letters/LetterWindows.h"
#include "meta/windows/letters/ToSupportWindow.h"
#include "meta/windows/rateus/RateUsExtraWindows.h"
#include "meta/windows/rateus/RateUsWindow1.h"
#include "meta/windows/rateus/RateUsWindow2.h"
#include "meta/windows/rateus/RateUsWindow3.h"
#include "meta/windows/rateus/RateUsWindow5.h"
#include "monetization/mail/Feedback.h"
#include "monetization/rateus/RateUsController.h"
#include "player/controllers/LevelController.h"
#include "player/save/prompts/RateUsData.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game::Testing {
namespace {

// These two must equal positiveLink and negativeLink in the record's JSON below, where the raw
// string repeats them literally; a change to one side alone fails the link checks.
constexpr const char* kPositive = "https://store.test/good";
constexpr const char* kNegative = "https://store.test/bad";

/// One rate-us record (id 7, after the win that reaches level 2) whose kind and actions each test
/// sets; it carries 40 coins and 3 gems for the window with a gift. Five stars count as the top
/// rating; two native reviews are allowed.
class RateUsWindowsTest : public MetaWindowsTest {
protected:
    std::string LibraryJson() override {
        // The economy JSON holds an empty locale object, and the replacement fills it with the
        // texts that later tests look for, such as the titles of the notes and the prefix of the
        // support mail.
        std::string json = EconomyLibraryJson();
        Replace(json, R"("locale": {})",
                R"("locale": {"windows": {"rate": {"title": "Like it?", "description": "Tell us",
            "longDescription": "Tell us more", "likeBtnText": "Yes", "dislikeBtnText": "No", "yesBtnText": "Rate",
            "noBtnText": "Later", "likeText": "Thanks", "support": {"title": "Help", "description": "Write",
            "contactUsBtn": "Contact", "notNowBtn": "Not now", "mailPrefix": "Hi support"}},
            "rateWithDrop": {"description": "Rate for a gift"},
            "rateUsThx": {"title": "Thank you", "description": "We read every rating", "closeBtn": "Close"},
            "rateUsInGameReview": {"title": "Tell us", "description": "What could be better?", "sendBtn": "Send",
            "placeHolder": "Your idea"}}})");
        // Position 1 is just after the opening brace, so rateWindow becomes the first key. The
        // fragment ends with a comma and therefore needs another key after it to stay valid JSON.
        json.insert(
            1,
            R"("rateWindow": [{"id": 7, "windowType": "stars", "showTrigger": [{"triggerType": "winLevel", "value": "2"}],
    "drops": [{"id": 1, "data": {"currency": [{"currencyID": 1, "count": 40}, {"currencyID": 2, "count": 3}]}}],
    "goodRatingAction": "store", "badRatingAction": "support", "order": 1, "goodRatingMinValue": 4,
    "positiveLink": "https://store.test/good", "negativeLink": "https://store.test/bad"}],
)");
        return json;
    }
    void SetUp() override {
        // The base set-up comes first because the lines after it use the library singletons and
        // look up id 7, which exists only in the JSON built above.
        MetaWindowsTest::SetUp();
        ControlLibrary::Instance()->Client()->rateUs = {false, 86400, 3, 2};
        record = RateUsWindowLibrary::Instance()->GetItem(7);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // record without checking it.
        ASSERT_TRUE(record);
    }

    /// The won level prepares the record as `kind`, the start-popup chain's step opens its window.
    Core::Ref<BaseRateUsWindow> OpenChainStep(const std::string& kind) {
        Prepare(kind);
        GameWindowManager::OpenRateUsWindowByType(Count(done));
        Seconds(1.0f);
        auto window = Top<BaseRateUsWindow>();
        EXPECT_TRUE(window) << kind;
        if (window) {
            EXPECT_EQ(window->State(), BaseWindow::WindowState::Open) << kind;
        }
        return window;
    }
    /// The won level prepares the record as `kind`, from a save that never saw a prompt but has
    /// made `nativeShows` native reviews.
    void Prepare(const std::string& kind, std::vector<std::int32_t> nativeShows = {}) {
        record->windowType = kind;
        *player->GetData()->rateUsData = Save::RateUsData();
        Data().nativeShows = std::move(nativeShows);
        player->SetLevel(1);
        player->Levels()->FinishLevel(true, nullptr);
        player->RateUs()->OpenRateUsWindow("winLevel");
        EXPECT_EQ(player->RateUs()->WindowToOpen(), kind);
    }
    Save::RateUsData& Data() { return *player->GetData()->rateUsData; }
    /// Taps the reward overlay's dimming layer, as a player would, until `counter` has moved.
    void TapOverlayUntil(const int& counter) {
        for (int tap = 0; tap < 6 && counter == 0; ++tap) {
            Seconds(1.5f);
            if (auto shown = Core::RefCast<RewardOverlay>(hub->CurrentOpenedOverlay()))
                shown->Hider()->OnHiderClick.Raise();
        }
        Seconds(2.0f);
    }
    std::vector<LoggedEvent> Named(const char* name) const { return events->Named(name); }

    // Shared with the library rather than copied: what a test writes here is what the controller
    // and the windows read afterwards.
    Core::Shared<RateUsWindowLibItem> record;
    // Raised by the callback from Count(done) when the chain goes on; zero means it is still
    // waiting. A test that opens several steps resets it in between.
    int done = 0;
};

TEST_F(RateUsWindowsTest, TheAnswerRunsTheRecordsActionForTheRatingRecordsItAndClosesOnce) {
    struct Case {
        int stars;
        const char* good;
        const char* bad;
        int minValue;
        int nativeLimit;
        std::string opened;  // "mail" for the support mail, empty for nothing
        bool native;
    };
    // Two separate decisions are covered: the star count picks the good or the bad action, and
    // goodRatingMinValue picks the link once that action is the store. With five stars and a
    // minimum of 6, the good action runs but opens the negative link.
    const Case cases[] = {
        {4, "store", "store", 4, 2, kPositive, false},  // below 5 is bad, yet 4 >= 4 takes the positive link
        {3, "store", "store", 4, 2, kNegative, false},
        {2, "store", "support", 4, 2, "mail", false},
        {4, "store", "inGameReview", 4, 2, "", false},  // an action without a way does nothing
        {5, "store", "support", 4, 2, kPositive, false},
        {5, "store", "support", 6, 2, kNegative, false},   // the store link follows goodRatingMinValue
        {5, "native", "support", 4, 2, "", true},          // the review is asked for; no page opens
        {5, "native", "support", 4, 0, kPositive, false},  // native limit reached: the store instead
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stars << " stars, " << c.good << "/" << c.bad << ", min " << c.minValue);
        record->goodRatingAction = c.good;
        record->badRatingAction = c.bad;
        record->goodRatingMinValue = c.minValue;
        ControlLibrary::Instance()->Client()->rateUs.showsLimit = c.nativeLimit;
        opened.clear();
        done = 0;
        auto window = Core::RefCast<RateUsWindow1>(OpenChainStep("stars"));
        ASSERT_TRUE(window);
        ASSERT_EQ(window->StarCount(), 5);
        // Stars are indexed from zero, so a rating of 4 is a click on index 3.
        window->OnStarClick(c.stars - 1);
        EXPECT_EQ(done, 0) << "the stars fill first";
        Seconds(1.0f);
        if (c.opened.empty()) {
            EXPECT_TRUE(opened.empty());
        } else if (c.opened == "mail") {
            ASSERT_EQ(Mails().size(), 1u);
            // The expected prefix is escaped the same way as the mail text, since the plain words
            // with their space would not be found in the encoded form.
            EXPECT_NE(Mails()[0].find(Feedback::Escape("Hi support")), std::string::npos);
        } else {
            EXPECT_EQ(opened, std::vector<std::string>{c.opened});
        }
        EXPECT_EQ(Data().rating, c.stars);
        // Prepare emptied this list for the case, so one entry can come only from this answer. The
        // row with a limit of 0 expects none, because the store replaced the review.
        EXPECT_EQ(Data().nativeShows.size(), c.native ? 1u : 0u);
        EXPECT_EQ(done, 1);
        EXPECT_NE(window->State(), BaseWindow::WindowState::Open);
        // Another second passes so that a late second callback would be caught.
        Seconds(1.0f);
        EXPECT_EQ(done, 1);
    }
}

TEST_F(RateUsWindowsTest, ClosingBeforeAnAnswerLogsTheCloseAndGoesOnOnceAndASecondStarIsIgnored) {
    auto window = Core::RefCast<RateUsWindow1>(OpenChainStep("stars"));
    ASSERT_TRUE(window);
    ASSERT_EQ(Named("OPEN_WINDOW_META").size(), 1u);
    EXPECT_EQ(Named("OPEN_WINDOW_META")[0].Int("counter"), 7);
    // Two ways of closing are triggered back to back, the button and the dimming layer; together
    // they may log one close and move the chain on once.
    Press(window, "close");
    windows->Hider()->OnHiderClick.Raise();
    Seconds(1.0f);
    EXPECT_EQ(done, 1);
    auto closes = Named("CLOSE_WINDOW_META");
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].Text("type"), "rate_window");
    EXPECT_EQ(closes[0].Int("counter"), 7);
    EXPECT_GT(Data().lastShowStamp, 0) << "not now starts the interval";
    EXPECT_TRUE(Named("RATE_APP_WINDOW_META").empty());
    EXPECT_EQ(Data().rating, 0) << "no rating was given";

    // Shown again, the window takes its answer; the second star that follows is not one.
    done = 0;
    // Reopening right away works although the interval has just started, because Prepare replaces
    // the save data that holds the stamp.
    window = Core::RefCast<RateUsWindow1>(OpenChainStep("stars"));
    ASSERT_TRUE(window);
    window->OnStarClick(1);
    // This click comes while the stars are still filling for the first one. If it counted, the
    // rating would be 5 instead of 2, or a second rating event would be logged.
    window->OnStarClick(4);
    Seconds(1.0f);
    ASSERT_EQ(Named("RATE_APP_WINDOW_META").size(), 1u);
    EXPECT_EQ(Named("RATE_APP_WINDOW_META")[0].Int("step"), 2);
    EXPECT_EQ(Data().rating, 2);
    EXPECT_EQ(done, 1);
    // The single event left over is the one from the first half of the test; the answer adds none.
    EXPECT_EQ(Named("CLOSE_WINDOW_META").size(), 1u) << "an answered window closes without counting as not now";
}

TEST_F(RateUsWindowsTest, ABackKeyWhileTheWindowIsStillShowingNeitherClosesItNorLetsTheChainGoOn) {
    record->windowType = "stars";
    player->SetLevel(1);
    player->Levels()->FinishLevel(true, nullptr);
    player->RateUs()->OpenRateUsWindow("winLevel");
    GameWindowManager::OpenRateUsWindowByType(Count(done));
    // Two frames leave the window in its showing phase. OpenChainStep is not used here because it
    // waits a full second, after which the lock is gone.
    Frames(2, Frame);
    auto window = Top<BaseRateUsWindow>();
    ASSERT_TRUE(window);
    ASSERT_FALSE(window->ClosedByTriggered()) << "locked while it shows";
    window->OnCloseTriggered();
    Seconds(1.0f);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(Named("CLOSE_WINDOW_META").empty());
    EXPECT_EQ(window->State(), BaseWindow::WindowState::Open);

    // The same call now succeeds, which shows that the early key press was dropped and did not
    // leave the window locked.
    window->OnCloseTriggered();
    Seconds(1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Named("CLOSE_WINDOW_META").size(), 1u);
}

TEST_F(RateUsWindowsTest, EveryKindWorksAgainAtItsSecondShowingAndTheChainAlwaysGoesOn) {
    // Each window object is kept after its first showing; the second one must answer as the first.
    struct Case {
        const char* kind;
        void (*answer)(const Core::Ref<BaseRateUsWindow>&);
        int rating;  // recorded by the answer; 0 for none
    };
    const Case cases[] = {
        {"stars", [](const Core::Ref<BaseRateUsWindow>& w) { Core::RefCast<RateUsWindow1>(w)->OnStarClick(2); }, 3},
        {"thumbsUp", [](const Core::Ref<BaseRateUsWindow>& w) { Press(w, "dislike"); }, 1},
        {"starless", [](const Core::Ref<BaseRateUsWindow>& w) { Press(w, "like"); }, 5},
        {"giftBefore", [](const Core::Ref<BaseRateUsWindow>& w) { Press(w, "no"); }, 1},
        {"giftBefore", [](const Core::Ref<BaseRateUsWindow>& w) { Press(w, "yes"); }, 0},
        {"starsAndDrops", [](const Core::Ref<BaseRateUsWindow>& w) { Core::RefCast<RateUsWindow3>(w)->OnStarClick(1); },
         2},
    };
    for (int showing = 1; showing <= 2; ++showing)
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.kind << ", showing " << showing);
            done = 0;
            auto window = OpenChainStep(c.kind);
            ASSERT_TRUE(window);
            // On the second showing this proves that the answered flag was cleared; a kept window
            // still marked as answered would ignore the new answer.
            EXPECT_FALSE(window->RateClicked());
            c.answer(window);
            Seconds(1.5f);
            EXPECT_EQ(done, 1);
            EXPECT_EQ(Data().rating, c.rating);
            // An empty window stack matters for the next row too, whose OpenChainStep looks at the
            // topmost window.
            EXPECT_FALSE(windows->HasOpenedWindows());
        }
}

TEST_F(RateUsWindowsTest, TheGiftWindowsTopRatingClosesAndPaysHalfASecondLaterBeforeTheChainGoesOn) {
    auto window = Core::RefCast<RateUsWindow3>(OpenChainStep("starsAndDrops"));
    ASSERT_TRUE(window);
    ASSERT_EQ(window->RewardCells().size(), 2u) << "the coins and the gems";
    const int soft = Money()->GetSoftCount(), hard = Money()->GetHardCount();
    window->OnStarClick(4);
    // At 60 frames a second this is 0.5 s, so the window closed about 0.1 s ago and payment is due
    // near 0.9 s. The next 20 frames reach 0.83 s, still unpaid, and 12 more reach 1.03 s, when
    // coins and gems have arrived.
    Frames(30, Frame);  // the five stars fill in 0.4 s
    EXPECT_EQ(opened, std::vector<std::string>{kPositive});
    EXPECT_NE(window->State(), BaseWindow::WindowState::Open);
    EXPECT_EQ(Money()->GetSoftCount(), soft) << "nothing is paid as the window goes";
    Frames(20, Frame);
    EXPECT_EQ(Money()->GetSoftCount(), soft);
    Frames(12, Frame);  // half a second after the close
    EXPECT_EQ(Money()->GetSoftCount(), soft + 40);
    EXPECT_EQ(Money()->GetHardCount(), hard + 3);
    EXPECT_EQ(done, 0) << "the chain waits for the overlay";

    auto overlay = Core::RefCast<RewardOverlay>(hub->CurrentOpenedOverlay());
    ASSERT_TRUE(overlay);
    TapOverlayUntil(done);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Money()->GetSoftCount(), soft + 40) << "paid once";
    EXPECT_EQ(Data().rating, 5);
}

TEST_F(RateUsWindowsTest, TheStarsGlowInRoundsThatEachBeginWithTheirOwnSecond) {
    auto window = OpenChainStep("stars");
    ASSERT_TRUE(window);
    auto glow = window->GetNode().FindDeep("star1")->Find("playBtnLighting")->GetComponent<Stage::Animator>();
    ASSERT_TRUE(glow);
    // A round: 1 s, five stars 0.1 s apart, a 5 s pause. The first star's glow starts each one.
    std::vector<float> starts;
    std::string last;
    float lastTime = 0;
    for (int frame = 1; frame <= 17 * 60; ++frame) {
        Frames(1, Frame);
        const std::string state(glow->CurrentState());
        const float time = glow->NormalizedTime();
        // A start is either a change into the highlight state or a fall in its normalized time,
        // which reveals a replay when the state name stays the same between two frames.
        if (state == "highlight" && (last != "highlight" || time < lastTime))
            starts.push_back(static_cast<float>(frame) / 60.0f);
        last = state;
        lastTime = time;
    }
    // Starts 6.5 s apart fit three times into the 17 s watched. A round is 1 + 5 × 0.1 + 5 = 6.5
    // s; were the opening second spent only once, the gaps would be 5.5 s and miss the 0.1 s
    // tolerance.
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_NEAR(starts[1] - starts[0], 6.5f, 0.1f);
    EXPECT_NEAR(starts[2] - starts[1], 6.5f, 0.1f);
    window->OnCloseTriggered();
    Seconds(1.0f);
}

TEST_F(RateUsWindowsTest, TheGiftIsOwedInTheSaveFromTheCloseSoAQuitBeforeItIsPaidGetsItAtTheNextChain) {
    auto window = Core::RefCast<RateUsWindow3>(OpenChainStep("starsAndDrops"));
    ASSERT_TRUE(window);
    const int soft = Money()->GetSoftCount();
    window->OnStarClick(4);
    Frames(30, Frame);
    ASSERT_NE(window->State(), BaseWindow::WindowState::Open);
    ASSERT_EQ(Money()->GetSoftCount(), soft);
    EXPECT_EQ(Data().rewardToAddId, 7) << "owed from the close on (the rules write the save at once)";

    // The next start's popup chain pays what is owed before anything else, then goes on.
    int next = 0;
    GameWindowManager::OpenRateUsWindowByType(Count(next));
    // Only two frames pass, about 0.53 s after the click, so the coins cannot come from the
    // window's own payment, due near 0.9 s. They come from the debt noted in the save, which is
    // cleared as it is paid.
    Frames(2, Frame);
    EXPECT_EQ(Money()->GetSoftCount(), soft + 40);
    EXPECT_EQ(Data().rewardToAddId, 0);
    auto overlay = Core::RefCast<RewardOverlay>(hub->CurrentOpenedOverlay());
    ASSERT_TRUE(overlay);
    TapOverlayUntil(next);
    EXPECT_EQ(next, 1);
    // The window's own half-second call finds nothing owed any more: the gift is paid once.
    TapOverlayUntil(done);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Money()->GetSoftCount(), soft + 40);
}

TEST_F(RateUsWindowsTest, TheNativeKindAsksForTheReviewUntilItsLimitThenSkipsAndAlwaysGoesOnOnce) {
    ControlLibrary::Instance()->Client()->rateUs.showsLimit = 1;
    for (const bool limitReached : {false, true}) {
        SCOPED_TRACE(limitReached ? "limit reached" : "below the limit");
        const auto shows = limitReached ? std::vector<std::int32_t>{1} : std::vector<std::int32_t>{};
        // Prepare also expects the native kind to be picked when the limit is reached, so the
        // limit is applied when the step opens and not when the record is chosen.
        Prepare("native", shows);
        done = 0;
        // Events from the first pass are still in the log, so the second pass compares against
        // this starting count.
        const std::size_t opens = Named("OPEN_WINDOW_META").size();
        GameWindowManager::OpenRateUsWindowByType(Count(done));
        // No time has passed since the call: the native kind opens no window of its own and moves
        // the chain on at once.
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(windows->HasOpenedWindows());
        EXPECT_TRUE(player->RateUs()->WindowToOpen().empty());
        ASSERT_EQ(Named("OPEN_WINDOW_META").size(), opens + 1);
        EXPECT_EQ(Named("OPEN_WINDOW_META").back().Int("counter"), 7);
        // Both passes end with one entry: below the limit it was just added to an empty list, at
        // the limit it is the seeded one and nothing was added.
        EXPECT_EQ(Data().nativeShows.size(), limitReached ? 1u : 1u + shows.size());
        EXPECT_EQ(Data().completeStamp > 0, !limitReached) << "only a review asked for counts as a rating";
        GameWindowManager::OpenRateUsWindowByType(Count(done));
        EXPECT_EQ(done, 2) << "nothing pending: the step goes on at once";
    }
}

TEST_F(RateUsWindowsTest, TheGiftWindowLogsItsCloseOnceAndTheNotesCloseByTheirButton) {
    // Only the record is prepared; its drops are what the gift window pays out, and the stars
    // window itself is never opened.
    Prepare("stars");
    auto gift = RateUsWindows::OpenRewardWindow(false);
    ASSERT_TRUE(gift);
    Seconds(1.0f);
    const int soft = Money()->GetSoftCount();
    gift->OnCloseTriggered();
    gift->OnCloseTriggered();
    // Picking up after two close requests must not pay again, so the total rises by 40 coins and
    // not by 80.
    gift->OnPickUpClick();
    Seconds(2.0f);
    EXPECT_EQ(Named("CLOSE_WINDOW_META").size(), 1u);
    EXPECT_EQ(Money()->GetSoftCount(), soft + 40) << "picked up once";
    EXPECT_NE(gift->State(), BaseWindow::WindowState::Open);

    struct Note {
        Core::Ref<BaseWindow> window;
        const char* title;
        const char* button;
    };
    // Both windows are requested while this array is built, thanks first, before the loop handles
    // either of them.
    const Note notes[] = {
        {RateUsWindows::OpenThanksWindow(false), "Thank you", "paper/body/closeButton"},
        {RateUsWindows::OpenInGameReviewWindow(false), "Tell us", "paper/body/send"},
    };
    for (const auto& note : notes) {
        SCOPED_TRACE(note.title);
        ASSERT_TRUE(note.window);
        Seconds(1.0f);
        EXPECT_EQ(note.window->GetNode().FindDeep("title")->GetComponent<Stage::Text>()->GetText(), note.title);
        Press(note.window, note.button);
        Seconds(1.0f);
        EXPECT_NE(note.window->State(), BaseWindow::WindowState::Open);
    }
}

TEST_F(RateUsWindowsTest, TheGiftBeforeWindowTurnsTheSupportPromptsContactButtonYellow) {
    // The design type is static and outlives a test, so it is set to 0 here and again at the end
    // to keep the yellow button out of other tests.
    ToSupportWindow::SetDesignType(0);
    auto before = LetterWindows::OpenToSupportWindow(Count(done), false);
    ASSERT_TRUE(before);
    // The image is fetched once and read again after the second opening, which relies on the
    // support window keeping its nodes between showings.
    auto face = before->GetNode().FindDeep("contactUs")->GetComponent<Stage::Image>();
    const std::string own = face->Sprite();
    EXPECT_NE(own, "kit/button_gold");
    before->OnNotNowClick();
    Seconds(1.0f);
    EXPECT_EQ(done, 1);

    auto rate = OpenChainStep("giftBefore");
    Press(rate, "yes");
    Seconds(1.0f);
    // The gift-before step has used the same counter, so it is cleared before the support window
    // counts its own callback.
    done = 0;
    auto after = LetterWindows::OpenToSupportWindow(Count(done), false);
    ASSERT_TRUE(after);
    EXPECT_EQ(face->Sprite(), "kit/button_gold");
    after->OnContactUsClick();
    Seconds(1.0f);
    ASSERT_EQ(Mails().size(), 1u);
    EXPECT_NE(Mails()[0].find(Feedback::Escape("Hi support")), std::string::npos);
    EXPECT_EQ(done, 1);
    ToSupportWindow::SetDesignType(0);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
