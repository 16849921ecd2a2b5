// How the driver reads the canvas: node rectangles on screen and label texts.
#include "drive/Script.h"
#include "drive/Session.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/Text.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"

namespace Quorlin::Game::Drive {
namespace {

bool AnyTextIn(const Stage::Node& node, std::string_view text) {
    if (node.IsDestroyed() || !node.ActiveInHierarchy()) return false;
    for (const auto& label : node.GetComponents<Stage::Text>())
        if (label->Enabled() && label->GetText() == text) return true;
    for (const auto& child : node.Children())
        if (AnyTextIn(*child, text)) return true;
    return false;
}

}  // namespace

glm::vec2 Session::ScreenCentre(const Stage::Node& node) const {
    auto rect = node.GetComponent<Stage::RectTransform>();
    auto canvas = node.GetComponentInParent<Stage::Canvas>();
    if (!rect || !canvas) throw ScriptError(node.Name() + " has no rectangle on a canvas");
    Stage::Canvas::PrepareFrame();
    auto corners = rect->WorldCorners();
    glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
    return canvas->WorldToScreen(centre);
}

std::optional<std::string> Session::TextOf(const Stage::Node& node) const {
    if (auto label = node.GetComponent<Stage::Text>()) return label->GetText();
    if (auto label = node.GetComponentInChildren<Stage::Text>(true)) return label->GetText();
    return std::nullopt;
}

bool Session::AnyTextIs(std::string_view text) const {
    for (const auto& scene : Stage::World::Instance().Scenes())
        for (const auto& root : scene->Roots())
            if (AnyTextIn(*root, text)) return true;
    return false;
}

}  // namespace Quorlin::Game::Drive
