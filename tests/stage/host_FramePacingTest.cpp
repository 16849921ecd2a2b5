/*
 * Checks the frame wait against a table of target rate, display rate, vsync and time already
 * spent.
 */
#include <gtest/gtest.h>

#include "stage/host/FramePacing.h"

using Quorlin::Stage::FramePacing;

TEST(FramePacing, WaitsForTheRestOfTheTargetIntervalAlsoUnderVsyncWhenBelowTheDisplayRate) {
    struct Case {
        int target, display;
        bool vsync;
        double spent, wait;
    };
    // At 30 fps, 0.01 s spent leaves 0.0233 s to wait; 0.05 s spent is past the interval, which
    // gives 0 and not a negative wait.
    for (auto c :
         {Case{30, 60, false, 0.01, 1 / 30.0 - 0.01}, Case{30, 60, true, 0.01, 1 / 30.0 - 0.01},
          Case{60, 60, true, 0.001, 0}, Case{120, 60, true, 0.001, 0}, Case{30, 0, true, 0.001, 0},
          Case{60, 0, false, 0.001, 1 / 60.0 - 0.001}, Case{0, 60, false, 0.001, 0}, Case{30, 60, false, 0.05, 0}}) {
        EXPECT_NEAR(FramePacing::Wait(100.0, 100.0 + c.spent, c.target, c.display, c.vsync), c.wait, 1e-9)
            << c.target << " fps on " << c.display << (c.vsync ? " with vsync" : "");
    }
}
