// The driver's verbs and runner against a tiny scene, on the host's stepped clock, off screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include <unistd.h>

#include "SteppedHostTest.h"
#include "base/Log.h"
#include "drive/Measure.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/controls/Button.h"
#include "stage/canvas/controls/InputField.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/host/Host.h"
#include "stage/input/Input.h"
#include "stage/scene/Component.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"
#include "stage/scene/World.h"

using namespace Quorlin;
using namespace Quorlin::Game::Drive;
using Stage::Node;

namespace {

/// Shows its node's child "late" after a second of game time, and logs an error when asked.
class Lateness : public Stage::Component {
    STAGE_COMPONENT(Lateness)
public:
    // Runs once per update, and past one second it sets the child active again on each update, so
    // a script can't keep "late" hidden after that. The error is logged on any update whose typed
    // text is exactly "fail".
    void OnUpdate() override {
        if (Stage::Time::Now() >= 1.0) GetNode().Find("late")->SetActive(true);
        if (Stage::Input::Text() == "fail") Core::Log::Error("asked to fail");
    }
};

// Each test starts with a runner that builds the plain node tree. A test that needs controls
// replaces the runner with one that calls BuildCanvas.
class DriveTest : public SteppedHostTest {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run side by side out of each
        // other's pictures.
        pictures = (std::filesystem::temp_directory_path() / ("drive_test_" + std::to_string(::getpid()))).string();
        session = std::make_unique<Session>(*host, pictures);
        // The runner refers to the session and to the fixture's `out`. The text in `out` adds up
        // over several Play calls unless a test empties it.
        runner = std::make_unique<Runner>(
            *session, [](Session&) { BuildScene(); }, out);
    }
    void TearDown() override {
        // The runner was built on *session, so it has to go before the session does.
        runner.reset();
        session.reset();
        std::filesystem::remove_all(pictures);
    }
    // The expectations below count on this shape: panel has three children of which two are
    // active, and "late" starts inactive beside it.
    static void BuildScene() {
        auto root = Node::Create("Root");
        auto panel = Node::Create("panel", root);
        Node::Create("a", panel);
        Node::Create("b", panel);
        Node::Create("hidden", panel)->SetActive(false);
        Node::Create("late", root)->SetActive(false);
        root->AddComponent<Lateness>();
    }

    // A canvas over the 360 x 640 window with a button at the top left, a cover that hides the
    // right half, a text field and a button behind the cover.
    static int clicks, hiddenClicks;
    static void BuildCanvas() {
        auto canvas = Node::Create("Canvas");
        canvas->AddComponent<Stage::Canvas>();
        // Positions are offsets of the node's centre from the middle of the canvas, with y
        // pointing up. "ok" at (-100, 200) lands at window x 180 - 100 = 80 and y 320 - 200 = 120,
        // which is what the `where` verb must print.
        auto place = [&](const char* name, glm::vec2 at, glm::vec2 size) {
            auto node = Node::Create(name, canvas);
            auto rect = node->AddComponent<Stage::RectTransform>();
            rect->SetSizeDelta(size);
            rect->SetAnchoredPosition(at);
            node->AddComponent<Stage::Text>();  // any graphic takes the pointer
            return node;
        };
        place("ok", {-100, 200}, {100, 80})->AddComponent<Stage::Button>()->OnClick.Add(canvas.Get(), [] { ++clicks; });
        place("behind", {100, 0}, {100, 80})->AddComponent<Stage::Button>()->OnClick.Add(canvas.Get(), [] {
            ++hiddenClicks;
        });
        // Its centre is at window x 270 and it is 180 wide, so it spans 180 to 360. "behind" spans
        // 230 to 330 and lies wholly under it. The cover has to be created after "behind" to lie
        // on top and take the pointer.
        place("cover", {90, 0}, {180, 640});
        auto field = place("field", {-100, -200}, {160, 60});
        field->AddComponent<Stage::InputField>()->SetTextComponent(field->GetComponent<Stage::Text>());
        // The counters are static, so building the scene is what sets them back to zero.
        clicks = hiddenClicks = 0;
    }

    std::string pictures;
};

int DriveTest::clicks = 0;
int DriveTest::hiddenClicks = 0;

TEST_F(DriveTest, TapsAndDragsGoThroughHitTesting) {
    // The old runner is replaced while the session stays, so both runners share one session and
    // one output.
    runner = std::make_unique<Runner>(
        *session, [](Session&) { BuildCanvas(); }, out);
    EXPECT_TRUE(Play("where Canvas/ok\ntap Canvas/ok\ntap ok")) << out.str();
    EXPECT_NE(out.str().find("where Canvas/ok 80 120"), std::string::npos) << out.str();
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(Play("tap behind")) << out.str();  // the cover takes it
    EXPECT_EQ(hiddenClicks, 0);
    EXPECT_TRUE(Play("drag ok 0 200")) << out.str();  // a drag is no click
    // Zero rather than two, because Play built the canvas again and cleared the clicks of the
    // first script. A click from the drag would show here as one.
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(Play("tap field\ntype \"Anna\"\nexpect text field \"Anna\"")) << out.str();
}

TEST_F(DriveTest, ExpectationsPassAndFailWithTheLine) {
    struct Case {
        const char* script;
        bool passes;
        const char* says;  // in the failure report
    } cases[] = {
        {"expect exists Root/panel/a\nexpect active panel/b\nexpect inactive panel/hidden\nexpect count Root/panel 2",
         true, ""},
        {"expect inactive nothing/here", true, ""},
        {"expect exists Root/panel/c", false, "t.play:1: expect exists Root/panel/c\n  no node Root/panel/c"},
        {"expect active Root\nexpect active panel/hidden", false, "t.play:2: expect active panel/hidden"},
        {"expect inactive panel/a", false, "panel/a is active"},
        {"expect count panel 3", false, "panel has 2 active children, not 3"},
        {"expect text panel/a \"x\"", false, "panel/a shows no text"},
        {"frobnicate", false, "unknown verb 'frobnicate'"},
        {"tap", false, "usage: tap PATH"},
        {"wait 1.5x", false, "expected a number"},
    };
    for (const auto& c : cases) {
        // Without this, a message from an earlier case could satisfy the search for a later one.
        out.str("");
        EXPECT_EQ(Play(c.script), c.passes) << c.script << "\n" << out.str();
        EXPECT_NE(out.str().find(c.says), std::string::npos) << c.script << "\n" << out.str();
    }
}

TEST_F(DriveTest, PathsMatchWholeNamesFromTheEnd) {
    // The tree is built by hand and searched through the session, since Play would put the
    // runner's own scene in its place.
    Stage::World::Instance().Reset();
    auto root = Node::Create("Root");
    // Created before panel, so the bare name "a" finds Root/xpanel/a first.
    Node::Create("a", Node::Create("xpanel", root));
    Node::Create("a", Node::Create("panel", root));
    // Matching works on the text of the path but starts only at a slash, so "b/c" finds this node
    // although "b" is just part of a name.
    Node::Create("c", Node::Create("panel/b", root));  // a name with a slash in it
    Node::Create("hidden", root)->SetActive(false);
    struct Case {
        const char* tail;
        const char* found;  // its path, or empty for none
    } cases[] = {
        {"panel/a", "Root/panel/a"},  // not xpanel/a
        {"a", "Root/xpanel/a"},       // the first, depth first
        {"anel/a", ""},
        {"t/panel/a", ""},
        {"x/Root/panel/a", ""},
        {"Root/panel/a/b", ""},
        {"b/c", "Root/panel/b/c"},
        {"anel/b/c", ""},
        {"hidden", "Root/hidden"},  // inactive, found when nothing active is
    };
    for (const auto& c : cases) {
        auto node = session->Find(c.tail);
        EXPECT_EQ(node ? node->Path() : std::string(), c.found) << c.tail;
    }
}

TEST(MemoryTrend, TheFittedGrowthIgnoresNoiseAndSpikesAndSeesASteadyRise) {
    struct Case {
        std::vector<double> values;
        // The expected figures agree with the median slope over all pairs of values, times the
        // number of steps. For 100, 100, 100, 110 the six slopes are 0, 0, 0, 3.33, 5 and 10;
        // their median 1.67 times 3 steps gives 5, where a least-squares line would give 9.
        double growth;
    } cases[] = {
        {{100, 100, 100, 100}, 0},
        {{100, 101, 102, 103}, 3},            // a steady leak
        {{100, 103, 99, 102, 100, 101}, 0},   // noise around a level
        {{100, 100, 184, 100, 100, 100}, 0},  // pages decoded for one moment and let go
        {{100, 100, 100, 110}, 5},            // a late jump still shows
        {{100}, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(FittedGrowth(c.values), c.growth, 0.001) << c.values.size();
}

TEST(MeasureFigures, OurOwnCodeIsThePercentileOfEachFramesThreadTimeLessItsGlCalls) {
    // Most frames: 1 ms on the thread, half of it in GL. The two slowest on the thread are nearly all
    // GL: they are not the slowest of our own code.
    std::vector<double> thread(98, 1.0), gl(98, 0.5);
    // Two slow frames in a hundred put the 99th percentile of the thread time on one of them.
    for (int i = 0; i < 2; ++i) {
        thread.push_back(10.0);
        gl.push_back(9.9);
    }
    // The subtraction has to come before the percentile. Frame by frame our own code takes 0.5 ms
    // or 0.1 ms, so the figure is 0.500; the difference of the two percentiles would be 10.0 - 9.9
    // = 0.1.
    EXPECT_EQ(CpuFigures(thread, gl), R"("cpuMsP99":0.500,"threadCpuMsP99":10.000,"glCpuMsP99":9.900)");
}

TEST_F(DriveTest, MemoryMarksAreComparedByName) {
    EXPECT_TRUE(Play("memory mark m1\nmemory mark m2\nmemory mark m3\nexpect growth m1 50\nexpect memory m1 50"))
        << out.str();
    EXPECT_NE(out.str().find("memory flat over 3 marks, heap: "), std::string::npos) << out.str();
    // Growth is fitted over the marks from the named one onwards, and m4 has just itself, one mark
    // where three are wanted.
    EXPECT_FALSE(Play("memory mark m4\nexpect growth m4 50"));
    EXPECT_NE(out.str().find("a trend wants three marks at least from m4"), std::string::npos) << out.str();
    EXPECT_FALSE(Play("expect growth nowhere 5"));
    EXPECT_NE(out.str().find("no memory marked as nowhere"), std::string::npos) << out.str();
}

TEST_F(DriveTest, FailureShowsTheTreeAndWritesAPicture) {
    EXPECT_FALSE(Play("wait 2\nexpect exists Root/none"));
    // The tree dump gives a node's components in brackets and indents by depth; "hidden" sits two
    // levels below the root.
    EXPECT_NE(out.str().find("Root (Lateness)"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("    hidden [inactive]"), std::string::npos) << out.str();
    // The file is named after the "t" that Play hands to the runner.
    EXPECT_TRUE(std::filesystem::exists(pictures + "/t-failure.png")) << out.str();
    EXPECT_EQ(runner->Failed(), 1);
}

TEST_F(DriveTest, WaitsCountGameTime) {
    EXPECT_TRUE(Play("wait late\nexpect active late")) << out.str();
    EXPECT_GE(Stage::Time::Now(), 1.0);
    // The upper bound shows that the wait ends soon after the node turns active instead of running
    // on to its limit.
    EXPECT_LT(Stage::Time::Now(), 1.1);
    // "late" can be inactive again because this Play starts with a new scene and game time counted
    // from its start.
    EXPECT_TRUE(Play("wait 0.5s\nexpect inactive late\nwait 30\nexpect active late")) << out.str();
    // Nothing activates panel/hidden, so this wait can end only by the limit, which is measured in
    // game time.
    session->SetWaitLimit(2.0);
    EXPECT_FALSE(Play("wait panel/hidden"));
    EXPECT_NE(out.str().find("timed out after 2s of game time waiting for panel/hidden"), std::string::npos);
}

TEST_F(DriveTest, AnErrorInTheLogFailsTheScenario) {
    EXPECT_FALSE(Play("type \"fail\"\nexpect exists Root"));
    EXPECT_NE(out.str().find("t.play:1: type \"fail\"\n  error in the log: asked to fail"), std::string::npos)
        << out.str();
}

TEST_F(DriveTest, ClockWindowAndPictures) {
    auto before = Stage::Time::UtcMilliseconds();
    EXPECT_TRUE(Play("time advance 3600\nresize 640x360\nshot wide")) << out.str();
    // 3600 seconds are 3,600,000 ms; the clock also runs on during the script, hence at least and
    // not equal.
    EXPECT_GE(Stage::Time::UtcMilliseconds() - before, 3600 * 1000);
    EXPECT_EQ(Stage::Input::WindowSize(), glm::ivec2(640, 360));
    EXPECT_EQ(host->Size(), glm::ivec2(640, 360));
    EXPECT_TRUE(std::filesystem::exists(pictures + "/wide.png"));
    EXPECT_FALSE(Play("shot ../escape"));
    // The host is shared by the whole suite, so the size must go back to 360 x 640 or the
    // positions in the canvas test would no longer hold.
    EXPECT_TRUE(Play("resize 360x640"));
}

}  // namespace
