#include "devtools/hud/components/DragComponent.h"

#include <gtest/gtest.h>

#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas_Fixture.h"

namespace Quorlin::Game::HUDDebug {
namespace {

class DragComponentTest : public Stage::Testing::CanvasFixture {};

// The panel sits in a scaled-down parent, so canvas units and the parent's units differ: the panel
// must still stay under the finger.
TEST_F(DragComponentTest, APanelFollowsTheFingerThatDragsIt) {
    auto parent = Box("widgets", {1080, 1920});
    parent->GetNode().SetLocalScale(glm::vec3(0.5f));
    auto panel = Target("panel", {400, 300}, {100, 0}, parent->NodeRef());
    panel->GetNode().AddComponent<DragComponent>();
    auto& events = Stage::EventSystem::Instance();
    events.PointerDown(0, Screen({50, 0}));
    events.PointerMove(0, Screen({80, 10}));
    events.PointerMove(0, Screen({250, -90}));
    events.PointerUp(0, Screen({250, -90}));
    events.Process();
    const glm::vec2 at = panel->GetNode().GetComponent<Stage::RectTransform>()->AnchoredPosition();
    EXPECT_NEAR(at.x, 100 + 200 * 2, 0.01f);
    EXPECT_NEAR(at.y, -90 * 2, 0.01f);
}

}  // namespace
}  // namespace Quorlin::Game::HUDDebug
