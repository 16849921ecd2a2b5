// The frame budget: the host times each frame's phases in processor time, the GL calls' part apart,
// and a scenario with a frame whose own code goes over the budget outside a loading screen or
// curtain fails, naming the line that ran it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include <unistd.h>

#include "drive/FrameBudget.h"
#include "drive/Runner.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "stage/host/Host.h"
#include "stage/render/Camera.h"
#include "stage/render/Renderer.h"
#include "stage/scene/Component.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"

using namespace Quorlin;
using namespace Quorlin::Game::Drive;

namespace {

constexpr double kBudgetMs = 16.0;

/// Keeps the processor busy in each update for as long as asked, by the thread's own clock.
class Busy : public Stage::Component {
    STAGE_COMPONENT(Busy)
public:
    static inline double burnMs = 0;
    void OnUpdate() override {
        const double start = Stage::ThreadCpuMilliseconds();
        while (Stage::ThreadCpuMilliseconds() - start < burnMs) {
        }
    }
};

Stage::FrameCosts Costs(double update) {
    Stage::FrameCosts costs;
    costs.update.thread = update;
    costs.wall = update;
    return costs;
}

TEST(FrameBudget, OnlyFramesThatStartUncoveredCountAndTheCostliestAreKeptFirst) {
    bool covered = false;
    FrameBudget budget(kBudgetMs, [&] { return covered; });
    struct Step {
        bool coveredBefore, coveredAfter;
        double updateMs;
        const char* place;
    } steps[] = {
        {true, true, 200, "a.play:1"},   // loading: hidden by the cover
        {true, false, 90, "a.play:2"},   // the cover went in this frame: the player still saw it
        {false, true, 17, "a.play:3"},   // the cover came in this frame: the player saw the stall
        {false, false, 5, "a.play:4"},   // within the budget
        {false, false, 30, "a.play:5"},  // the costliest open frame
        {false, false, 16, "a.play:6"},  // at the budget is within it
        {false, false, 1, "a.play:7"},  {false, false, 2, "a.play:8"}, {false, false, 3, "a.play:9"},
    };
    for (const auto& step : steps) {
        budget.SetPlace(step.place);
        covered = step.coveredBefore;
        budget.BeforeFrame();
        covered = step.coveredAfter;
        budget.AfterFrame(Costs(step.updateMs), 0);
    }
    EXPECT_EQ(budget.Frames(), 9);
    EXPECT_EQ(budget.CoveredFrames(), 2);
    EXPECT_EQ(budget.OverBudget(), 2);
    ASSERT_EQ(budget.Worst().size(), FrameBudget::kKeptFrames);
    std::vector<std::string> worst;
    for (const auto& frame : budget.Worst()) worst.push_back(frame.place);
    EXPECT_EQ(worst, (std::vector<std::string>{"a.play:5", "a.play:3", "a.play:6", "a.play:4", "a.play:9"}));
    EXPECT_NE(budget.Report().find("2 over the budget of 16.00 ms"), std::string::npos) << budget.Report();
    EXPECT_NE(budget.Report().find("the costliest 200.00 ms"), std::string::npos) << budget.Report();

    budget.Clear();
    EXPECT_EQ(budget.Frames(), 0);
    EXPECT_TRUE(budget.Worst().empty());
}

TEST(FrameBudget, FramesAreJudgedByOurOwnCodeWithTheGlDriversPartPrintedBeside) {
    FrameBudget budget(kBudgetMs, [] { return false; });
    struct Step {
        double updateMs, drawMs, drawGlMs;
        const char* place;
        bool over;
    } steps[] = {
        {2, 18, 6, "b.play:1", false},   // 20 ms on the thread, 14 of them ours
        {2, 18, 3, "b.play:2", true},    // 17 of ours
        {1, 40, 30, "b.play:3", false},  // the costliest thread, the least of ours
        {16, 0, 0, "b.play:4", false},   // at the budget is within it
        {10, 12, 4, "b.play:5", true},   // 18 of ours, over two phases
    };
    for (const auto& step : steps) {
        Stage::FrameCosts costs;
        costs.update.thread = step.updateMs;
        costs.draw = {step.drawMs, step.drawGlMs};
        costs.wall = step.updateMs + step.drawMs;
        budget.SetPlace(step.place);
        budget.BeforeFrame();
        budget.AfterFrame(costs, 0);
    }
    int over = 0;
    for (const auto& step : steps) over += step.over;
    EXPECT_EQ(budget.OverBudget(), over);
    std::vector<std::string> worst;
    for (const auto& frame : budget.Worst()) worst.push_back(frame.place);
    EXPECT_EQ(worst, (std::vector<std::string>{"b.play:5", "b.play:2", "b.play:4", "b.play:1", "b.play:3"}));
    const std::string report = budget.Report();
    // Our own code, then the GL calls and the whole thread; the phases our own, the GL part beside.
    const std::string costliest =
        "  18.00 ms (GL 4.00, thread 22.00) at b.play:5 (game time 0.00 s): input 0.00, update 10.00, late update "
        "0.00, draw 8.00 + GL 4.00, end of frame 0.00; wall 22.00\n";
    const std::vector<std::string> lines = {
        costliest,
        "  11.00 ms (GL 30.00, thread 41.00) at b.play:3",
        "our own code (the game's thread outside GL calls), judged",
        "most 18.00 ms; 2 over the budget of 16.00 ms",
        "inside GL calls (the driver's, not judged): median 4.00 ms",
        "the whole thread (not judged): median 20.00 ms, p99 41.00 ms, most 41.00 ms; 4 over 16.00 ms",
    };
    for (const auto& line : lines) EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
}

class FrameBudgetScenario : public ::testing::Test {
protected:
    void SetUp() override {
        Stage::HostSettings settings;
        settings.size = {360, 640};
        settings.offscreen = true;
        settings.stepped = true;
        settings.drawSteppedFrames = settings.timeFrames = true;
        host = std::make_unique<Stage::Host>(settings);
        pictures = (std::filesystem::temp_directory_path() / ("frame_budget_" + std::to_string(::getpid()))).string();
        session = std::make_unique<Session>(*host, pictures);
        session->SetFrameBudget(&budget);
        runner = std::make_unique<Runner>(
            *session, [](Session&) { Stage::Node::Create("busy")->AddComponent<Busy>(); }, out);
    }
    void TearDown() override {
        runner.reset();
        session.reset();
        Stage::World::Instance().Reset();
        host.reset();
        std::filesystem::remove_all(pictures);
        Busy::burnMs = 0;
    }
    bool Play(const std::string& text) { return runner->Play(ParseScript(text, "t.play"), "t"); }

    bool covered = false;
    FrameBudget budget{kBudgetMs, [this] { return covered; }};
    std::unique_ptr<Stage::Host> host;
    std::string pictures;
    std::ostringstream out;
    std::unique_ptr<Session> session;
    std::unique_ptr<Runner> runner;
};

TEST_F(FrameBudgetScenario, TheHostChargesEachPhaseItsProcessorTime) {
    Busy::burnMs = 20;
    Stage::Node::Create("busy")->AddComponent<Busy>();
    // Two cameras, which the renderer counts only when the frame is drawn.
    for (const char* name : {"one", "two"}) Stage::Node::Create(name)->AddComponent<Stage::Camera>();
    ASSERT_TRUE(host->Frame());
    const auto& costs = host->LastFrameCosts();
    EXPECT_GE(costs.update.thread, 20.0);
    EXPECT_LT(costs.input.thread + costs.lateUpdate.thread + costs.endOfFrame.thread, 20.0);
    EXPECT_GE(costs.wall, 20.0);
    EXPECT_EQ(Stage::Renderer::Instance().LastStats().cameras, 2);  // drawn, though stepped off screen
    // The draw's clears and submits are GL calls; the update's burn is our own code.
    EXPECT_GT(costs.draw.gl, 0.0);
    EXPECT_LE(costs.draw.gl, costs.draw.thread);
    EXPECT_EQ(costs.update.gl, 0.0);
    EXPECT_GE(costs.Own(), 20.0);
    EXPECT_DOUBLE_EQ(costs.Own() + costs.Gl(), costs.Thread());
}

TEST_F(FrameBudgetScenario, AFrameOverTheBudgetFailsTheScenarioUnlessCovered) {
    Busy::burnMs = 0;
    // The host's first drawn frame pays for first uploads and shader builds (tens of ms under the
    // sanitizers), so the light frames are judged from a second run on.
    Play("wait 1");
    budget.Clear();
    out.str("");
    EXPECT_TRUE(Play("wait 3")) << out.str();
    EXPECT_NE(out.str().find("0 over the budget"), std::string::npos) << out.str();

    Busy::burnMs = 20;
    EXPECT_FALSE(Play("wait 1\nwait 2"));
    EXPECT_NE(out.str().find("frames over the budget of 16.00 ms outside a loading screen or curtain"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("ms at t.play:"), std::string::npos) << out.str();

    covered = true;
    out.str("");
    EXPECT_TRUE(Play("wait 3")) << out.str();
    EXPECT_NE(out.str().find("4 under a loading screen or curtain"), std::string::npos) << out.str();
}

}  // namespace
