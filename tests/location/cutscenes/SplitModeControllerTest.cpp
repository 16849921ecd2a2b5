/*
 * Moves a camera's viewport frame by frame and checks when the split mode on the same node starts
 * and stops tracking, and on which side. In the first test the viewport is the only input: the
 * helper writes it, one frame runs, and the controller's answers are read. The second test leaves
 * the viewport alone and calls start, stop and dispose directly.
 */
#include <gtest/gtest.h>

#include "framework/HubFixture.h"
#include "location/cutscenes/SplitModeController.h"
#include "stage/render/Camera.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game::Testing {
namespace {

/// The cutscene camera with its split mode; the timeline's viewport keys are set by hand.
class SplitModeControllerTest : public Core::Testing::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        auto node = Stage::Node::Create("CutsceneCamera");
        camera = node->AddComponent<Stage::Camera>();
        split = node->AddComponent<SplitModeController>();
        split->Initialize(camera);
    }
    // The frame after the write lets the controller notice the new viewport, so an expectation can
    // follow the call directly.
    void Viewport(float x, float width) {
        camera->SetViewport({x, 0, width, 1});
        Frames(1);
    }

    Core::Ref<Stage::Camera> camera;
    Core::Ref<SplitModeController> split;
};

TEST_F(SplitModeControllerTest, TheViewportsEdgeStartsAndEndsTheTracking) {
    struct Case {
        const char* what;
        float x, width;
        bool tracks;
        SplitModeController::ESide side;
        float endX, endWidth;
    };
    const Case cases[] = {
        {"begins inside the screen", 0.3f, 0.7f, true, SplitModeController::ESide::Left, 0.0f, 1.0f},
        {"narrower from the left edge", 0.0f, 0.5f, true, SplitModeController::ESide::Right, 0.0f, 1.0f},
        {"full screen", 0.0f, 1.0f, false, SplitModeController::ESide::Left, 0.0f, 1.0f},
        {"a narrow view inside the screen", 0.6f, 0.4f, false, SplitModeController::ESide::Left, 0.0f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from full screen, so the row before it, which may have ended at a narrow
        // view, has no say in the result.
        Viewport(0, 1);
        Viewport(c.x, c.width);
        EXPECT_EQ(split->IsTracking(), c.tracks);
        if (!c.tracks) continue;
        EXPECT_EQ(split->Side(), c.side);
        // Half way back the split still shows; at full screen it ends.
        Viewport((c.x + c.endX) / 2, (c.width + c.endWidth) / 2);
        // For the first row this is x 0.15 and width 0.85, for the second x 0 and width 0.75.
        EXPECT_TRUE(split->IsTracking());
        Viewport(c.endX, c.endWidth);
        EXPECT_FALSE(split->IsTracking());
    }
}

TEST_F(SplitModeControllerTest, StopAndDisposeAreHarmlessWhenIdle) {
    split->StopTracking();
    split->Dispose();
    EXPECT_FALSE(split->IsTracking());
    // A start after Dispose still takes effect, and the Dispose below must end it with no
    // StopTracking before it.
    split->StartTracking(SplitModeController::ESide::Right);
    EXPECT_TRUE(split->IsTracking());
    split->Dispose();
    EXPECT_FALSE(split->IsTracking());
}

}  // namespace
}  // namespace Quorlin::Game::Testing
