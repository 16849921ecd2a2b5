#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "events/timed/ui/wheel/PickerWheel.h"

namespace Quorlin::Game::Testing {
namespace {

/// The disc's resting angle in [0, 360), as its Euler angle reads.
float Normalized(float degrees) {
    const float turned = std::fmod(degrees, 360.0f);
    return turned < 0 ? turned + 360.0f : turned;
}

TEST(PickerWheelTest, ThePieceAngleIsWholeDegrees) {
    struct Case {
        int pieces;
        int angle;
    };
    for (const auto& c : std::vector<Case>{{8, 45}, {7, 51}, {6, 60}, {1, 360}, {0, 0}})
        EXPECT_EQ(PickerWheel::PieceAngleFor(c.pieces), c.angle) << c.pieces << " pieces";
}

// Piece i lies i x 45 degrees clockwise from the pointer: the disc comes to rest turned i x 45
// degrees counter-clockwise, after a main turn that ends 5.5 degrees past it.
TEST(PickerWheelTest, EachPieceComesToRestUnderThePointer) {
    for (int index = 0; index < 8; ++index) {
        const auto landing = PickerWheel::LandingFor(45, index, 8);
        EXPECT_FLOAT_EQ(Normalized(landing.settle), Normalized(45.0f * index)) << "piece " << index;
        EXPECT_NEAR(Normalized(landing.overshoot), Normalized(45.0f * index - PickerWheel::OvershootAngle), 1e-3)
            << "piece " << index;
        EXPECT_LT(landing.overshoot, -5400.0f) << "fifteen turns and more";
    }
    // With seven pieces the angle is 51, not 51.43.
    EXPECT_FLOAT_EQ(Normalized(PickerWheel::LandingFor(51, 6, 8).settle), 306.0f);
}

TEST(PickerWheelTest, TheDrawFollowsTheChances) {
    const std::vector<float> chances{2, 5, 3};  // cumulative 2, 7, 10
    const auto never = [](int) -> int {
        ADD_FAILURE() << "no piece without chance was met";
        return 0;
    };
    struct Case {
        double r;
        int index;
    };
    for (const auto& c : std::vector<Case>{{0.0, 0}, {0.19, 0}, {0.2, 0}, {0.21, 1}, {0.7, 1}, {0.71, 2}, {0.999, 2}})
        EXPECT_EQ(PickerWheel::GetRandomPieceIndex(chances, c.r, never), c.index) << "r = " << c.r;
}

// The first spin of a visit: the empty piece weighs nothing, and the zero threshold that meets it
// first hands the spin to one of the pieces with a chance.
TEST(PickerWheelTest, TheEmptyPieceWithoutWeightNeverWins) {
    const std::vector<float> chances{0, 5, 3, 2, 3, 2, 2, 1};
    for (double r = 0; r < 1; r += 0.01)
        EXPECT_NE(PickerWheel::GetRandomPieceIndex(chances, r, [](int) { return 0; }), 0) << "r = " << r;
    std::vector<int> asked;
    EXPECT_EQ(PickerWheel::GetRandomPieceIndex(chances, 0.0,
                                               [&asked](int count) {
                                                   asked.push_back(count);
                                                   return count - 1;
                                               }),
              7);
    EXPECT_EQ(asked, std::vector<int>{7}) << "chosen among the seven pieces with a chance";
    // Once the empty piece weighs something it can be drawn.
    EXPECT_EQ(PickerWheel::GetRandomPieceIndex({3, 5, 3, 2, 3, 2, 2, 1}, 0.1, [](int) { return 0; }), 0);
    // A wheel where nothing has a chance stays on its first piece.
    EXPECT_EQ(PickerWheel::GetRandomPieceIndex({0, 0}, 0.5, [](int) { return 1; }), 0);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
