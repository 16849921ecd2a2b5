/*
 * Builds a backdrop with one child per orientation name, adds the switch component, and reads
 * which child is left active for a tall, a wide and a square screen.
 */
#include <gtest/gtest.h>

#include "stage/canvas_Fixture.h"
#include "stage/render/Camera.h"
#include "stage/scene/Node.h"
#include "ui/fitting/OrientationSwitch.h"

namespace Quorlin::Game {
namespace {

using OrientationSwitchTest = Stage::Testing::CanvasFixture;

// A backdrop with a picture per orientation shows exactly one of them, chosen when it is made.
TEST_F(OrientationSwitchTest, ShowsTheChildDrawnForTheScreensShape) {
    struct Case {
        glm::ivec2 screen;
        bool portrait;
    };
    const glm::ivec2 before = Stage::Camera::ScreenSize();
    // The square 900 x 900 case fixes the tie: equal sides count as portrait.
    for (const Case& c : {Case{{720, 1280}, true}, Case{{1280, 720}, false}, Case{{900, 900}, true}}) {
        Stage::Camera::SetScreenSize(c.screen);
        auto backdrop = Stage::Node::Create("Background");
        auto tall = Stage::Node::Create(OrientationSwitch::PORTRAIT_CHILD, backdrop);
        auto wide = Stage::Node::Create(OrientationSwitch::LANDSCAPE_CHILD, backdrop);
        // The screen size and both children have to be in place before this call, because the
        // result is read right after it with no frame stepped.
        backdrop->AddComponent<OrientationSwitch>();
        EXPECT_EQ(tall->ActiveSelf(), c.portrait) << c.screen.x << "x" << c.screen.y;
        EXPECT_EQ(wide->ActiveSelf(), !c.portrait) << c.screen.x << "x" << c.screen.y;
        backdrop->Destroy();
    }
    // The size is static state, so it is put back for the tests that follow.
    Stage::Camera::SetScreenSize(before);
}

}  // namespace
}  // namespace Quorlin::Game
