/*
 * Checks the mystery case's icon in the side panel through the phases of its event, through a lost
 * connection and through the arrival of a free attempt. The test sets the event's rhythm and moves
 * the server clock with ticks; the event updates itself from the clock and the icon follows the
 * event. Asset bundles are answered by the test, and the icon is made only after the event is
 * ready to show. An icon that is deactivated or hidden must stop following.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events/timed/TimedEventsFixture.h"
#include "events/timed/ui/side/EventSidePanelItem.h"
#include "net/assets/AssetsFixture.h"
#include "net/assets/GameAssetsController.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"

namespace Quorlin::Game::Testing {
namespace {

// The attributes name child nodes by path, so the names in the markup and those used by Child have
// to change together.
std::optional<std::string> MysteryIconTemplate(std::string_view name) {
    if (name != "test/MysteryIcon") return std::nullopt;
    return R"(<Node name="MysteryIcon" size="156 176">
      <MysteryCaseEventItem timerText="#timer/time" timerCanvasGroup="#timer" loadingImage="#timer/loading" reminder="#reminder"/>
      <Node name="ring"><DummyButton/></Node>
      <Node name="reminder" active="false"/>
      <Node name="timer"><CanvasGroup/><Node name="time"><Text/></Node><Node name="loading" active="false"/></Node>
    </Node>)";
}

/// The mystery case's icon over the real player's events, their bundles answered by the test.
class EventSideItemsTest : public TimedEventsTest {
protected:
    // The rhythm is a phase of 100 s and a pause of 200 s, so phases start at begin, begin + 300,
    // begin + 600 and so on.
    void SetUp() override {
        TimedEventsTest::SetUp();
        AssetsPorts::Set(MakeShared<RecordingAssetsPorts>());
        bundles = std::make_unique<WebBundleStage>();
        // A failed assertion ends the set-up but TearDown still runs, which is why the latter
        // checks each member before using it.
        ASSERT_EQ(bundles->initError, "");
        assets = GameAssetsController::Create();
        Stage::Templates::SetSource(&MysteryIconTemplate);
        // Lies well ahead of the present, so no phase has begun until a test moves the clock
        // there.
        begin = static_cast<std::int32_t>(std::time(nullptr)) + 10'000;
        Rhythm(MysteryCaseId, begin, 100, 200);
        Disable(WheelId);
    }
    void TearDown() override {
        // The icon goes first, then the session, then the assets: each is taken down before what
        // it works on.
        if (item) item->Dispose();
        if (node) node->Destroy();
        Stage::Templates::SetSource({});
        EndSession();
        if (assets) assets->Dispose();
        assets.Reset();
        bundles.reset();
        TimedEventsTest::TearDown();
    }

    /// The game started, its event's first phase begun and its bundle in, and the icon made and
    /// activated as the column does before it shows.
    void LaunchWithIcon() {
        Launch();
        // The order matters: the phase has to begin before its bundle can be answered, loading has
        // to finish, and one more tick lets the event notice that it is ready.
        TickAt(begin);
        bundles->platform->SucceedAll();
        Stage::Assets::WaitIdle();
        Tick();
        ASSERT_TRUE(Mystery()->IsReadyToShow());
        node = Stage::Templates::Instantiate("test/MysteryIcon");
        ASSERT_TRUE(node);
        item = node->GetComponent<MysteryCaseEventItem>();
        ASSERT_TRUE(item);
        item->Init();
        // Init alone does not decide visibility; this call makes the icon look at its event.
        item->ActivateAndUpdateVisibilityAtPanel();
    }
    Ref<Stage::Node> Child(const char* path) const { return node->Find(path); }

    std::unique_ptr<WebBundleStage> bundles;
    Shared<GameAssetsController> assets;
    std::int32_t begin = 0;
    Ref<Stage::Node> node;
    Ref<MysteryCaseEventItem> item;
};

TEST_F(EventSideItemsTest, AnEventOfDuration100AndPause200ShowsItsIconInItsPhasesOnly) {
    LaunchWithIcon();
    EXPECT_TRUE(item->IsVisibleAtPanel());
    // The listener is added while the icon is already visible, so the first phase's start is not
    // counted.
    int changes = 0;
    item->VisibilityAtPanelChangedEvent.Add(item.Get(), [&changes](Ref<SidePanelItem>) { ++changes; });
    struct Probe {
        int offset;
        bool shown;
    };
    // Probes sit on both sides of each edge. A phase includes its first second and excludes its
    // last bound: 399 is 99 s into the second phase and shown, 400 is not.
    const std::vector<Probe> probes{{1, true},   {99, true},  {100, false}, {150, false}, {299, false},
                                    {300, true}, {399, true}, {400, false}, {599, false}, {600, true}};
    // The countdown goes out before the events switch their phases, so a phase's icon comes with
    // the tick after the one that began it.
    for (const auto& probe : probes) {
        TickAt(begin + probe.offset);
        Tick();
        EXPECT_EQ(item->IsVisibleAtPanel(), probe.shown) << "B+" << probe.offset;
    }
    // The changes come at 100, 300, 400 and 600; probes within a phase or a pause must raise
    // nothing.
    EXPECT_EQ(changes, 4) << "one visibility event at each edge of a phase";
    // The third phase runs from 600 to 700, so 50 s are left.
    TickAt(begin + 650);
    EXPECT_EQ(item->TimerText()->GetText(), Mystery()->UpdateTimer(50));
    // Only messages that mention "Event" count as failures; others are let through.
    for (const auto& error : errors) EXPECT_EQ(error.find("Event"), std::string::npos) << error;
}

TEST_F(EventSideItemsTest, OfflineTheSpinnerTakesTheTimersPlaceUntilTheConnectionReturns) {
    LaunchWithIcon();
    TickAt(begin + 10);
    ASSERT_TRUE(item->IsVisibleAtPanel());
    EXPECT_FALSE(item->SpinnerShown());
    // 10 s into a phase of 100 leaves 90.
    EXPECT_EQ(item->TimerText()->GetText(), Mystery()->UpdateTimer(90));

    // A process-wide switch, put back on below. Only EXPECTs stand in between, so a failed check
    // does not skip that.
    Core::InternetChecker::DebugInternetIsOn = false;
    Tick();
    EXPECT_TRUE(item->SpinnerShown());
    EXPECT_TRUE(Child("timer/loading")->ActiveSelf());
    EXPECT_FALSE(Child("timer/time")->ActiveSelf());
    const float angle = Child("timer/loading")->LocalEulerAngles().z;
    Frames(30, Frame);
    EXPECT_NE(Child("timer/loading")->LocalEulerAngles().z, angle) << "the spinner turns";

    Core::InternetChecker::DebugInternetIsOn = true;
    // The clock has moved on by 30 s while offline, so the text must be worked out anew, 100 - 40
    // = 60, and not resume from 90.
    TickAt(begin + 40);
    EXPECT_FALSE(item->SpinnerShown());
    EXPECT_FALSE(Child("timer/loading")->ActiveSelf());
    EXPECT_TRUE(Child("timer/time")->ActiveSelf());
    EXPECT_EQ(item->TimerText()->GetText(), Mystery()->UpdateTimer(60)) << "the time left now";

    // Hidden with the column, the icon no longer follows the event.
    item->Deactivate();
    // The phase ends here, yet the icon stays visible because it was deactivated and no longer
    // hears of it.
    TickAt(begin + 100);
    EXPECT_TRUE(item->IsVisibleAtPanel());
}

TEST_F(EventSideItemsTest, TheMarkShowsAFreeAttemptAndAppearsAtOnceWhenOneArrives) {
    LaunchWithIcon();
    ASSERT_TRUE(Mystery()->FreeAttemptIsAvailable());
    item->PlayShowAnimation();
    EXPECT_TRUE(Child("reminder")->ActiveSelf());

    // Using up the attempt does not touch the mark by itself in this test; the next show reads it
    // again.
    Mystery()->UseFreeAttempt();
    ASSERT_FALSE(Mystery()->FreeAttemptIsAvailable());
    item->PlayShowAnimation();
    EXPECT_FALSE(Child("reminder")->ActiveSelf());
    // Raised by hand with no attempt actually granted, so the mark can only come from the event
    // and not from a fresh look at the attempts.
    Mystery()->ReceivedFreeAttempt.Raise();
    EXPECT_TRUE(Child("reminder")->ActiveSelf()) << "while the icon is shown";

    // Hidden, the icon does not listen.
    item->PlayShowAnimation();
    // Cleared by hand so that, after hiding, only a listener still attached could switch it on.
    Child("reminder")->SetActive(false);
    item->PlayHideAnimation();
    Mystery()->ReceivedFreeAttempt.Raise();
    EXPECT_FALSE(Child("reminder")->ActiveSelf());
}

}  // namespace
}  // namespace Quorlin::Game::Testing
