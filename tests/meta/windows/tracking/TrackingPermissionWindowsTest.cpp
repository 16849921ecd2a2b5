/*
 * Tests the two windows that lead up to the system's tracking question, one with a gift for either
 * answer and one without. A press or a close makes the window ask the tracking service; the answer
 * then decides the gift, the save, the events and when the opener's callback runs. A service that
 * holds its answer lets a test look at the window while it waits, and another that answers inside
 * the call covers systems without tracking. The opener's callback must run exactly once in every
 * path, including when no window can open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Log.h"
#include "device/sdks/TrackingAuthorizationSdk.h"
#include "library/records/prompts/RewardLibItem.h"
#include "library/records/prompts/RewardLibrary.h"
#include "meta/rewards/RewardOverlay.h"
#include "meta/windows/MetaWindowsFixture.h"
#include "meta/windows/tracking/AskIDFANoRewardWindow.h"
#include "meta/windows/tracking/AskIDFAWindow.h"
#include "meta/windows/tracking/TrackingPermissionWindows.h"
#include "player/save/PlayerData.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game::Testing {
namespace {

/// A tracking service whose answer waits until the test gives it.
class HeldTracking : public Device::TrackingAuthorizationSdk {
public:
    // Stays 0 even after Give, so an answer reaches the window only through the callback.
    std::uint32_t AuthorizationStatus() const override { return 0; }
    void RequestTrackingAuthorization(Answer onAnswer) override {
        // Counts the requests, since a second one would simply replace the waiting answer and go
        // unnoticed.
        ++requests;
        pending = std::move(onAnswer);
    }
    void Give(EAuthorizationStatus status) {
        // The callback is moved out and the field cleared before the call. A request made from
        // inside the callback can then store its own answer without losing it, and a second Give
        // with nothing waiting does nothing.
        auto answer = std::move(pending);
        pending = {};
        if (answer) answer(static_cast<std::uint32_t>(status));
    }
    Device::TrackingAuthorizationSdk::Answer pending;
    int requests = 0;
};

/// A system without the tracking service: whatever is asked is answered at once, undetermined.
class NoTracking : public Device::TrackingAuthorizationSdk {
public:
    std::uint32_t AuthorizationStatus() const override { return 0; }
    void RequestTrackingAuthorization(Answer onAnswer) override {
        // The callback runs before the request returns, so whatever the window does after asking
        // comes after the answer.
        onAnswer(static_cast<std::uint32_t>(EAuthorizationStatus::NotDetermined));
    }
};

/// The main UI's windows without the tracking windows' templates.
class WithoutTrackingWindows : public ContentWindowTemplates {
public:
    using ContentWindowTemplates::ContentWindowTemplates;
    Core::Ref<Stage::Node> InstantiateObject(const std::string& name, Core::Ref<Stage::Node> parent,
                                             bool nullResultAllowed) override {
        // The prefix covers both windows. Null is returned whatever nullResultAllowed says, and
        // every other name goes to the real templates.
        if (name.starts_with("AskIDFA")) return {};
        return ContentWindowTemplates::InstantiateObject(name, std::move(parent), nullResultAllowed);
    }
};

/// The two windows over the HUD hub: record 5 gives 30 gems for allowing, record 6 10 gems for
/// refusing, record 7 nothing.
class TrackingWindowsTest : public MetaWindowsTest {
protected:
    std::string LibraryJson() override {
        // The text is edited in two places: the empty locale object is replaced by the window's
        // texts, and the reward list is put in as the first key.
        std::string json = EconomyLibraryJson();
        Replace(json, R"("locale": {})", R"("locale": {"windows": {"askIDFA": {"title1": "Personal offers",
            "description1": "Allow tracking", "okBtn1": "Continue", "rewardAccept": "If you allow",
            "rewardRefuse": "If you refuse"}}})");
        // Position 1 is just after the opening brace. The inserted text ends with a comma, so the
        // key that used to come first still follows correctly.
        json.insert(1, R"("reward": [
    {"id": 5, "title": "allowed", "type": "idfa", "drop": [{"id": 1, "data": {"currency": [{"currencyID": 2, "count": 30}]}}]},
    {"id": 6, "title": "refused", "type": "idfa", "drop": [{"id": 1, "data": {"currency": [{"currencyID": 2, "count": 10}]}}]},
    {"id": 7, "title": "nothing", "type": "idfa", "drop": []}],
)");
        return json;
    }
    void SetUp() override {
        MetaWindowsTest::SetUp();
        // Held by pointer and not as a plain member, so that a test can end this override early
        // and put another service in its place.
        inUse = std::make_unique<Device::TrackingAuthorizationSdk::Override>(tracking);
    }
    void TearDown() override {
        // The override ends before the base teardown takes down the player and the windows.
        inUse.reset();
        MetaWindowsTest::TearDown();
    }
    static Core::Shared<RewardLibItem> Record(int id) { return RewardLibrary::Instance()->GetItem(id); }
    // The first id is the gift for allowing and the second the one for refusing. Each opening
    // counts its callback into the same closed, so the number adds up over a test.
    Core::Ref<AskIDFAWindow> OpenReward(int accept = 5, int refuse = 6) {
        auto window =
            TrackingPermissionWindows::OpenAskIDFAWindow(Record(accept), Record(refuse), Count(closed), false);
        Seconds(1.0f);
        return window;
    }
    void FinishOverlay() {
        // At most six taps, so an overlay that never leaves ends in a failed check and not in an
        // endless loop.
        for (int tap = 0; tap < 6 && hub->CurrentOpenedOverlay(); ++tap) {
            // Time passes before each tap to let the overlay reach a point where it takes one. An
            // overlay of another kind is waited for but not tapped.
            Seconds(1.5f);
            if (auto overlay = Core::RefCast<RewardOverlay>(hub->CurrentOpenedOverlay()))
                overlay->Hider()->OnHiderClick.Raise();
        }
        Seconds(2.0f);
    }
    /// Every record of the two windows' events, in order, as "name status".
    std::vector<std::string> Records() const {
        std::vector<std::string> records;
        // The prefix takes in the events of both the game's own window and the system's question,
        // in the order they were sent. Statuses gives one event's values alone, without that
        // order.
        for (const auto& event : events->events)
            if (event.name.starts_with("IDFA_")) records.push_back(event.name + " " + event.Text("status"));
        return records;
    }
    std::vector<std::string> Statuses(std::string_view name) const {
        std::vector<std::string> statuses;
        for (const auto& event : events->Named(name)) statuses.push_back(event.Text("status"));
        return statuses;
    }
    int Hard() { return Money()->GetHardCount(); }

    Core::Shared<HeldTracking> tracking = Core::MakeShared<HeldTracking>();
    std::unique_ptr<Device::TrackingAuthorizationSdk::Override> inUse;
    int closed = 0;
};

TEST_F(TrackingWindowsTest, AllowingCreditsTheAcceptGiftOnceAndClosesOnce) {
    auto window = OpenReward();
    ASSERT_TRUE(window);
    const int hard = Hard();
    Press(window, "ok");
    // The second press comes while the first question is still waiting, and must not ask again.
    Press(window, "ok");
    EXPECT_EQ(tracking->requests, 1) << "the window asks once and waits";
    EXPECT_TRUE(window->IsAsking());
    EXPECT_EQ(Top<AskIDFAWindow>(), window) << "it stays until the answer";
    tracking->Give(EAuthorizationStatus::Authorized);
    EXPECT_TRUE(player->GetData()->idfaRequested);
    // The save lists the ids of the gifts received; this entry is what keeps the gift from being
    // paid again further down.
    EXPECT_EQ(player->GetData()->rewards, std::vector<std::int32_t>{5});
    EXPECT_EQ(Hard(), hard + 30) << "credited as the overlay shows it";
    EXPECT_EQ(closed, 0) << "the callback waits for the presentation";
    FinishOverlay();
    EXPECT_EQ(closed, 1);
    // The two events tell the steps apart: the game's window was opened and left by OK, then the
    // system's question was opened and accepted.
    EXPECT_EQ(Statuses("IDFA_OUR_WINDOW_META"), (std::vector<std::string>{"open", "next"}));
    EXPECT_EQ(Statuses("IDFA_WINDOW_META"), (std::vector<std::string>{"open", "accept"}));

    // Shown again and allowed again: the gift was received, nothing more is credited.
    window = OpenReward();
    Press(window, "ok");
    tracking->Give(EAuthorizationStatus::Authorized);
    // No overlay has to be tapped away here: with nothing credited there is nothing to present,
    // and closed goes from 1 to 2.
    Seconds(1.0f);
    EXPECT_EQ(Hard(), hard + 30);
    EXPECT_EQ(player->GetData()->rewards, std::vector<std::int32_t>{5});
    EXPECT_EQ(closed, 2);
}

TEST_F(TrackingWindowsTest, EveryOtherAnswerGivesTheRefuseGift) {
    for (auto status :
         {EAuthorizationStatus::Denied, EAuthorizationStatus::Restricted, EAuthorizationStatus::NotDetermined}) {
        // Forgetting the received gifts makes record 6 due again, so each of the three answers can
        // be seen to pay its 10 gems.
        player->GetData()->rewards.clear();
        const int hard = Hard();
        auto window = OpenReward();
        // The close button asks exactly as OK does.
        window->OnCloseTriggered();
        tracking->Give(status);
        // Checked before the overlay is finished: the gems are credited with the answer, not at
        // the end of the presentation.
        EXPECT_EQ(Hard(), hard + 10) << Core::EnumName(status);
        EXPECT_EQ(player->GetData()->rewards, std::vector<std::int32_t>{6});
        FinishOverlay();
    }
    EXPECT_EQ(closed, 3);
    // Leaving by the close button is recorded as "close" where OK gives "next", yet the system's
    // question still follows each time.
    EXPECT_EQ(Statuses("IDFA_OUR_WINDOW_META"),
              (std::vector<std::string>{"open", "close", "open", "close", "open", "close"}));
    EXPECT_EQ(Statuses("IDFA_WINDOW_META"),
              (std::vector<std::string>{"open", "refused", "open", "refused", "open", "refused"}));
}

TEST_F(TrackingWindowsTest, AnEmptyGiftAndThePlainWindowCloseOnceAfterTheAnswer) {
    // Record 7 stands for both answers, so there is no gift whichever way it goes.
    auto window = OpenReward(7, 7);
    Press(window, "ok");
    tracking->Give(EAuthorizationStatus::Authorized);
    // No time has passed since the answer: without a gift to present, the callback runs at once.
    // The empty record is not listed as received either.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(player->GetData()->rewards.empty());

    auto plain = TrackingPermissionWindows::OpenAskIDFANoRewardWindow(Count(closed), false);
    Seconds(1.0f);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->ClosedByHiderClick()) << "a tap on the dimming layer asks";
    plain->OnCloseTriggered();
    // Still the 1 from the first window: the plain one has asked but its callback waits for the
    // answer.
    EXPECT_EQ(closed, 1);
    tracking->Give(EAuthorizationStatus::Denied);
    Seconds(1.0f);
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(Top<AskIDFANoRewardWindow>());
}

TEST_F(TrackingWindowsTest, WithoutTheServiceTheAtOnceAnswerIsLoggedAfterTheAsking) {
    // Ended first on purpose. In a single assignment the new override would be built while the old
    // one was still in force, and the old one would end after it.
    inUse.reset();
    inUse = std::make_unique<Device::TrackingAuthorizationSdk::Override>(Core::MakeShared<NoTracking>());
    // Each answer's log line must come after the records of its asking.
    std::vector<std::size_t> recordsAtAnswers;
    // Declared before the listener is set because the lambda refers to it. It is filled by the
    // call's return value, and each message is passed on to it.
    Core::Log::Listener previous;
    previous = Core::Log::SetListener(
        [this, &recordsAtAnswers, &previous](std::string_view message, std::string_view stack, Core::LogType type) {
            if (message.find("OnDone_TrackingAuthorization: NotDetermined") != std::string_view::npos)
                recordsAtAnswers.push_back(Records().size());
            if (previous) previous(message, stack, type);
        });
    auto window = OpenReward();
    Press(window, "ok");
    auto plain = TrackingPermissionWindows::OpenAskIDFANoRewardWindow(Count(closed), false);
    Seconds(1.0f);
    plain->OnCloseTriggered();
    // The lambda refers to locals of this test, so the earlier listener has to be back before they
    // go away.
    Core::Log::SetListener(std::move(previous));
    // The first answer comes after open, next and the question's open: 3 records. Its refusal is
    // the 4th, and the plain window adds open, close and the question's open, which makes 7 at the
    // second answer.
    EXPECT_EQ(recordsAtAnswers, (std::vector<std::size_t>{3, 7}));
    FinishOverlay();
    // The plain window leaves no record of an undetermined answer, so the list ends with its
    // question being opened.
    EXPECT_EQ(Records(), (std::vector<std::string>{"IDFA_OUR_WINDOW_META open", "IDFA_OUR_WINDOW_META next",
                                                   "IDFA_WINDOW_META open", "IDFA_WINDOW_META refused",
                                                   "IDFA_OUR_WINDOW_META open", "IDFA_OUR_WINDOW_META close",
                                                   "IDFA_WINDOW_META open"}));
    EXPECT_EQ(player->GetData()->rewards, std::vector<std::int32_t>{6}) << "undetermined: the refuse gift";
    EXPECT_EQ(closed, 2);
}

TEST_F(TrackingWindowsTest, AnOpenerThatCannotOpenGoesOnAtOnceAndOnce) {
    // A window already shown keeps its opener's callback; the second opener goes on at once.
    auto window = OpenReward();
    int second = 0;
    // The second opener gets the window already on screen, not null, and its callback has run by
    // the time the call returns.
    EXPECT_EQ(TrackingPermissionWindows::OpenAskIDFAWindow(Record(5), Record(6), Count(second), false), window);
    EXPECT_EQ(second, 1);
    Press(window, "ok");
    tracking->Give(EAuthorizationStatus::Denied);
    FinishOverlay();
    EXPECT_EQ(closed, 1) << "the first opener's callback ran, once";
    // Still 1: closing the window must not run the second opener's callback again.
    EXPECT_EQ(second, 1);

    // Without their templates neither window opens, and each opener goes on at once.
    GameWindowManager::DisposeAssets();
    // From here on both window names give no node, while the game's other windows can still be
    // made.
    GameWindowManager::SetMainUiFactory(Core::MakeShared<WithoutTrackingWindows>("meta-windows"));
    EXPECT_FALSE(TrackingPermissionWindows::OpenAskIDFAWindow(Record(5), Record(6), Count(second), false));
    EXPECT_FALSE(TrackingPermissionWindows::OpenAskIDFANoRewardWindow(Count(second), true));
    // One from the opening over a shown window and one from each of the two that failed: 1 + 2 =
    // 3.
    EXPECT_EQ(second, 3);
    // The single request is the one from the first window; the failed openings never reached the
    // tracking service.
    EXPECT_EQ(tracking->requests, 1);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
