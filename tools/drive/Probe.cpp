// How the driver reads the canvas: node rectangles on screen and label texts.
#include <glm/gtc/quaternion.hpp>

#include <cmath>

#include "base/fields/TreeWriter.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Values.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Text.h"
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

// The node's own transform as a record, read as the pseudo-component "Node": many nodes of the
// level (the board's layers) carry no component whose fields would show where they are.
Core::FieldTree NodeFields(const Stage::Node& node) {
    Core::TreeWriter writer;
    writer.BeginRecord({});
    auto vector = [&writer](std::string_view key, glm::vec3 value) {
        float values[] = {value.x, value.y, value.z};
        writer.Vector(key, values, 3, false);
    };
    vector("localPosition", node.LocalPosition());
    vector("localScale", node.LocalScale());
    vector("localEulerAngles", node.LocalEulerAngles());
    // The heading about the up axis, 0..360: where the node's forward axis points seen from above.
    // Euler angles split a turn past 90 degrees into pitch and roll of 180, which no script wants to read.
    const glm::vec3 forward = node.LocalRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    if (yaw < 0.0f) yaw += 360.0f;
    writer.Value("localYaw", yaw);
    vector("position", node.Position());
    bool active = node.ActiveInHierarchy();
    writer.Value("active", active);
    writer.EndRecord();
    return writer.Take();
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

Core::FieldTree Session::Field(std::string_view path, std::string_view typeAndField) const {
    auto node = Need(path);
    auto dot = typeAndField.find('.');
    if (dot == std::string_view::npos) throw ScriptError("a field is named TYPE.FIELD, like CanvasGroup.alpha");
    auto type = typeAndField.substr(0, dot), field = typeAndField.substr(dot + 1);
    if (type == "Node") {
        auto value = MemberAt(NodeFields(*node), field);
        if (!value) throw ScriptError(std::string(path) + " Node has no " + std::string(field));
        return *value;
    }
    for (const auto& component : node->Components()) {
        if (component->TypeName() != type) continue;
        Core::TreeWriter writer;
        writer.BeginRecord({});
        component->Bind(writer);
        writer.EndRecord();
        auto value = MemberAt(writer.Tree(), field);
        if (!value) throw ScriptError(std::string(path) + " " + std::string(type) + " has no " + std::string(field));
        return *value;
    }
    throw ScriptError(std::string(path) + " has no " + std::string(type));
}

bool Session::AnyTextIs(std::string_view text) const {
    for (const auto& scene : Stage::World::Instance().Scenes())
        for (const auto& root : scene->Roots())
            if (AnyTextIn(*root, text)) return true;
    return false;
}

}  // namespace Quorlin::Game::Drive
