#include "ui/fitting/OrientationSwitch.h"

#include "stage/render/Camera.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(OrientationSwitch);

void OrientationSwitch::OnCreated() { Apply(); }

void OrientationSwitch::Apply() {
    // The same test the scene cameras fit by: a square screen counts as portrait.
    const auto screen = Stage::Camera::ScreenSize();
    const bool portrait = screen.x <= screen.y;
    auto& node = GetNode();
    if (auto child = node.Find(PORTRAIT_CHILD)) child->SetActive(portrait);
    if (auto child = node.Find(LANDSCAPE_CHILD)) child->SetActive(!portrait);
}

}  // namespace Quorlin::Game
