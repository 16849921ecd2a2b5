#include <gtest/gtest.h>

#include <cmath>

#include "stage/canvas/controls/ScrollPhysics.h"

using namespace Quorlin::Stage;

namespace {

/// Steps the axis at 60 frames a second until it rests; returns the number of frames.
int RunUntilRest(ScrollAxis& axis, float low, float high, int limit = 6000) {
    int frames = 0;
    while (frames < limit && (axis.Moving() || ScrollAxis::Overshoot(axis.position, low, high) != 0)) {
        axis.Step(1.0f / 60.0f, low, high);
        ++frames;
    }
    return frames;
}

}  // namespace

TEST(CanvasScrollPhysics, InertiaCoastsSlowsAndStops) {
    ScrollAxis axis;
    axis.velocity = 2000;
    const int frames = RunUntilRest(axis, -100000, 100000);
    EXPECT_LT(frames, 6000);
    EXPECT_EQ(axis.velocity, 0);
    // Coasting distance of v0 decaying by the rate each second: v0 / -ln(rate), within a frame's travel.
    EXPECT_NEAR(axis.position, 2000 / -std::log(0.135f), 40);
}

TEST(CanvasScrollPhysics, EndsOfTheContent) {
    struct Case {
        const char* name;
        ScrollMovement movement;
        bool inertia;
        float position, velocity;
        float rest;
    };
    const Case cases[] = {
        {"elastic springs back from past the end", ScrollMovement::Elastic, true, 1200, 0, 1000},
        {"elastic springs back from before the start", ScrollMovement::Elastic, true, -300, 0, 0},
        {"elastic coasting past the end comes back", ScrollMovement::Elastic, true, 900, 3000, 1000},
        {"clamped stops at the end", ScrollMovement::Clamped, true, 900, 3000, 1000},
        {"clamped stops at the start", ScrollMovement::Clamped, true, 100, -5000, 0},
        {"no inertia stops where released", ScrollMovement::Elastic, false, 400, 3000, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollAxis axis;
        axis.movement = c.movement;
        axis.inertia = c.inertia;
        axis.position = c.position;
        axis.velocity = c.velocity;
        RunUntilRest(axis, 0, 1000);
        EXPECT_EQ(axis.velocity, 0);
        EXPECT_NEAR(axis.position, c.rest, 0.01f);
        EXPECT_EQ(ScrollAxis::Overshoot(axis.position, 0, 1000), 0);
    }
}

TEST(CanvasScrollPhysics, DraggingPastTheEnd) {
    ScrollAxis axis;
    axis.viewLength = 800;
    // Elastic: the content gives, less and less, never as far as the finger.
    const float a = axis.DragTo(1100, 0, 1000);
    const float b = axis.DragTo(1400, 0, 1000);
    EXPECT_GT(a, 1000);
    EXPECT_LT(a, 1100);
    EXPECT_GT(b, a);
    EXPECT_LT(b - 1000, 400 * (a - 1000) / 100);
    EXPECT_EQ(axis.DragTo(500, 0, 1000), 500);
    axis.movement = ScrollMovement::Clamped;
    EXPECT_EQ(axis.DragTo(1400, 0, 1000), 1000);
    EXPECT_EQ(axis.DragTo(-5, 0, 1000), 0);
    axis.movement = ScrollMovement::Unrestricted;
    EXPECT_EQ(axis.DragTo(1400, 0, 1000), 1400);
}

TEST(CanvasScrollPhysics, ContentShorterThanTheViewRestsAtTheStart) {
    // high below low (content smaller than the viewport): the only resting place is low.
    EXPECT_EQ(ScrollAxis::Overshoot(50, 0, -200), -50);
    ScrollAxis axis;
    axis.position = 50;
    RunUntilRest(axis, 0, -200);
    EXPECT_NEAR(axis.position, 0, 0.01f);
}
