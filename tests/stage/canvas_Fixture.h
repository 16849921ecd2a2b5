#pragma once

#include <gtest/gtest.h>

#include "stage/canvas/Canvas.h"
#include "stage/canvas/CanvasScaler.h"
#include "stage/canvas/EventSystem.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"

namespace Quorlin::Stage::Testing {

/// A 1080 x 1920 screen with a root canvas of the same size in canvas units, centred on the
/// world origin; helpers for boxes and taps given in canvas units.
class CanvasFixture : public ::testing::Test {
protected:
    void SetUp() override {
        World::Instance().Reset();
        EventSystem::Instance().Reset();
        EventSystem::Instance().SetEnabled(true);
        ScreenMetrics::SetSize({1080, 1920});
        root = Node::Create("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<CanvasScaler>();
        canvas = root->AddComponent<Canvas>();
        Canvas::PrepareFrame();
    }
    void TearDown() override {
        EventSystem::Instance().Reset();
        World::Instance().Reset();
    }

    /// A centred box of `size` at `at` (anchored position) under `parent` (the canvas when empty).
    Ref<RectTransform> Box(const char* name, glm::vec2 size, glm::vec2 at = {0, 0}, Ref<Node> parent = {}) {
        auto node = Node::Create(name, parent ? parent : root);
        auto rect = node->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        return rect;
    }
    /// A box with an image that takes the pointer.
    Ref<Image> Target(const char* name, glm::vec2 size, glm::vec2 at = {0, 0}, Ref<Node> parent = {}) {
        auto rect = Box(name, size, at, parent);
        return rect->GetNode().AddComponent<Image>();
    }
    /// Window pixels of a point given in canvas units from the centre (y up).
    static glm::vec2 Screen(glm::vec2 canvasPoint) { return {540 + canvasPoint.x, 960 - canvasPoint.y}; }

    void Tap(glm::vec2 canvasPoint, int finger = 0) {
        EventSystem::Instance().PointerDown(finger, Screen(canvasPoint));
        EventSystem::Instance().PointerUp(finger, Screen(canvasPoint));
        EventSystem::Instance().Process();
    }
    /// The name of the node the front-most raycast target under the point belongs to.
    std::string HitAt(glm::vec2 canvasPoint) {
        auto hit = EventSystem::Instance().Raycast(Screen(canvasPoint));
        return hit ? hit->graphic->GetNode().Name() : "";
    }

    Ref<Node> root;
    Ref<Canvas> canvas;
};

}  // namespace Quorlin::Stage::Testing
