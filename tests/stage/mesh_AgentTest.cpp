/*
 * Walks an agent from the origin at 2 units per second, in frames of a tenth of a second, and
 * checks its path, its halt and its arrival event.
 */
#include <gtest/gtest.h>

#include "stage/StageFixture.h"
#include "stage/navigation/NavigationAgent.h"
#include "stage/scene/Node.h"

using namespace Quorlin;
using namespace Quorlin::Stage;

namespace {

/// Counts arrivals; owns the subscription.
struct Arrivals : Core::Object {
    int count = 0;
    void Arrive() { ++count; }
};

class Agents : public Stage::Testing::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        auto node = Node::Create("walker");
        agent = node->AddComponent<NavigationAgent>();
        agent->SetSpeed(2.0f);
        agent->Arrived.Add(arrivals.Get(), &Arrivals::Arrive);
    }
    Ref<NavigationAgent> agent;
    // SetUp hands the event a raw pointer to this object, so the fixture has to hold it for as
    // long as arrivals are counted.
    Shared<Arrivals> arrivals = Core::MakeShared<Arrivals>();
};

}  // namespace

TEST_F(Agents, AWalkGoesStraightAtItsSpeedAndStopsShortByTheStoppingDistance) {
    agent->SetStoppingDistance(0.4f);
    ASSERT_TRUE(agent->SetDestination({3, 0, 4}));  // 5 units away
    EXPECT_FALSE(agent->PathPending());
    EXPECT_FLOAT_EQ(agent->RemainingDistance(), 5.0f);
    Frames(10);  // one second: 2 units along the line
    // 2 of the 5 units are walked, and 2/5 of x = 3 is 1.2.
    EXPECT_NEAR(agent->GetNode().Position().x, 1.2f, 1e-4f);
    EXPECT_NEAR(glm::length(agent->Velocity()), 2.0f, 1e-4f);
    EXPECT_FALSE(agent->HasArrived());
    EXPECT_EQ(arrivals->count, 0);

    // Two more seconds would make 6 units in all, but the walk ends at 4.6, which is 0.4 short of
    // the point.
    Frames(20);
    EXPECT_TRUE(agent->HasArrived());
    EXPECT_NEAR(agent->RemainingDistance(), 0.4f, 1e-4f);  // halted, not on the point
    EXPECT_EQ(agent->Velocity(), glm::vec3(0.0f));
    EXPECT_EQ(arrivals->count, 1);  // once
}

TEST_F(Agents, AStoppedOrOffSurfaceAgentDoesNotWalk) {
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    agent->SetIsStopped(true);
    Frames(5);
    EXPECT_EQ(agent->GetNode().Position(), glm::vec3(0.0f));
    agent->SetIsStopped(false);
    // The destination outlives the stop: half a second at 2 units per second brings the agent to x
    // = 1 without setting it again.
    Frames(5);
    EXPECT_NEAR(agent->GetNode().Position().x, 1.0f, 1e-4f);

    // Unlike the stop, this drops the destination, so nothing remains to be walked.
    agent->ResetPath();
    Frames(5);
    EXPECT_NEAR(agent->GetNode().Position().x, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(agent->RemainingDistance(), 0.0f);

    agent->SetEnabled(false);
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
}
